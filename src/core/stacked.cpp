/*
 * Builds the model that a stacked plot draws from, leaving the caller's model untouched. The
 * series count comes from the plot type's table entry, series 1 is spread over the others in a
 * copy, and the plot family then picks which ladder function overwrites the concentrations or pH.
 */
#include "core/stacked.h"

#include "core/plottypes.h"

#include <cmath>

namespace stacked {

float acidbaseconcentration(int s)
{
    return s == 2 ? 1.0f : float(std::pow(10.0, (2 - s) * 0.5));
}

float ladderconcentration(int s)
{
    return s == 1 ? 1.0f : float(std::pow(10.0, (1 - s) * 0.5));
}

float redoxph(int s)
{
    return float(s - 1);
}

int seriescount(int plottype)
{
    return plottypes::info(plottype).stacked;
}

Module1 derived(const Module1& m, int plottype)
{
    Module1 d = m;
    const int count = seriescount(plottype);
    if (count == 0)
        return d;
    d.seriescount = count;
    // Must run before the ladder loop, or each copy would replace its rung with series 1's values.
    for (int s = 2; s <= count; ++s)
        copyseries(d, 1, s);
    // One stacked titration per family: what varies from series to series.
    const plottypes::Family family = plottypes::family(plottype);
    // Series 1 takes a rung too: for acid-base its concentrations become 10^0.5, about 3.16.
    for (int s = 1; s <= count; ++s) {
        switch (family) {
        case plottypes::Family::AcidBase:
            d.conc(s) = acidbaseconcentration(s);
            d.titrantconc(s) = d.conc(s);
            break;
        case plottypes::Family::MetalLigand:
            d.ligandconc(s) = ladderconcentration(s);
            d.metalconc(s) = d.ligandconc(s);
            break;
        case plottypes::Family::MasterIon:
            d.titrantconc(s) = ladderconcentration(s);
            d.conc(s) = d.titrantconc(s);
            break;
        case plottypes::Family::Redox:
            d.ph(s) = redoxph(s);
            break;
        default:
            break;
        }
    }
    return d;
}

} // namespace stacked
