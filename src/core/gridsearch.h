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
    // lo: the last point known below 0 (-1: none); hi: the first known at or
    // above 0 (last + 1: none).
    int lo = -1;
    int hi = last + 1;
    double rlo = 0.0;
    double rhi = 0.0;
    const double r0 = at(0);
    if (r0 >= 0.0) {
        hi = 0;
        rhi = r0;
    } else {
        lo = 0;
        rlo = r0;
        const double rlast = last > 0 ? at(last) : r0;
        if (rlast < 0.0) {
            lo = last;
            rlo = rlast;
        } else {
            hi = last;
            rhi = rlast;
        }
    }
    while (finite && hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        const double r = at(mid);
        if (r < 0.0) {
            lo = mid;
            rlo = r;
        } else {
            hi = mid;
            rhi = r;
        }
    }
    if (!finite)
        return -1;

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

} // namespace gridsearch
