/*
 * Supplies pens, titration step cutting and axis step counts to plotting code, with pen sizes and
 * plot layout read from the global M. RendererScope brackets code that changes the layout: its
 * constructor copies four fields of M and its destructor puts them back.
 */
#include "curvedraw.h"

#include "model/module1.h"
#include "model/surface.h"

#include <algorithm>
#include <cmath>

void setfontsize(Surface& g, double pixels) { g.setTextSize(std::max(1.0, pixels)); }

void curvepen(Surface& g) { g.setPenSize(double(M.penwidth) * double(M.scale)); }

void bufferpen(Surface& g)
{
    // With penwidth 3 and scale 2 the pen is 4 wide. At penwidth 1 the subtraction would leave 0,
    // so the full curve pen is used.
    if (M.penwidth >= 2)
        g.setPenSize(double(M.penwidth - 1) * double(M.scale));
    else
        curvepen(g);
}

RendererScope::RendererScope()
    : m_width(M.plotwidth)
    , m_height(M.plotheight)
    , m_xoffset(M.xoffset)
    , m_yoffset(M.yoffset)
{
}

RendererScope::~RendererScope()
{
    M.plotwidth = m_width;
    M.plotheight = m_height;
    M.xoffset = m_xoffset;
    M.yoffset = m_yoffset;
    // The margin is not among the saved fields: it is set to 3 whatever it was before.
    M.margin = 3;
}

bool cuttitrationstep(TitrationStep& st, double xmax)
{
    const bool handled = (st.xp > 0.0 && st.xp < xmax) || (st.x > 0.0 && st.x < xmax);
    if (!handled)
        return false;

    // Moves one end to xc along the straight step.
    auto at = [&](double xc, double* y) {
        // The divisor is not zero, since at runs only when the two ends lie on opposite sides of
        // xc. From x -1 to 3 and y 2 to 6, cutting at 0 gives t = 0.25 and y = 3.
        const double t = (xc - st.xp) / (st.x - st.xp);
        for (int k = 0; k < 2; ++k)
            y[k] = st.yp[k] + t * (st.y[k] - st.yp[k]);
    };
    if (st.xp < 0.0 && st.x < xmax) {
        // The y values come first, because at still needs the uncut xp.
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
    // Tested after narrowing: a double such as 1e300 is finite but becomes infinite as a float.
    if (x > 0.0 && std::isfinite(float(x)))
        return float(x);
    return fallback;
}

void drawlines(Surface& g, const Lines& lines)
{
    for (const Line& l : lines)
        g.drawLine(l.x1, l.y1, l.x2, l.y2);
}

double tenpower(int k, int n) { return k == 0 ? 1.0 : std::pow(10.0, -double(k) / double(n)); }

// Every axis here is bounded (pH 0-14, pL at most maxpl ...); the clamp only
// keeps a number that is not finite from turning into a loop without end.
int firststep(double lo, int n)
{
    // Truncation goes toward zero: at n = 10, lo = -0.25 gives -2, where floor would give -3.
    const double k = std::trunc(lo * n);
    return std::isfinite(k) ? int(std::clamp(k, -1e6, 1e6)) : 0;
}

int laststep(double hi, int n)
{
    const double k = std::floor(hi * n);
    return std::isfinite(k) ? int(std::clamp(k, -1e6, 1e6)) : 0;
}
