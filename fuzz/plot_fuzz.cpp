// Any numbers a user or a corrupted setting could leave in the acid-base and
// metal-ligand series, drawn as any plot type: no crash, no undefined
// behaviour (the sanitizers check float-to-int conversions too), and no
// coordinate that is not finite ever reaches the drawing surface's device.
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"

#include "fuzzsupport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using fuzzsupport::check;
using fuzzsupport::FiniteSurface;

// Reads the input as a stream of values; past its end every value is 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    double number()
    {
        // One byte picks a kind: a plain value, an extreme, or raw bits.
        const std::uint8_t kind = byte();
        double v = 0.0;
        std::uint8_t raw[8] = {};
        for (std::uint8_t& b : raw)
            b = byte();
        std::memcpy(&v, raw, sizeof v);
        switch (kind % 8) {
        case 0:
            return 0.0;
        case 1:
            return -v;
        case 2:
            return std::ldexp(1.0, int(raw[0]) - 128); // powers of two, tiny to huge
        case 3:
            return double(std::int8_t(raw[0])); // small whole numbers, charges
        case 4:
            return std::pow(10.0, -double(raw[0] % 40)); // concentrations
        default:
            return v; // anything, NaN and infinities included
        }
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startapplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    startvalues(M);
    M.plottype = 1 + in.byte() % 40;
    M.seriescount = 1 + in.byte() % 3;
    M.editseries = 1;
    M.overlaymode = in.byte() % 2;
    for (int s = 1; s <= M.seriescount; ++s) {
        M.nsteps(s) = int(in.byte() % 8) - 1;
        for (int i = 1; i <= 6; ++i) {
            M.ka(i, s) = float(in.number());
            M.kf(i, s) = in.number();
        }
        M.kw(s) = in.number();
        M.conc(s) = float(in.number());
        M.titrantconc(s) = float(in.number());
        M.volume0(s) = float(in.number());
        M.metalconc(s) = float(in.number());
        M.ligandconc(s) = float(in.number());
        M.alphan(s) = float(in.number());
        M.sidefactor(s) = in.number();
        M.lchosen(s) = float(in.number());
        M.hchosen(s) = in.number();
        M.ionicstrength(s) = float(in.number());
        M.activity(s) = in.byte() % 2;
        M.protonatedcharge(s) = int(std::int8_t(in.byte()));
        M.metalcharge(s) = int(std::int8_t(in.byte()));
        M.ligandcharge(s) = int(std::int8_t(in.byte()));
        M.titrantkind(s) = in.byte() % 2 ? 1 : -1;
        M.plotstyle(s) = in.byte() % 2 ? 1 : -1;
    }
    M.xinml = in.byte() % 2;
    M.plotbuffer = in.byte() % 2;
    M.penwidth = int(std::int8_t(in.byte()));
    M.fontdelta = int(std::int8_t(in.byte()));
    M.resolution = in.byte() % 5;
    const int width = 64 + in.byte() * 8;
    const int height = 64 + in.byte() * 6;
    const PlotInput plot { M, width, height, 1.0f };
    FiniteSurface g;
    paintground(g, plot);
    const Module1 before = M;
    drawplot(g, plot);
    // A paint reads the model and never writes it.
    check(M == before);
    return 0;
}
