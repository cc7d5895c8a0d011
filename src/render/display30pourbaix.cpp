#include "render/display30.h"
#include "render/palette.h"

#include "core/redox.h"

#include "core/fractions.h"
#include "core/module1.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Potential limits beyond this many volts are no diagram; capping them keeps
// the frame's half-volt ticks countable.
constexpr float limitcap = 100.0f;

} // namespace

void pourbaixDiagram(Surface& g)
{
    M.margin = 5;
    // The diagram's own range, as the Pourbaix dialog last accepted it: the
    // shared axis limits hold whatever plot type was drawn before.
    M.ymax = M.pourbaixemax;
    M.ymin = M.pourbaixemin;
    // Equal limits (two empty fields) give the usual window; limits that are
    // not numbers are treated the same; limits typed the wrong way round are
    // put in order rather than drawn as a negative grid.
    if (!std::isfinite(M.ymax) || !std::isfinite(M.ymin) || M.ymax == M.ymin) {
        M.ymax = 1.5f;
        M.ymin = -1.5f;
    }
    if (M.ymax < M.ymin)
        std::swap(M.ymax, M.ymin);
    M.ymax = std::clamp(M.ymax, -limitcap, limitcap);
    M.ymin = std::clamp(M.ymin, -limitcap, limitcap);
    if (M.ymax == M.ymin) {
        M.ymax = 1.5f;
        M.ymin = -1.5f;
    }
    M.xmin = 0.0f;
    M.xmax = 14.0f;
    const int s = std::clamp(M.seriescount, 0, maxseries);

    // About 10 x points-per-unit cells each way, whatever the potential range.
    const int points = 4 * std::clamp(M.resolution, 0, 4) + 4;
    const float nx = float((10 * points) / 14);
    const float ny = std::trunc(float(10 * points) / (M.ymax - M.ymin));
    const float xspan = M.xmax - M.xmin;
    const float yspan = M.ymax - M.ymin;

    // The rows start at ymin ny + 1 (not rounded) and step by one up to
    // ymax ny: about 10 x points-per-unit of them. They are counted with an
    // integer, so that a very narrow potential range (a huge ny, where a
    // single-precision counter would stop moving) still ends.
    const double jfirst = double(M.ymin) * ny + 1.0;
    const double rows = std::floor(double(M.ymax) * ny - jfirst) + 1.0;
    if (s >= 1 && ny > 0.0f && std::isfinite(ny) && rows >= 1.0 && rows <= 10.0 * points + 2.0) {
        const double cellw = (M.plotwidth - double(M.unit) * M.margin) / (double(nx) * xspan) + 1.0;
        const double cellh = (M.plotheight - 3.0 * M.unit) / (double(ny) * yspan) + 1.0;
        auto top
            = [&](double j) { return double(yscreen(float(1.0 - (j / ny - M.ymin) / yspan))); };
        // Each cell takes the colour of its predominant species at its centre.
        // Cells of one colour that follow each other up a column are filled as
        // one rectangle: the cells overlap by one device unit anyway, so the
        // picture is the same with far fewer fills.
        for (float i = M.xmin * nx; i <= M.xmax * nx - 1.0f; i += 1.0f) {
            const double left = xscreen((i / nx) / xspan);
            const float pH = (i + 0.5f) / nx;
            int runspecies = -1;
            double runfirst = 0.0;
            double runlast = 0.0;
            auto flush = [&]() {
                if (runspecies < 0)
                    return;
                const double y = top(runlast);
                g.setColor(palettecolor(runspecies));
                g.fillRect(left, y, cellw, top(runfirst) + cellh - y);
            };
            for (int r = 0; r < int(rows); ++r) {
                const double j = jfirst + r;
                const int k = redox::pourbaixSpecies(pH, float((j - 0.5) / ny), s);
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

    const QString master = s >= 1 ? M.speciesnames(8, s) : QString();
    if (master == QLatin1String("H+")) {
        // Water is stable between H2 (E = -0.05916 pH) and O2 (E = 1.229 - 0.05916 pH).
        // Each line is clipped to the frame: with a narrow potential range
        // it would otherwise run out over the axis labels.
        g.setColor(QColor(1, 1, 1));
        for (bool oxygen : { false, true }) {
            // E falls with pH: the line is inside the frame from the pH where
            // it leaves ymax to the pH where it reaches ymin.
            const double e0 = redox::waterLine(0.0, oxygen);
            const double lo = std::max(double(M.xmin), (e0 - double(M.ymax)) / nernstslope);
            const double hi = std::min(double(M.xmax), (e0 - double(M.ymin)) / nernstslope);
            if (!(lo < hi))
                continue;
            const auto x = [&](double pH) { return xscreen(float((pH - M.xmin) / xspan)); };
            const auto y = [&](double pH) {
                return yscreen(float((double(M.ymax) - redox::waterLine(pH, oxygen)) / yspan));
            };
            g.drawLine(x(lo), y(lo), x(hi), y(hi));
        }
    }

    axes(g, redox::pourbaixXTitle(master), QStringLiteral("Volts"), M.xmin, M.xmax, M.ymin, M.ymax,
        QString());
}
