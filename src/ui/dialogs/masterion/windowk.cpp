/*
 * Lays out and paints the master-ion dialog: sets up its form on opening, fits the row fields
 * around text of measured width and draws that text between them. opening() brings the edited
 * series from the model into the controls, picks the form for the plot type and ends with
 * process(). refresh() computes the field positions, the window's width and the list m_drawn,
 * which drawlabels() replays at paint time, so a changed name reaches the painted equations
 * through the next refresh(). M.editseries selects the record that these steps read and write.
 */
#include "ui/dialogs/masterion/windowk.h"

#include "core/chemname.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/textfit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>

WindowK::WindowK(QWidget* parent)
    : DialogWindow(door::Window::K, parent)
{
    setWindowTitle(QStringLiteral("Master ion equilibria"));
    setFixedSize(widewidth, formheight);
    createcontrols();
    // The connections need the control pointers that createcontrols() fills, so this comes second.
    bindhandlers();
}

QString WindowK::withoutcharge(const QString& name)
{
    // The added blank guarantees a match for a name without a charge: "Cl" is searched as "Cl ",
    // the match is at position 3 and the first 2 characters stay. An empty name matches at
    // position 1 and stays empty.
    const QString extended = name + QLatin1Char(' ');
    const int p = findany(extended, QStringLiteral("+- "), 1);
    return name.left(p - 1);
}

void WindowK::setwidth(int width)
{
    setFixedSize(width, formheight);
    // Resizing keeps the old left edge, so the window is positioned again for its new width.
    place();
}

// ---------------------------------------------------------------- window events

void WindowK::opening()
{
    trace(QStringLiteral("WindowK.Opening"));
    // The open flag is set by the frame before this runs.
    setwidth(narrowwidth);
    const int s = M.editseries;
    wDavies(s);
    retrieve(s);
    M.plottitle(2) = M.datanote(2);
    {
        FieldsGuard guard;
        CheckboxExp->setChecked(M.klog(s) == 1);
        // Qt reports no change when the box already shows the state; the
        // handler writes the same value back either way.
        CheckboxExp_ValueChanged();
        // The style follows the variant the command chose; the other types
        // show the series' own style.
        const int t = M.plottype;
        const bool logconc = plottypes::isSolve(t) ? plottypes::kind(t) == plottypes::Kind::LogConc
                                                   : M.plotstyle(s) == 1;
        // A stored style other than 1 selects "distribution". If this turns a button on, its
        // handler writes the style back as 1 or -1.
        RadioButton1[logconc ? 1 : 0]->setChecked(true);
        layoutfortype();
    }
    // Runs after the block so that the guard has ended and the controls are complete.
    process();
}

void WindowK::place()
{
    placebesidemain(this);
}

void WindowK::layoutfortype()
{
    using namespace plottypes;
    const int t = M.plottype;
    const bool solve = isSolve(t);
    const bool distribution = kind(t) == Kind::Distribution;
    const bool logconc = kind(t) == Kind::LogConc;
    if (solve)
        for (QWidget* w : { static_cast<QWidget*>(GroupBox1),
                 static_cast<QWidget*>(RadioButton1[0]), static_cast<QWidget*>(RadioButton1[1]) })
            w->show();
    // With any other kind, the number column and its separator keep their present state.
    if (distribution || logconc) {
        StaticText1->setVisible(distribution);
        Separator2->setVisible(distribution);
    }
    if (sameitem(t, SolveSpeciesDistribution)) {
        EditField10->show();
        StaticText40->show();
        PushButton6->show();
    }
    if (distribution || logconc)
        for (QLineEdit* f : EditField1)
            f->setVisible(distribution);
    refresh();
}

void WindowK::closing() { }

void WindowK::activated()
{
    LabelEnter->show();
}

void WindowK::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- refresh and paint

bool WindowK::chosenshown() const
{
    // Asks about the field's own state relative to the dialog, so the answer holds even while the
    // dialog itself is hidden.
    return EditField10->isVisibleTo(this);
}

void WindowK::refresh()
{
    layoutrows();
    showchosencaption();
    overlay();
}

void WindowK::showchosencaption()
{
    const int s = M.editseries;
    const bool activity = M.activity(s) == 1;
    // EditField5's handler keeps the model's name equal to the typed text. "Cl-" gives "Chosen
    // pCl", or "Chosen -log[Cl]" with activity on; without a name, X stands in.
    const QString name
        = M.mastername(s).isEmpty() ? QStringLiteral("X") : withoutcharge(EditField5->text());
    // A long master ion's caption ("Chosen -log[Fe(CN)6]") is shown whole
    // in a smaller font.
    fitcaption(StaticText40,
        activity ? QStringLiteral("Chosen -log[") + name + QStringLiteral("]")
                 : QStringLiteral("Chosen p") + name);
}

void WindowK::layoutrows()
{
    // Measured as the paint draws: the dialog's font on a painter surface.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    PainterSurface g(painter);
    g.setTextFont(font().family());
    g.setTextSize(QFontInfo(font()).pixelSize());
    auto width = [&g](const QString& text) { return g.textWidth(text); };

    m_drawn.clear();
    const bool logk = M.klog(M.editseries) == 1;
    const QString master = EditField5->text();
    const QString other = EditField6->text();
    // Base line of row 0; the rows follow 35 pixels apart. With a text height of 15 it is 108, and
    // row 3 stands at 213.
    const int base0 = int(std::trunc(g.textHeight() + 93.0));
    int right = 0; // the right edge of the rows' last fields
    for (int j = 0; j < rowcount; ++j) {
        const int y = base0 + 35 * j;
        m_drawn.push_back({ QStringLiteral("["), 55.0, double(y) });
        QLineEdit* name = EditField2[j];
        name->setGeometry(name->x(), 93 + 35 * j, 90, name->height());

        // Each row is built left to right, every x starting from the right edge of the item before
        // it. If "[ " is 7 wide, x1 is 55 + 7 + 90 + 1 = 153.
        const int x1 = int(std::trunc(55.0 + width(QStringLiteral("[ ")) + name->width() + 1));
        QLineEdit* constant = EditField3[j];
        if (logk) {
            m_drawn.push_back({ QStringLiteral(":] = 10"), double(x1), double(y) });
            // In the exponent form the field sits 11 pixels higher than in the plain form, as a
            // superscript to the 10. The measured text omits the drawn text's leading colon.
            constant->setGeometry(int(std::trunc(x1 + width(QStringLiteral("] = 10 ")))),
                82 + 35 * j, 65, constant->height());
        } else {
            m_drawn.push_back({ QStringLiteral(":] ="), double(x1), double(y) });
            constant->setGeometry(int(std::trunc(x1 + width(QStringLiteral("] = ")))), 93 + 35 * j,
                70, constant->height());
        }

        const int x2 = constant->x() + constant->width();
        const QString factor = QStringLiteral(" x [") + master + QStringLiteral("]");
        m_drawn.push_back({ factor, double(x2), double(y) });
        QLineEdit* a = EditField4[j];
        a->move(int(std::trunc(x2 + width(factor + QLatin1Char(' ')))), a->y());

        const int x3 = a->x() + a->width();
        right = std::max(right, x3);
        // Without a second component its exponent fields stay unmoved and do not count towards the
        // width.
        if (!other.isEmpty()) {
            const QString second = QStringLiteral(" x [") + other + QStringLiteral("]");
            m_drawn.push_back({ second, double(x3), double(y) });
            QLineEdit* b = EditField8[j];
            b->move(int(std::trunc(x3 + width(second + QLatin1Char(' ')))), b->y());
            right = std::max(right, b->x() + b->width());
        }
    }

    // A long master ion or component ("Fe(CN)6-4", or "Ag+" in a GTK
    // theme's larger font) pushes the exponent fields right: the window
    // grows to keep them inside, with the margin the wide form leaves right
    // of its last column (490 - 434 - 50 pixels).
    constexpr int margin = 6;
    const int form = other.isEmpty() ? narrowwidth : widewidth;
    const int needed = std::max(form, right + margin);
    // The needed width does not depend on the present one, so repeated refreshes settle instead of
    // resizing each time. In the narrow form, right = 355 needs 361 and keeps 370, while right =
    // 366 gives 372.
    if (needed != this->width())
        setwidth(needed);
}

void WindowK::drawlabels(Surface& g) const
{
    for (const Drawn& d : m_drawn)
        drawchem(g, d.text, d.x, d.y);

    const QString note = M.datanote(2);
    if (!note.isEmpty()) {
        const double s = std::trunc(g.textSize());
        g.setTextSize(s - 2);
        // The height is measured after the size change, so the note's distance from the bottom
        // edge follows the smaller text.
        drawchem(g, note, M.noteleft(2), height() - 0.5 * g.textHeight());
        g.setTextSize(s);
    }
}

// ---------------------------------------------------------------- navigation and activity

void WindowK::overlay()
{
    const bool shown = M.overlaymode == 1 && M.seriescount >= 2;
    shownavigation(shown, LabelOverlay, GroupBox2, PushButton2, PushButton3, "Overlay");
    // opening() gets here through layoutfortype() while the fields are still being set; no repaint
    // is requested until they are ready.
    if (M.fieldsready)
        update();
}

void WindowK::followseries()
{
    const int s = M.editseries;
    // Copies from the screen to the model, the reverse of opening() and wDavies(), so M.editseries
    // must already name the new series.
    M.klog(s) = CheckboxExp->isChecked() ? 1 : 0;
    M.activity(s) = Checkboxf->isChecked() ? 1 : 0;
}

void WindowK::wDavies(int series)
{
    trace(QStringLiteral("WindowK.wDavies, ") + numtext::str(double(series)));
    FieldsGuard guard;
    const bool on = M.activity(series) == 1;
    Checkboxf->setChecked(on);
    // Set directly, because the check box emits no signal when its state is already right.
    Editfield9->setVisible(on);
    StaticText39->setVisible(on);
}
