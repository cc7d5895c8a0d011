#include "ui/dialogs/redoxtitration/windowr.h"

#include "core/hooks.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/halfreaction.h"
#include "render/surface.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/textfit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

WindowR::WindowR(QWidget* parent)
    : DialogWindow(door::Window::R, parent)
{
    setWindowTitle(QStringLiteral("Redox titration"));
    setFixedSize(460, 505);
    createcontrols();
    bindhandlers();
}

namespace {

// The stacked titration draws series 1 at nine pH values of its own: it
// rewrites series 2-9 whenever it is drawn, so they are no series to edit.
bool stacked()
{
    return plottypes::info(M.plottype).stacked;
}

bool servedhere()
{
    return plottypes::info(M.plottype).serving == door::Window::R;
}

} // namespace

// ---------------------------------------------------------------- window events

void WindowR::opening()
{
    trace(QStringLiteral("WindowR.Opening"));
    if (darkmode()) {
        QPalette p = Label3->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        Label3->setPalette(p);
    }
    {
        FieldsGuard guard;
        // Its handler lays out the initial-volume field; with the guard
        // held it does not apply the dialog.
        CheckboxmL->setChecked(M.xinml == 1);
    }
    // The stacked titration's series differ only in pH, which it sets itself.
    StaticText1->setVisible(!stacked());
    EditField5->setVisible(!stacked());
    StaticText4->setVisible(stacked());
    // The open flag is set by the frame before this runs.
    place();
    retrieve(M.editseries);
    process();
}

void WindowR::place()
{
    placebesidemain(this);
}

void WindowR::activated()
{
    LabelEnter->show();
}

void WindowR::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- refresh and paint

void WindowR::refresh()
{
    if (servedhere())
        Label10->setVisible(M.xinml == 0);
    overlay();
}

void WindowR::overlay()
{
    const bool shown = M.overlaymode == 1 && M.seriescount >= 2 && !stacked();
    shownavigation(shown, LabelOverlay, GroupBox2, PushButton2, PushButton3, "Overlay");
}

void WindowR::drawlabels(Surface& g) const
{
    auto species = [this](int i) { return EditField1[i]->text(); };
    const double h = g.textHeight();
    auto fixedterms = [&g](double y) {
        drawchem(g, QStringLiteral("e-"), 97, y);
        drawchem(g, QStringLiteral("H+"), 164, y);
        drawchem(g, QStringLiteral("H2O"), 312, y);
    };

    // A row's oxidised species ends at x = 49, before its "+" sign at 55,
    // and starts no further left than the headings; the reduced one stands
    // from x = 210 to before the "+" at 270. A name too wide for its place
    // (Fe(CN)6-3, Hg2Cl2(s)) is drawn smaller.
    const auto oxidised = [&g](const QString& name, double y) {
        drawchemfitted(g, name, 4, 49, y, Qt::AlignRight);
    };
    const auto reduced
        = [&g](const QString& name, double y) { drawchemfitted(g, name, 210, 266, y); };

    // Reductant rows: row i reduces species i + 1 to species i.
    const double b = std::trunc(h + 42);
    for (int i = 1; i <= 3; ++i) {
        const double y = b + 35 * i;
        oxidised(species(i + 1), y);
        fixedterms(y);
        if (!species(i + 1).isEmpty() || i == 1)
            reduced(species(i), y);
    }

    // Oxidant rows, from its lowest oxidation state up: k is the last
    // species filled; row 3 + j reduces species k - j to species k - j + 1,
    // so row 4 joins the two lowest states, the pairing the renderer uses.
    // A single oxidant species still shows, on the left of row 4.
    const double bo = std::trunc(h + 220);
    for (int j = 1; j <= 3; ++j)
        fixedterms(bo + 35 * j);
    int k = 5;
    for (int i : { 8, 7, 6 }) {
        if (!species(i).isEmpty()) {
            k = i;
            break;
        }
    }
    if (k == 5) {
        oxidised(species(5), bo + 35);
    } else {
        for (int j = 1; j <= k - 5; ++j) {
            oxidised(species(k - j), bo + 35 * j);
            reduced(species(k - j + 1), bo + 35 * j);
        }
    }

    // Arrows from each species field to the next, in both lines.
    for (double x : { 237.0, 310.0, 383.0 }) {
        for (double y : { 27.0, 206.0 }) {
            g.drawLine(x, y, x + 12, y);
            g.drawLine(x + 8, y - 4, x + 12, y);
            g.drawLine(x + 8, y + 4, x + 12, y);
        }
    }

    // Equilibrium arrows after "H+": a half arrow right above a half arrow left.
    const double x0 = std::trunc(164 + g.textWidth(QStringLiteral("H+ ")));
    for (int i = 1; i <= 3; ++i) {
        for (double c : { 52.0 + 35 * i, 230.0 + 35 * i })
            drawequilibriumarrows(g, x0, c);
    }

    const QString note = M.datanote(3);
    if (!note.isEmpty()) {
        const double s = std::trunc(g.textSize());
        g.setTextSize(s - 2);
        drawchem(g, note, M.noteleft(3), height() - 0.5 * g.textHeight());
        g.setTextSize(s);
    }
}
