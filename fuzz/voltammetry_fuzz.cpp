// Parameter texts typed into the electrochemical-parameters dialog, read as
// the dialog reads them, simulated and drawn in every view: no crash, no
// undefined behaviour, no endless loop (libFuzzer's time-out), every
// simulated run finite and within voltammetry::largest in its times,
// potentials, currents, distances and concentrations as they are stored
// (single precision), and no coordinate that is not finite reaching a
// surface's device.
//
// The input is lines of text: fields 1 to 15 of a series' record (E°1, n1,
// E°2, n2, mol/L, A, D, ke1, kc1, ke2, kc2, scan rate, initial, upper and
// lower volts), the scan direction ("falling", anything else rising), then
// a line whose first three digits choose the plotting resolution (0..4),
// the view (i(V), V(t), C(x)) and the sign convention; a missing line is
// empty.
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/voltammetry.h"
#include "render/displaycyclic.h"
#include "render/renderers.h"
#include "render/surface.h"

#include "fuzzsupport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzsupport::check;
using fuzzsupport::FiniteSurface;

// A stored value as the plots may take it.
void storable(float v)
{
    check(std::isfinite(v) && std::abs(v) <= voltammetry::largest);
}

// What a simulated run holds: every number storable, the grid rising from
// the electrode, one profile row every profilestep steps.
void checkrun(const voltammetry::Run& r)
{
    const size_t steps = size_t(r.stepcount) + 1;
    check(r.stepcount > 0 && r.time.size() == steps && r.volts.size() == steps
        && r.current.size() == steps);
    for (size_t k = 0; k < steps; ++k) {
        storable(r.time[k]);
        storable(r.volts[k]);
        storable(r.current[k]);
    }
    storable(r.sweeptime);
    check(r.sweeptime > 0);
    storable(r.bulk);
    check(r.pointcount() >= 2 && r.distance.front() == 0);
    for (int x = 1; x < r.pointcount(); ++x) {
        storable(r.distance[size_t(x)]);
        check(r.distance[size_t(x)] > r.distance[size_t(x) - 1]);
    }
    const size_t rows = size_t(r.stepcount / voltammetry::profilestep) + 1;
    for (const auto& grid : r.profiles) {
        check(grid.size() == rows * size_t(r.pointcount()));
        for (float c : grid)
            storable(c);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startapplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> lines
        = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    const auto line = [&lines](int i) { return i < lines.size() ? lines[i] : QByteArray(); };

    startvalues(M);
    M.plottype = plottypes::CyclicVoltammetry;
    M.seriescount = 1;
    M.editseries = 1;
    // The dialog stores a field's text when it reads as a number a single
    // holds or is empty (blanks only); any other text is refused and the
    // series keeps the text it had.
    for (int k = 1; k <= 15; ++k) {
        const QString text = QString::fromUtf8(line(k - 1));
        double v = 0.0;
        float single = 0.0f;
        const numtext::NumberRead read = numtext::readnumber(text, v);
        if (read == numtext::NumberRead::Empty
            || (read == numtext::NumberRead::Number
                && numtext::tosingle(v, single) == numtext::NumberRead::Number))
            M.cvparams(k, 1) = text;
    }
    M.cvparams(16, 1)
        = line(15) == "falling" ? QStringLiteral("falling") : QStringLiteral("rising");
    QByteArray digits;
    for (char c : line(16))
        if (c >= '0' && c <= '9')
            digits += c;
    const auto digit = [&digits](int i) { return i < digits.size() ? digits[i] - '0' : 0; };
    M.resolution = digit(0) % 5;
    M.cvplot = digit(1) % 3;
    M.iupac = digit(2) % 2;

    const std::shared_ptr<const voltammetry::Run> run = voltammetry::series(1);
    if (run->simulated()) {
        checkrun(*run);
    } else {
        check(std::isfinite(run->volts[0]));
        for (float i : run->current)
            check(i == 0.0f);
    }

    // The moment of the C(x) view, and what the screen shows beside it.
    M.slidervalue = run->stepcount / 2;
    const CyclicReadout readout = cyclicreadout(M, M.slidervalue);
    check(readout.maximum == run->stepcount && readout.captions.size() == 3);

    const PlotInput plot { M, 1024, 768, 1.0f };
    FiniteSurface g;
    paintground(g, plot);
    drawplot(g, plot);
    return 0;
}
