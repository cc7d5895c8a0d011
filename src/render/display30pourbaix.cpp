#include "render/display30.h"
#include "render/palette.h"

#include "core/redox.h"

#include "core/fractions.h"
#include "core/module1.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/plot.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Potential limits beyond this many volts are no diagram; capping them keeps
// the frame's half-volt ticks countable.
constexpr float limitcap = 100.0f;

} // namespace

namespace renderers {

void pourbaix(Surface& g, Plot& p)
{
    beginredox(g, p);
    // The diagram's own range, as the Pourbaix dialog last accepted it: the
    // shared axis limits hold whatever plot type was drawn before.
    p.ymax = p.m.pourbaixemax;
    p.ymin = p.m.pourbaixemin;
    // Equal limits (two empty fields) give the usual window; limits that are
    // not numbers are treated the same; limits typed the wrong way round are
    // put in order rather than drawn as a negative grid.
    if (!std::isfinite(p.ymax) || !std::isfinite(p.ymin) || p.ymax == p.ymin) {
        p.ymax = 1.5f;
        p.ymin = -1.5f;
    }
    if (p.ymax < p.ymin)
        std::swap(p.ymax, p.ymin);
    p.ymax = std::clamp(p.ymax, -limitcap, limitcap);
    p.ymin = std::clamp(p.ymin, -limitcap, limitcap);
    if (p.ymax == p.ymin) {
        p.ymax = 1.5f;
        p.ymin = -1.5f;
    }
    p.xmin = 0.0f;
    p.xmax = 14.0f;
    const int s = std::clamp(p.m.seriescount, 0, maxseries);

    // About 10 x points-per-unit cells each way, whatever the potential range.
    const int points = 4 * std::clamp(p.m.resolution, 0, 4) + 4;
    const float nx = float((10 * points) / 14);
    const float ny = std::trunc(float(10 * points) / (p.ymax - p.ymin));
    const float xspan = p.xmax - p.xmin;
    const float yspan = p.ymax - p.ymin;

    // The rows start at ymin ny + 1 (not rounded) and step by one up to
    // ymax ny: about 10 x points-per-unit of them. They are counted with an
    // integer, so that a very narrow potential range (a huge ny, where a
    // single-precision counter would stop moving) still ends.
    const double jfirst = double(p.ymin) * ny + 1.0;
    const double rows = std::floor(double(p.ymax) * ny - jfirst) + 1.0;
    if (s >= 1 && ny > 0.0f && std::isfinite(ny) && rows >= 1.0 && rows <= 10.0 * points + 2.0) {
        const double cellw = (p.plotwidth - double(p.unit) * p.margin) / (double(nx) * xspan) + 1.0;
        const double cellh = (p.plotheight - 3.0 * p.unit) / (double(ny) * yspan) + 1.0;
        auto top
            = [&](double j) { return double(p.yscreen(float(1.0 - (j / ny - p.ymin) / yspan))); };
        // Each cell takes the colour of its predominant species at its centre.
        // Cells of one colour that follow each other up a column are filled as
        // one rectangle: the cells overlap by one device unit anyway, so the
        // picture is the same with far fewer fills.
        for (float i = p.xmin * nx; i <= p.xmax * nx - 1.0f; i += 1.0f) {
            const double left = p.xscreen((i / nx) / xspan);
            const float pH = (i + 0.5f) / nx;
            int runspecies = -1;
            double runfirst = 0.0;
            double runlast = 0.0;
            auto flush = [&]() {
                if (runspecies < 0)
                    return;
                const double y = top(runlast);
                g.setColor(p.colour(runspecies));
                g.fillRect(left, y, cellw, top(runfirst) + cellh - y);
            };
            for (int r = 0; r < int(rows); ++r) {
                const double j = jfirst + r;
                const int k = redox::pourbaixSpecies(p.m, pH, float((j - 0.5) / ny), s);
                if (k != runspecies) {
                    flush();
                    runspecies = k;
                    runfirst = j;
                }
                runlast = j;
            }
            flush();
        }
    }

    const QString master = s >= 1 ? p.m.speciesnames(8, s) : QString();
    if (master == QLatin1String("H+")) {
        // Water is stable between H2 (E = -0.05916 pH) and O2 (E = 1.229 - 0.05916 pH).
        // Each line is clipped to the frame: with a narrow potential range
        // it would otherwise run out over the axis labels.
        g.setColor(QColor(1, 1, 1));
        for (bool oxygen : { false, true }) {
            // E falls with pH: the line is inside the frame from the pH where
            // it leaves ymax to the pH where it reaches ymin.
            const double e0 = redox::waterLine(0.0, oxygen);
            const double lo = std::max(double(p.xmin), (e0 - double(p.ymax)) / nernstslope);
            const double hi = std::min(double(p.xmax), (e0 - double(p.ymin)) / nernstslope);
            if (!(lo < hi))
                continue;
            const auto x = [&](double pH) { return p.xscreen(float((pH - p.xmin) / xspan)); };
            const auto y = [&](double pH) {
                return p.yscreen(float((double(p.ymax) - redox::waterLine(pH, oxygen)) / yspan));
            };
            g.drawLine(x(lo), y(lo), x(hi), y(hi));
        }
    }

    axes(g, p, redox::pourbaixXTitle(master), QStringLiteral("Volts"), p.xmin, p.xmax, p.ymin,
        p.ymax, QString());
}

} // namespace renderers
