/*
 * Computes a half-decade concentration ladder: series 4 gives 10^-1.5, about 0.0316.
 */
#include "core/stackedks.h"

#include <cmath>

namespace stackedks {

float concentration(int s)
{
    return s == 1 ? 1.0f : float(std::pow(10.0, (1 - s) * 0.5));
}

} // namespace stackedks
