#include "ui/dialogs/voltammetry/windowcyclic.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "core/voltammetry.h"
#include "render/chemtext.h"
#include "render/displaycyclic.h"
#include "render/surface.h"
#include "ui/common/door.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/textfit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// The main window's time slider and its readout, which the C(x) view uses.
QWidget* maincontrol(const char* name)
{
    QWidget* main = dialogparent();
    return main ? main->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

QString twolines(const char* first, const char* second)
{
    return QString::fromUtf8(first) + M.eol + QString::fromUtf8(second);
}

} // namespace

WindowCyclic::WindowCyclic(QWidget* parent)
    : DialogWindow(door::Window::Cyclic, parent)
{
    setWindowTitle(QStringLiteral("Electrochemical Parameters"));
    setFixedSize(370, 520);
    createcontrols();
    bindhandlers();
}

// ---------------------------------------------------------------- window events

void WindowCyclic::opening()
{
    trace(QStringLiteral("WindowCyclic.Opening"));
    if (darkmode()) {
        QPalette p = Label3->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        Label3->setPalette(p);
        if (QWidget* readout = maincontrol("Label1")) {
            QPalette q = readout->palette();
            q.setColor(QPalette::WindowText, QColor(1, 1, 1));
            readout->setPalette(q);
        }
    }
    place();
    retrieve(M.editseries);
    process();
}

void WindowCyclic::place()
{
    placebesidemain(this);
}

void WindowCyclic::closing()
{
    if (M.cvplot == 2) {
        for (const char* name : { "Slider1", "Label1" })
            if (QWidget* w = maincontrol(name))
                w->hide();
        if (M.cvspecies == 3)
            hooks::repaint();
    }
}

void WindowCyclic::activated()
{
    LabelEnter->show();
}

void WindowCyclic::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- apply

void WindowCyclic::process()
{
    trace(QStringLiteral("WindowCyclic.process"));
    store(M.editseries);
    if (M.fieldsready)
        repaintdialog();
    if (M.windowtitleopen)
        dialogs::act(dialogs::Window::Title, dialogs::Action::Repaint);
    hooks::repaint();
}

void WindowCyclic::store(int series)
{
    const int s = std::clamp(series, 1, maxseries);
    trace(QStringLiteral("WindowCyclic.store, ") + QString::number(s));
    M.cvparams(0, s) = M.datanote(3);
    // Every field holds a number, which the simulation takes in single
    // precision: a text that is not one, or a number no single holds (too
    // large, or too small to be told from 0), is marked and the series
    // keeps the text it had; an empty field is stored empty (the
    // simulation's own meaning).
    const auto f = fields();
    for (int k = 1; k <= 15; ++k) {
        QLineEdit* field = f[size_t(k) - 1];
        float unused = 0.0f;
        if (finitesingle(field, unused))
            M.cvparams(k, s) = storedtext(field);
    }
    M.cvparams(16, s)
        = RadioButton1[1]->isChecked() ? QStringLiteral("falling") : QStringLiteral("rising");
}

void WindowCyclic::retrieve(int series)
{
    const int s = std::clamp(series, 1, maxseries);
    trace(QStringLiteral("WindowCyclic.retrieve, ") + QString::number(s));
    m_applied = false;
    {
        FieldsGuard guard;
        M.datanote(3) = M.cvparams(0, s);
        const auto f = fields();
        for (int k = 1; k <= 15; ++k)
            f[size_t(k) - 1]->setText(M.cvparams(k, s));
        RadioButton1[M.cvparams(16, s) == QLatin1String("falling") ? 1 : 0]->setChecked(true);
        // After the texts: its handler stores the series whatever the guard.
        CheckBoxIUPAC->setChecked(M.iupac == 1);
        RadioButton2[size_t(std::clamp(M.cvplot, 0, 2))]->setChecked(true);
        RadioButton3[size_t(std::clamp(M.cvspecies, 0, 3))]->setChecked(true);
        // Set in code, a radio button already selected raises no change: the
        // lower area follows the view all the same.
        showlowerarea(M.cvplot == 2);
        repaintdialog();
    }
}

void WindowCyclic::overlay()
{
    const bool shown = M.overlaymode == 1 && M.seriescount >= 2;
    shownavigation(shown, LabelOverlay, GroupBox2, PushButton2, PushButton3, "Overlay");
    Label8->setVisible(shown);
    GroupBox6->setTitle(shown
            ? QStringLiteral("Select series %1 species to appear in concentration plot")
                  .arg(M.editseries)
            : QStringLiteral("Select species to appear in concentration plot"));
}

// ---------------------------------------------------------------- checks, refresh and paint

QString WindowCyclic::warning() const
{
    const int s = std::clamp(M.editseries, 1, maxseries);
    const auto text = [s](int field) { return M.cvparams(field, s); };
    const float initial = float(numtext::val(text(13)));
    const float upper = float(numtext::val(text(14)));
    const float lower = float(numtext::val(text(15)));

    // The scan needs a rate and a range to sweep; the initial potential must
    // lie in it. These the simulation refuses, so the plot stays empty.
    if (!(numtext::val(text(12)) > 0))
        return twolines("Scan rate is required.", "Try 0.1 volts/sec.");
    const QString unordered = QStringLiteral("Upper must be more positive than lower volts.");
    if (upper < lower)
        return unordered;
    if (initial > upper || initial < lower)
        return twolines("Initial cannot be outside", "upper and lower range.");
    switch (voltammetry::series(s)->refusal) {
    case voltammetry::Refusal::Limits:
        // Equal limits (both still empty, say): no range to sweep.
        if (m_applied)
            return unordered;
        break;
    case voltammetry::Refusal::Concentration:
        if (m_applied)
            return twolines("Concentration is required.", "Try 0.01 mol/L.");
        break;
    case voltammetry::Refusal::Diffusion:
        if (m_applied)
            return twolines("Diffusion coefficient is required.", "Try 0.00001 cm2/s.");
        break;
    case voltammetry::Refusal::Rates:
        return twolines("Rate constants cannot", "be negative.");
    case voltammetry::Refusal::NotFinite:
        return twolines("A value is too large", "to simulate.");
    default:
        break;
    }
    // Advice only: the plot is drawn.
    if (upper > 2.0f)
        return twolines("Upper volts is too large", "for a real solvent.");
    if (lower < -2.5f)
        return twolines("Lower volts is too small", "for a real solvent.");
    if (!text(13).isEmpty()) {
        for (int field : { 1, 3 })
            if (!text(field).isEmpty()
                && std::abs(numtext::val(text(field)) - double(initial)) < 0.1)
                return twolines("Initial volts should not be", "close to a redox potential.");
    }
    // A couple with its E° but no n carries no current; more likely a slip
    // than meant, so say so (its E° still decides the species in the bulk).
    if (!text(1).isEmpty() && text(2).isEmpty())
        return twolines("n1 is empty: couple 1", "gives no current.");
    if (!text(3).isEmpty() && text(4).isEmpty())
        return twolines("n2 is empty: couple 2", "gives no current.");
    return QString();
}

void WindowCyclic::refresh()
{
    const QString w = warning();
    fitcaption(Label3, shown(w));
    Label3->setVisible(!w.isEmpty());
    overlay();
    // The species buttons name what they show in this series' start case.
    const QStringList captions = cyclicreadout(M, M.slidervalue).captions;
    for (int i = 0; i < 3 && i < captions.size(); ++i)
        RadioButton3[size_t(i)]->setText(captions[i]);
}

void WindowCyclic::paintEvent(QPaintEvent* event)
{
    DialogWindow::paintEvent(event);
    trace(QStringLiteral("WindowCyclic.Paint"));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterSurface g(painter);
    g.setTextFont(font().family());
    const QFontInfo info(font());
    g.setTextSize(info.pixelSize());
    g.setColor(darkmode() ? QColor(255, 255, 255) : QColor(0, 0, 0));

    const QString deg = M.degree.isEmpty() ? QStringLiteral("°") : M.degree;
    struct Label {
        QString text;
        double y;
    };
    const Label labels[] = {
        { QStringLiteral("mol/L"), 54 },
        { QStringLiteral("E") + deg + QStringLiteral("1, volts"), 86 },
        { QStringLiteral("n1"), 118 },
        { QStringLiteral("E") + deg + QStringLiteral("2, volts"), 150 },
        { QStringLiteral("n2"), 182 },
        { QStringLiteral("A, cm+2"), 241 },
        { QStringLiteral("D, cm+2/s"), 266 },
        { QStringLiteral("k  1, cm/s"), 291 },
        { QStringLiteral("  e"), 294 },
        { QStringLiteral("k  1, s-1"), 316 },
        { QStringLiteral("  c"), 319 },
        { QStringLiteral("k  2, cm/s"), 341 },
        { QStringLiteral("  e"), 344 },
        { QStringLiteral("k  2, s-1"), 366 },
        { QStringLiteral("  c"), 369 },
    };
    for (const Label& l : labels)
        drawchem(g, l.text, 15, l.y);

    if (!M.datanote(3).isEmpty()) {
        const double size = std::trunc(g.textSize());
        g.setTextSize(std::max(1.0, size - 2));
        drawchem(g, M.datanote(3), 173, height() - 0.5 * g.textHeight() - 2);
        g.setTextSize(size);
    }
}

// ---------------------------------------------------------------- lower area and slider

void WindowCyclic::showlowerarea(bool concentration)
{
    Label5->setVisible(concentration);
    GroupBox6->setVisible(concentration);
    for (QRadioButton* r : RadioButton3)
        r->setVisible(concentration);
    Label11->setVisible(!concentration);
    PushButton7->setVisible(!concentration);
}
