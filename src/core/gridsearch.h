#pragma once

// The grid search of the Solve routines: among the points 0..last of a grid,
// the one whose residual is smallest in magnitude, the earlier point winning
// a tie.

#include <cmath>
#include <limits>

namespace gridsearch {

// Every point in turn. `start` is the magnitude the search starts from at
// point 0 (a point must do strictly better to be taken); a residual that is
// not a number never wins. residual(i) gives the signed residual at point i.
template <class Residual> int scan(int last, Residual residual, double start)
{
    int best = 0;
    double bestmagnitude = start;
    for (int i = 0; i <= last; ++i) {
        const double r = std::fabs(residual(i));
        if (r < bestmagnitude) {
            bestmagnitude = r;
            best = i;
        }
    }
    return best;
}

// Where a computed residual turns from below 0 to 0 or above, by bisection
// on the index: lo the last point found below 0 (-1: none), hi the next
// point (last + 1: none), with their residuals; at(i) gives the residual.
// Stops at the first residual that is not finite, which the caller sees.
struct Crossing {
    int lo = -1;
    int hi = 0;
    double rlo = 0.0;
    double rhi = 0.0;
};

template <class At> Crossing crossing(int last, At at)
{
    Crossing c;
    c.hi = last + 1;
    const double r0 = at(0);
    if (!std::isfinite(r0))
        return c;
    if (r0 >= 0.0) {
        c.hi = 0;
        c.rhi = r0;
    } else {
        c.lo = 0;
        c.rlo = r0;
        const double rlast = last > 0 ? at(last) : r0;
        if (!std::isfinite(rlast))
            return c;
        if (rlast < 0.0) {
            c.lo = last;
            c.rlo = rlast;
        } else {
            c.hi = last;
            c.rhi = rlast;
        }
    }
    while (c.hi - c.lo > 1) {
        const int mid = c.lo + (c.hi - c.lo) / 2;
        const double r = at(mid);
        if (!std::isfinite(r))
            return c;
        if (r < 0.0) {
            c.lo = mid;
            c.rlo = r;
        } else {
            c.hi = mid;
            c.rhi = r;
        }
    }
    return c;
}

// The same point as scan (started from |residual(0)|) for a residual that
// never falls as i rises, in exact arithmetic, and is computed within
// `noise` of that exact value at every point. Bisection on the index finds
// where the computed residual turns from below 0 to 0 or above; then the
// neighbours on each side are taken until one lies more than 2 noise above
// the best found so far: in exact arithmetic every point beyond it is
// farther from 0 still, so no point beyond can do better or tie. Some 20
// residuals for 14,001 points. Returns -1 when a residual is not finite
// (the caller then scans).
template <class Residual> int bisect(int last, Residual residual, double noise)
{
    bool finite = true;
    auto at = [&](int i) {
        const double r = residual(i);
        finite = finite && std::isfinite(r);
        return r;
    };
    const Crossing c = crossing(last, at);
    if (!finite)
        return -1;
    const int lo = c.lo;
    const int hi = c.hi;
    const double rlo = c.rlo;
    const double rhi = c.rhi;

    int best = -1;
    double bestmagnitude = std::numeric_limits<double>::infinity();
    // Visited in any order: the smaller magnitude wins, the earlier point a tie.
    auto consider = [&](int i, double r) {
        const double m = std::fabs(r);
        if (m < bestmagnitude || (m == bestmagnitude && i < best)) {
            bestmagnitude = m;
            best = i;
        }
        return m;
    };
    if (lo >= 0)
        consider(lo, rlo);
    if (hi <= last)
        consider(hi, rhi);
    if (lo >= 0) {
        for (int i = lo - 1; i >= 0; --i) {
            const double r = at(i);
            if (!finite)
                return -1;
            if (consider(i, r) > bestmagnitude + 2.0 * noise)
                break;
        }
    }
    if (hi <= last) {
        for (int i = hi + 1; i <= last; ++i) {
            const double r = at(i);
            if (!finite)
                return -1;
            if (consider(i, r) > bestmagnitude + 2.0 * noise)
                break;
        }
    }
    return best;
}

// A residual's computed value at a point and a bound on its rounding there.
struct Computed {
    double value;
    double noise;
};

// The points between which a computed residual may change sign, first..end
// (inclusive), for a residual that never falls as i rises in exact
// arithmetic, computed within its noise, and whose noise is such that a
// point whose exact residual lies further below 0 (above 0) than its noise
// has every point before (after) it further below 0 (above 0) than their
// noise too. A sum of terms that each never fall as i rises, with the noise
// a fixed multiple of the sum of their magnitudes, is such a residual: going
// down the index its positive terms shrink and its negative ones grow, so
// the sum falls at least as fast as the magnitudes grow. Bisection finds a
// crossing; then the neighbours are taken down to the first point computed
// more than 2 noise below 0 and up to the first one more than 2 noise above:
// every point before the first is computed below 0 and every point after the
// end above 0, so no two neighbours outside the span differ in sign or are
// 0. Returns first -1 when a residual is not finite (the caller then scans).
struct Span {
    int first = -1;
    int end = -1;
};

template <class Residual> Span signspan(int last, Residual residual)
{
    bool finite = true;
    auto value = [&](int i) {
        const Computed r = residual(i);
        finite = finite && std::isfinite(r.value) && std::isfinite(r.noise);
        return r;
    };
    const Crossing c = crossing(last, [&](int i) { return value(i).value; });
    if (!finite)
        return {};
    Span span { 0, last };
    if (c.lo >= 0) {
        int i = c.lo;
        for (;;) {
            const Computed r = value(i);
            if (!finite)
                return {};
            if (i == 0 || r.value < -2.0 * r.noise)
                break;
            --i;
        }
        span.first = i;
    }
    if (c.hi <= last) {
        int i = c.hi;
        for (;;) {
            const Computed r = value(i);
            if (!finite)
                return {};
            if (i == last || r.value > 2.0 * r.noise)
                break;
            ++i;
        }
        span.end = i;
    }
    return span;
}

} // namespace gridsearch
