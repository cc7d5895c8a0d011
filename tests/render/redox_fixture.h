#pragma once

#include "common/testsupport.h"

#include "common/modelplot.h"
#include "core/module1.h"
#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <QColor>
#include <QStringList>

#include <vector>

// Redox series written straight into the model as the dialogs store them,
// on a 1000 x 750 plot at screen scale.
class RedoxTest : public ModelTest {
protected:
    struct Row {
        float e0; // E°, volts
        float n; // electrons
        float m; // H+ coefficient
    };

    void SetUp() override
    {
        ModelTest::SetUp();
        setgeometry(1000, 750);
    }

    // A redox species series: names lowest state first, row r joins
    // species r - 1 and r.
    static void setSpecies(int s, const QStringList& names, const std::vector<Row>& rows,
        float pH = 0.0f, float conc = 0.1f, int element = 0)
    {
        for (int k = 0; k < names.size(); ++k)
            M.speciesnames(k, s) = names[k];
        for (int r = 0; r < int(rows.size()); ++r) {
            M.redoxnum(0, r + 1, s) = rows[r].e0;
            M.redoxnum(1, r + 1, s) = rows[r].n;
            M.redoxnum(2, r + 1, s) = rows[r].m;
        }
        M.nsteps(s) = int(rows.size());
        M.firstsolid(s)
            = names.value(0).indexOf(QLatin1String("(s)"), 0, Qt::CaseInsensitive) >= 1 ? 1 : 0;
        M.ph(s) = pH;
        M.conc(s) = conc;
        M.elementspecies(s) = element;
    }

    // A redox titration series: reductant rows 1.., oxidant rows 4.. (row 4
    // joins the oxidant's two lowest states).
    static void setTitration(int s, const std::vector<Row>& reductant,
        const std::vector<Row>& oxidant, float cred = 0.1f, float cox = 0.1f, float v0 = 50.0f,
        int role = 0, float ref = 0.0f, float pH = 0.0f)
    {
        auto put = [s](int row, const Row& r) {
            M.rtitnum(0, row, s) = r.e0;
            M.rtitnum(1, row, s) = r.n;
            M.rtitnum(2, row, s) = r.m;
        };
        for (int i = 0; i < int(reductant.size()); ++i)
            put(1 + i, reductant[i]);
        for (int i = 0; i < int(oxidant.size()); ++i)
            put(4 + i, oxidant[i]);
        M.nsteps(s) = int(reductant.size());
        M.noxidant(s) = int(oxidant.size());
        M.firstsolid(s) = 0;
        M.conc(s) = cred;
        M.titrantconc(s) = cox;
        M.volume0(s) = v0;
        M.reductantrole(s) = role;
        M.refvolts(s) = ref;
        M.ph(s) = pH;
    }

    // Paints the plot type of the model as the screen does; the layout it
    // gives back is kept in lay.
    void display30(Surface& g) { lay = drawplot(g, modelinput()); }

    // What the last paint laid out.
    PlotLayout lay;

    // The drawing unit of the 1000 x 750 surface.
    static int unit() { return modellayout().unit; }

    // Plot coordinates back from device coordinates, at the margin the plot
    // type drew with.
    double plotX(double xdevice, int margin) const
    {
        const PlotLayout l = modellayout(margin);
        const double f = (xdevice - 2.0 * l.unit) / (l.plotwidth - double(l.unit) * margin);
        return lay.xmin + f * (double(lay.xmax) - lay.xmin);
    }
    double plotY(double ydevice) const
    {
        const PlotLayout l = modellayout();
        const double f = (ydevice - 1.25 * l.unit) / (l.plotheight - 3.0 * l.unit);
        return lay.ymax - f * (double(lay.ymax) - lay.ymin);
    }

    static std::vector<RecordingSurface::Op> linesIn(const RecordingSurface& g, const QColor& c)
    {
        std::vector<RecordingSurface::Op> out;
        for (const auto& op : g.ofKind(RecordingSurface::Kind::Line))
            if (op.color == c)
                out.push_back(op);
        return out;
    }

    // Lines of the curves: in colour c at the full pen (the frame draws at half).
    static std::vector<RecordingSurface::Op> curveLines(const RecordingSurface& g, const QColor& c)
    {
        std::vector<RecordingSurface::Op> out;
        for (const auto& op : linesIn(g, c))
            if (op.pen == double(M.penwidth))
                out.push_back(op);
        return out;
    }

    static QColor nearblack() { return QColor(1, 1, 1); }
};
