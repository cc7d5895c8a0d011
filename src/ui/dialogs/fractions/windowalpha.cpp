#include "ui/dialogs/fractions/windowalpha.h"

#include "core/acidspecies.h"
#include "core/hooks.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/pending.h"
#include "ui/dialogs/acidbase/windowka.h"
#include "ui/dialogs/metalligand/windowkf.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

WindowAlpha::WindowAlpha(QWidget* parent)
    : DialogWindow(door::Window::Alpha, parent)
{
    setWindowTitle(QStringLiteral("Acid Dissociation"));
    setFixedSize(370, 510);
    createcontrols();
    bindhandlers();
}

WindowAlpha::Mode WindowAlpha::mode()
{
    if (plottypes::sameitem(M.plottype, plottypes::SolveAlphaDistribution))
        return Mode::Acid;
    if (WindowKf::solveDelta(M.plottype))
        return Mode::Metal;
    return Mode::None;
}

// ---------------------------------------------------------------- window events

void WindowAlpha::place()
{
    // Beside the metal-ligand dialog, else beside the acid-base dialog, else
    // beside the main window. The table and both dialogs are 370 wide, so
    // its left edge is the parent's left minus the parent's width and gap.
    placebeside(this, { door::Window::Kf, door::Window::Ka });
}

void WindowAlpha::opening()
{
    trace(QStringLiteral("WindowAlpha.Opening"));
    // The open flag is set by the frame before this runs; the accessor has
    // placed the window before showing it.
    if (WindowKf::ifopen())
        LabelExample->setText(
            QStringLiteral("See menu Definitions/Metal ligand fractions for details."));
    else if (WindowKa::ifopen())
        LabelExample->setText(
            QStringLiteral("See menu Definitions/Acid alpha fractions for details."));
    else
        LabelExample->clear();
    retrieve(M.editseries);
    process();
}

void WindowAlpha::closing() { }

void WindowAlpha::PushButton1_Pressed()
{
    close();
}

void WindowAlpha::BevelButtonKeep_Pressed()
{
    pending::keep(M.plottype);
}

// ---------------------------------------------------------------- refresh and paint

void WindowAlpha::refresh()
{
    const int s = M.editseries;
    const bool corrections = M.activity(s) == 1;
    const auto showall = [](std::initializer_list<QWidget*> ws, bool on) {
        for (QWidget* w : ws)
            w->setVisible(on);
    };
    switch (mode()) {
    case Mode::Acid:
        StaticText3->setText(corrections
                ? QStringLiteral("Chosen ") + M.minus + QStringLiteral("log[H+]")
                : QStringLiteral("Chosen pH"));
        showall({ Editfield10, StaticText10, Label3, EditField8, StaticText8 }, corrections);
        if (corrections)
            StaticText8->setText(QStringLiteral("pH"));
        break;
    case Mode::Metal:
        setWindowTitle(QStringLiteral("Metal Ligand Formation"));
        StaticText3->setText(corrections
                ? QStringLiteral("Chosen ") + M.minus + QStringLiteral("log[L]")
                : QStringLiteral("Chosen pL"));
        showall({ Editfield10, StaticText10, Label3 }, corrections);
        StaticText4->setText(QStringLiteral("Total M, mol/L"));
        StaticText5->setText(QStringLiteral("Formation Function, Fo"));
        StaticText6->setText(QStringLiteral("Ligands gained"));
        StaticText8->setText(QStringLiteral("Uncomplexed L"));
        showall(
            { StaticText7, EditField7, StaticText8, EditField8, EditField9, StaticText9 }, true);
        break;
    case Mode::None:
        break;
    }
}

void WindowAlpha::drawlabels(Surface& g) const
{
    const int s = M.editseries;
    const int n = std::clamp(M.nsteps(s), 0, 6);
    // Baselines of the rows: one text height below the top of row 0's fields.
    const double base = std::trunc(g.textHeight() + 77);
    const auto row = [base](int r) { return float(base + 30 * r); };

    switch (mode()) {
    case Mode::Acid: {
        // Row i is the species that has lost i protons; row 0 the fully
        // protonated acid.
        // Between the two fields (171 to 224) a name too wide for its place
        // starts further left, and is drawn smaller where even that room is
        // too narrow for it (a larger desktop font), as "[MBuffer]" is.
        const long long z0 = M.protonatedcharge(s);
        const double size = g.textSize();
        for (int i = 0; i <= n; ++i) {
            const QString name
                = QStringLiteral("[") + acidspeciesname(n - i, z0 - i) + QStringLiteral("]");
            for (double t = size; t > 6 && chemwidth(g, name) > 224.0 - 171.0; --t)
                g.setTextSize(t - 1);
            drawchem(g, name, float(std::min(178.0, 224.0 - chemwidth(g, name))), row(i));
            g.setTextSize(size);
        }
        for (int j = 0; j <= n; ++j)
            drawchem(g, M.alphalabel + QString::number(j), 27, row(j));
        break;
    }
    case Mode::Metal: {
        for (int i = 0; i <= n; ++i) {
            QString name = QStringLiteral("[M]");
            if (i == 1)
                name = QStringLiteral("[ML]");
            else if (i >= 2)
                name = QStringLiteral("[ML") + QString::number(i) + QStringLiteral("]");
            drawchem(g, name, 190, row(i));
        }
        const bool side = sidereaction(s);
        if (side) {
            // Moved left of the other names; between the two fields (172 to
            // 224) it is drawn smaller where the font would run it into the
            // concentration field.
            const QString name = QStringLiteral("[MBuffer]");
            const double size = g.textSize();
            for (double t = size; t > 6 && chemwidth(g, name) > 224.0 - 172.0; --t)
                g.setTextSize(t - 1);
            const double x
                = std::min(190.0 - g.textWidth(QStringLiteral("fer]")), 224.0 - chemwidth(g, name));
            drawchem(g, name, float(std::max(172.0, x)), row(n + 1));
            g.setTextSize(size);
        }
        for (int j = 0; j <= n; ++j)
            drawchem(g, M.deltalabel + QString::number(j), 27, row(j));
        if (side)
            drawchem(g, M.deltalabel, 27, row(n + 1));
        break;
    }
    case Mode::None:
        break;
    }
}
