#include "render/display30.h"
#include "render/palette.h"

#include "core/redox.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Volt-equivalents and oxidation states beyond this are not chemistry; the
// axis is capped so that the frame's ticks stay countable.
constexpr double frostcap = 100.0;

bool allFinite(const redox::FrostSeries& f)
{
    for (int k = 0; k < f.count; ++k)
        if (!std::isfinite(f.C[k]) || !std::isfinite(f.N[k]))
            return false;
    return true;
}

} // namespace

void frostDiagram(Surface& g)
{
    trace(QStringLiteral("Module1.display30, Frost"));
    M.margin = 5;
    M.xmin = 0.0f;
    M.xmax = 0.0f;
    M.ymin = 0.0f;
    M.ymax = 0.0f;

    const int count = std::clamp(M.seriescount, 0, maxseries);
    // The oxidation-state axis starts at species 0 of series 1, counted from
    // its element.
    double xmin = 0.0;
    if (count >= 1) {
        const redox::FrostSeries first = redox::frostSeries(1);
        if (std::isfinite(first.C[first.element]))
            xmin = -first.C[first.element];
    }
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;
    for (int s = 1; s <= count; ++s) {
        const redox::FrostSeries f = redox::frostSeries(s);
        if (!allFinite(f))
            continue;
        double lo = 0.0;
        double hi = 0.0;
        for (int k = 1; k < f.count; ++k) {
            lo = std::min(lo, f.N[k]);
            hi = std::max(hi, f.N[k]);
        }
        const double ne = f.N[f.element];
        ymin = std::min(ymin, std::floor(lo - ne - 0.4));
        ymax = std::max(ymax, std::ceil(hi - ne + 0.4));
        xmax = std::max(xmax, f.C[f.count - 1]);
    }
    xmin = std::max(xmin, -frostcap);
    xmax = std::min(xmax + xmin, frostcap);
    if (xmax == xmin) {
        xmax = 4.0;
        xmin = 0.0;
    }
    M.xmin = float(xmin);
    M.xmax = float(xmax);
    M.ymin = float(std::max(ymin, -frostcap));
    M.ymax = float(std::min(ymax, frostcap));

    axes(g, QStringLiteral("Oxidation state"), QStringLiteral("nE") + M.degree, M.xmin, M.xmax,
        M.ymin, M.ymax, QString());

    const QColor nearblack(1, 1, 1);
    const double xspan = double(M.xmax) - double(M.xmin);
    const double yspan = double(M.ymax) - double(M.ymin);
    const double r = 5.0 * M.scale;
    // The joining lines are thin: half the curve pen, as the frame leaves it.
    g.setPenSize(M.penwidth * double(M.scale) * 0.5);
    g.setColor(nearblack);
    const double blanks = g.textWidth(QStringLiteral("  "));
    for (int s = 1; s <= count; ++s) {
        const redox::FrostSeries f = redox::frostSeries(s);
        const double ne = f.N[f.element];
        auto X = [&](int k) { return double(xscreen(float(f.C[k] / xspan))); };
        auto Y
            = [&](int k) { return double(yscreen(float(1.0 - (f.N[k] - ne - M.ymin) / yspan))); };
        const int last = f.count - 1;
        for (int k = 0; k <= last; ++k) {
            const double x = X(k);
            const double y = Y(k);
            if (k >= 1) {
                g.setColor(nearblack);
                g.drawLine(X(k - 1), Y(k - 1), x, y);
            }
            g.setColor(palettecolor(k));
            g.fillOval(x - r, y - r, 2.0 * r, 2.0 * r);
            const QString label = numtext::format(f.N[k] - ne, QStringLiteral("+##.000"));
            double lx;
            if (k == 0)
                lx = x + blanks;
            else if (k == last)
                lx = x - g.textWidth(label + QStringLiteral("  "));
            else
                lx = x - g.textWidth(label) / 2.0;
            g.drawText(label, lx, y + g.textHeight());
            g.setColor(nearblack);
        }
    }
}
