#include "render/curvedraw.h"

#include "core/curvemath.h"

#include "core/activity.h"
#include "core/hooks.h"
#include "core/module1.h"
#include "render/chords.h"
#include "render/plot.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>

void setfontsize(Surface& g, double pixels)
{
    g.setTextSize(std::max(1.0, pixels));
}

void curvepen(Surface& g, const Plot& p)
{
    g.setPenSize(double(p.m.penwidth) * double(p.scale));
}

void bufferpen(Surface& g, const Plot& p)
{
    if (p.m.penwidth >= 2)
        g.setPenSize(double(p.m.penwidth - 1) * double(p.scale));
    else
        curvepen(g, p);
}

Gamma beginplot(Surface& g, Plot& p, const char* routine)
{
    trace(QStringLiteral("Module1.") + QLatin1String(routine));
    curvepen(g, p);
    setfontsize(g, p.fontsize);
    p.ymax = 0.0f;
    p.xmin = 0.0f;
    return daviesgamma(p.m, drawnseries(p.m));
}

bool titrationstepshows(const TitrationStep& st, double xmax)
{
    return (st.xp > 0.0 && st.xp < xmax) || (st.x > 0.0 && st.x < xmax);
}

bool cuttitrationstep(TitrationStep& st, double xmax)
{
    if (!titrationstepshows(st, xmax))
        return false;

    // Moves one end to xc along the straight step.
    auto at = [&](double xc, double* y) {
        const double t = (xc - st.xp) / (st.x - st.xp);
        for (int k = 0; k < 2; ++k)
            y[k] = st.yp[k] + t * (st.y[k] - st.yp[k]);
    };
    if (st.xp < 0.0 && st.x < xmax) {
        at(0.0, st.yp);
        st.xp = 0.0;
    } else if (st.xp > 0.0 && st.x > xmax) {
        at(xmax, st.y);
        st.x = xmax;
    } else if (st.x < 0.0 && st.xp < xmax) {
        at(0.0, st.y);
        st.x = 0.0;
    } else if (st.x > 0.0 && st.xp > xmax) {
        at(xmax, st.yp);
        st.xp = xmax;
    }
    return true;
}

float titrationrange(double x, float fallback)
{
    if (x > 0.0 && std::isfinite(float(x)))
        return float(x);
    return fallback;
}

void drawlines(Surface& g, const Lines& lines)
{
    // A curve is computed in many short steps, and much of it is straight
    // (a fraction at 0 or 1, a log C line of slope 1) or crowded into a
    // pixel: a run of connected steps whose points all lie within a quarter
    // of a device unit of one straight chord is drawn as that chord. Nothing
    // visible changes; the painter has far fewer segments to stroke.
    constexpr double tolerance = 0.25;
    std::size_t i = 0;
    while (i < lines.size()) {
        const double ax = lines[i].x1;
        const double ay = lines[i].y1;
        ChordCone chord(tolerance);
        std::size_t j = i;
        for (;;) {
            const double vx = lines[j].x2 - ax;
            const double vy = lines[j].y2 - ay;
            if (!chord.take(vx, vy, vx * vx + vy * vy))
                break;
            // May the next step's end close the chord?
            if (j + 1 >= lines.size() || lines[j + 1].x1 != lines[j].x2
                || lines[j + 1].y1 != lines[j].y2)
                break;
            const double bx = lines[j + 1].x2 - ax;
            const double by = lines[j + 1].y2 - ay;
            if (!chord.admits(bx, by, bx * bx + by * by))
                break;
            ++j;
        }
        g.drawLine(ax, ay, lines[j].x2, lines[j].y2);
        i = j + 1;
    }
}

double tenpower(int k, int n)
{
    return k == 0 ? 1.0 : std::pow(10.0, -double(k) / double(n));
}

// Every axis here is bounded (pH 0-14, pL at most maxpl ...); the clamp only
// keeps a number that is not finite from turning into a loop without end.
int firststep(double lo, int n)
{
    const double k = std::trunc(lo * n);
    return std::isfinite(k) ? int(std::clamp(k, -1e6, 1e6)) : 0;
}

int laststep(double hi, int n)
{
    const double k = std::floor(hi * n);
    return std::isfinite(k) ? int(std::clamp(k, -1e6, 1e6)) : 0;
}
