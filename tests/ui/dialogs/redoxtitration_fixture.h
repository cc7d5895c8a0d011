#pragma once

#include "acidbase_fixture.h"

#include "core/redox.h"
#include "ui/dialogs/redoxtitration/windowr.h"

#include <QComboBox>

#include <array>
#include <cmath>

// The acid-base fixture, aimed at the redox titration dialog: named(),
// type() and press() reach WindowR's controls.
class RDialogTest : public KaDialogTest {
protected:
    void TearDown() override
    {
        WindowR::closeifopen();
        KaDialogTest::TearDown();
    }

    QWidget* dialog() const override { return WindowR::ifopen(); }

    // What a Plot command does before it shows the dialog.
    WindowR* openr(int plottype)
    {
        M.plottype = plottype;
        M.seriescount = 1;
        M.editseries = 1;
        return WindowR::instance();
    }

    // Chooses a row of a role menu as the user does.
    void choosemenu(const QString& name, int row)
    {
        auto* menu = named<QComboBox>(name);
        ASSERT_NE(menu, nullptr);
        menu->setCurrentIndex(row);
    }

    // The volume the renderer puts at the absolute potential E (volts) for
    // series s: mL with the "mL" box ticked, else the fraction titrated.
    // The text the dialog's paint put on one row between two x, in drawing
    // order: the characters of drawchem within 6 pixels of the baseline (it
    // lowers and raises them by a quarter of the text height).
    static QString drawnword(const RecordingSurface& g, double baseline, double xfrom, double xto)
    {
        QString out;
        for (const auto& op : g.texts())
            if (op.x1 >= xfrom && op.x1 < xto && std::abs(op.y1 - baseline) <= 6)
                out += op.text;
        return out;
    }

    // At text size 20 the rows' baselines lie at 62 + 35 r (rows 1-3) and
    // 240 + 35 (r - 3) (rows 4-6); a species before the "+" lies left of
    // 55, the reduced species from 210 to 270.
    static double baseline(int row) { return row <= 3 ? 62 + 35 * row : 240 + 35 * (row - 3); }
    static QString leftof(const RecordingSurface& g, int row)
    {
        return drawnword(g, baseline(row), -1000, 55);
    }
    static QString rightof(const RecordingSurface& g, int row)
    {
        return drawnword(g, baseline(row), 210, 270);
    }

    static double volumeat(double E, int s = 1)
    {
        std::array<double, 8> f {};
        return redox::TitrationSeries(M, s).volume(
            float(E), redox::equivalenceVolume(M, s), f.data());
    }
};
