#include "ui/dialogs/redox/windowe.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/redoxspecies.h"
#include "render/chemtext.h"
#include "render/halfreaction.h"
#include "render/surface.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/textfit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

WindowE::WindowE(QWidget* parent)
    : DialogWindow(door::Window::E, parent)
{
    setWindowTitle(QStringLiteral("Reduction equilibria"));
    setFixedSize(604, 490);
    createcontrols();
    bindhandlers();
}

// ---------------------------------------------------------------- window events

void WindowE::place()
{
    placebesidemain(this);
}

void WindowE::opening()
{
    trace(QStringLiteral("WindowE.Opening"));
    if (darkmode()) {
        QPalette p = Label7->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        Label7->setPalette(p);
    }
    // The open flag is set by the frame before this runs.
    place();
    const int s = M.editseries;
    const int t = M.plottype;
    {
        FieldsGuard guard;
        // The plot style radio shows the plot drawn: "Redox fractions" always
        // starts as the distribution, and only the user's choice of the
        // radio switches it, so the opening changes neither the plot type
        // nor the stored style. The other types hide the radio.
        const bool solve = plottypes::sameitem(t, plottypes::SolveRedoxDistribution);
        const bool logconc = solve ? t == plottypes::SolveRedoxLogConc : M.plotstyle(s) == 1;
        {
            const QSignalBlocker b0(RadioButton1[0]);
            const QSignalBlocker b1(RadioButton1[1]);
            RadioButton1[logconc ? 1 : 0]->setChecked(true);
        }
        Label6->setVisible(logconc);
        EditField7->setVisible(logconc);

        const auto showall = [](std::initializer_list<QWidget*> ws, bool on) {
            for (QWidget* w : ws)
                w->setVisible(on);
        };
        if (t == plottypes::DistributionE) {
            showall({ Label6, EditField7, Label5, EditField6 }, false);
        } else if (t == plottypes::LogConcE) {
            showall({ Label6, EditField7 }, true);
            showall({ Label5, EditField6 }, false);
        } else if (t == plottypes::Frost) {
            showall({ Label6, EditField7, Label5, EditField6 }, false);
            Label1->setText(QStringLiteral("List species from lowest to highest oxidation state "
                                           "and select the element to be (0,0)."));
            selectelement(std::clamp(M.elementspecies(s), 0, 8));
        } else if (solve) {
            showall({ Label5, EditField6, GroupBox1, RadioButton1[0], RadioButton1[1] }, true);
        }
        if (solve)
            PushButton6->show();
    }
    retrieve(s);
    process();
}

void WindowE::closing() { }

void WindowE::activated()
{
    LabelEnter->show();
}

void WindowE::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- refresh and paint

int WindowE::typedsteps() const
{
    std::array<QString, 9> names;
    for (int i = 1; i <= 9; ++i)
        names[i - 1] = EditField1[i]->text();
    return redox::stepsof(names);
}

void WindowE::refresh()
{
    // The Frost diagram computes species 1 .. nsteps + 1 only: an element
    // mark under any other species would choose nothing.
    if (M.plottype == plottypes::Frost) {
        const int steps = typedsteps();
        for (int k = 0; k <= 8; ++k)
            RadioButton2[k]->setVisible(k <= steps);
    }
    overlay();
}

void WindowE::overlay()
{
    const bool shown = M.overlaymode == 1 && M.seriescount >= 2;
    shownavigation(shown, LabelOverlay, GroupBox2, PushButton2, PushButton3, "Overlay");
}

void WindowE::drawlabels(Surface& g) const
{
    // Row i reads: a species(i + 1) + n e- + m H+ = b species(i) + w H2O.
    const double base = std::trunc(g.textHeight() + 34.0);
    for (int i = 1; i <= 8; ++i) {
        const double y = base + 35.0 * i;
        drawchem(g, QStringLiteral("e-"), electronx, y);
        drawchem(g, QStringLiteral("H+"), hydrogenx, y);
        drawchem(g, QStringLiteral("H2O"), waterx, y);
        // Each name up to its "+" sign (at 125 and 392), smaller only where
        // it is too wide even for that room.
        if (i == 1 || !EditField1[i + 1]->text().isEmpty()) {
            drawchemfitted(g, EditField1[i + 1]->text(), upperx, 122, y);
            drawchemfitted(g, EditField1[i]->text(), lowerx, 389, y);
        }
    }
    const double x0 = std::trunc(hydrogenx + g.textWidth(QStringLiteral("H+ ")));
    for (int i = 1; i <= 8; ++i)
        drawequilibriumarrows(g, x0, 35.0 * i + 44.0);

    const QString note = M.datanote(3);
    if (!note.isEmpty()) {
        const double size = std::trunc(g.textSize());
        g.setTextSize(size - 2.0);
        drawchem(g, note, M.noteleft(3), height() - g.textHeight() / 2.0);
        g.setTextSize(size);
    }
}
