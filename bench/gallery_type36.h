#pragma once

// Gallery cases and worked-example data of the cyclic voltammogram (36): the
// parameter dialog's four vanadium examples (VO+2/V+3 at 0.337 V, V+3/V+2 at
// -0.255 V) in the three views. The writer stores the texts the way the
// dialog's Apply stores them.

#include "gallery_cases.h"

#include "core/module1.h"
#include "core/plottypes.h"

#include <QString>
#include <QStringList>

namespace cyclicexamples {

// Example 1-4 into series s: bulk V+2 rising, VO+2 falling, V+3 rising, V+3
// falling; the note and the plot title name it.
inline void writecyclic(int s, int example)
{
    static const char* const initial[4] = { "-0.7", "0.7", "0", "0" };
    static const char* const direction[4] = { "rising", "falling", "rising", "falling" };
    static const char* const note[4]
        = { "V+2 as bulk solution, rising", "VO+2 as bulk solution, falling",
              "V+3 as bulk solution, rising", "V+3 as bulk solution, falling" };
    const int e = (example - 1) % 4;
    const QStringList t { ".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1",
        "0", "0.1", QString::fromLatin1(initial[e]), "1", "-1", QString::fromLatin1(direction[e]) };
    M.cvparams(0, s) = QString::fromLatin1(note[e]);
    for (int i = 0; i < t.size(); ++i)
        M.cvparams(i + 1, s) = t[i];
    M.datanote(3) = M.cvparams(0, s);
    M.plottitle(6) = M.datanote(3);
}

// Series 1..count, the examples in turn.
inline void writecyclicoverlay(int count)
{
    M.seriescount = count;
    M.editseries = 1;
    M.overlaymode = count > 1 ? 1 : 0;
    for (int s = 1; s <= count; ++s)
        writecyclic(s, s);
}

inline GalleryCases gallerycases36()
{
    GalleryCases cases;
    for (int example = 1; example <= 4; ++example) {
        cases.push_back(
            { plottypes::CyclicVoltammetry, QStringLiteral("example%1-iV").arg(example), [example] {
                 writecyclic(1, example);
                 M.cvplot = 0;
             } });
        cases.push_back(
            { plottypes::CyclicVoltammetry, QStringLiteral("example%1-Vt").arg(example), [example] {
                 writecyclic(1, example);
                 M.cvplot = 1;
             } });
        cases.push_back(
            { plottypes::CyclicVoltammetry, QStringLiteral("example%1-Cx").arg(example), [example] {
                 writecyclic(1, example);
                 M.cvplot = 2;
                 M.cvspecies = 3;
                 M.slidervalue = 120;
             } });
    }
    cases.push_back(
        { plottypes::CyclicVoltammetry, QStringLiteral("overlay4-iV-polarographic"), [] {
             writecyclicoverlay(4);
             M.cvplot = 0;
             M.iupac = 0;
         } });
    cases.push_back({ plottypes::CyclicVoltammetry, QStringLiteral("example1-Cx-oxidized"), [] {
                         writecyclic(1, 1);
                         M.cvplot = 2;
                         M.cvspecies = 2;
                         M.slidervalue = 200;
                     } });
    return cases;
}

} // namespace cyclicexamples
