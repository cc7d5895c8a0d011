// The cyclic-voltammetry simulation on the single reversible couple: E° 0,
// n 1, 0.01 M, 0.0314 cm2, D 1e-5 cm2/s, ke 1 cm/s, 0.1 V/s from 0.5 V
// falling between 0.5 and -0.5 V. One line per plotting resolution:
//   cv resolution=R min_ms=A median_ms=X max_ms=B dEp_mV=Y ip_ratio=Z
// ip_ratio is the cathodic peak over Randles-Sevcik at 293 K (8.509e-5 A);
// the simulation refined in time and space until the peak stops moving gives
// 0.9993. The goals: dEp within 1.0 mV of 56.6 mV at the default resolution
// (1), within 1.5 mV at every resolution, the ratio within 0.5 % of 0.9993,
// and one simulation at the default resolution in under 5 ms. Peaks are
// located by the parabola through the three samples around each extreme.
// Nothing fails on a time.

#include "benchstats.h"

#include "core/voltammetry.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int warmups = 3;
constexpr int runs = 25;

struct Peak {
    double volts, current;
};

// The vertex of the parabola through samples k - 1, k, k + 1.
Peak vertex(const voltammetry::Run& r, int k)
{
    const double x0 = r.volts[size_t(k) - 1], x1 = r.volts[size_t(k)], x2 = r.volts[size_t(k) + 1];
    const double y0 = r.current[size_t(k) - 1], y1 = r.current[size_t(k)],
                 y2 = r.current[size_t(k) + 1];
    const double d = (x0 - x1) * (x0 - x2) * (x1 - x2);
    const double a = (x2 * (y1 - y0) + x1 * (y0 - y2) + x0 * (y2 - y1)) / d;
    const double b = (x2 * x2 * (y0 - y1) + x1 * x1 * (y2 - y0) + x0 * x0 * (y1 - y2)) / d;
    const double c
        = (x1 * x2 * (x1 - x2) * y0 + x2 * x0 * (x2 - x0) * y1 + x0 * x1 * (x0 - x1) * y2) / d;
    const double x = -b / (2 * a);
    return { x, a * x * x + b * x + c };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::header("bench_cv", bench::pinonecore());
    std::array<QString, 17> fields;
    const char* texts[] = { "0", "1", "", "", "0.01", "0.0314", "0.00001", "1", "0", "1", "0",
        "0.1", "0.5", "0.5", "-0.5", "falling" };
    for (int i = 0; i < 16; ++i)
        fields[size_t(i) + 1] = QString::fromLatin1(texts[i]);

    for (int resolution = 0; resolution <= 4; ++resolution) {
        const voltammetry::Params p = voltammetry::readparams(fields, resolution);
        std::vector<double> times;
        std::shared_ptr<const voltammetry::Run> run;
        for (int r = 0; r < warmups + runs; ++r) {
            const double start = bench::threadms();
            run = voltammetry::simulate(p);
            const double stop = bench::threadms();
            if (r >= warmups)
                times.push_back(stop - start);
        }
        const bench::Spread t = bench::spread(times);
        const voltammetry::Run& v = *run;
        const int n = v.stepcount;
        int cathodic = 1, anodic = 1;
        for (int k = 1; k < n; ++k) {
            if (v.current[size_t(k)] > v.current[size_t(cathodic)])
                cathodic = k;
            if (v.current[size_t(k)] < v.current[size_t(anodic)])
                anodic = k;
        }
        const Peak c = vertex(v, cathodic), a = vertex(v, anodic);
        std::printf("cv resolution=%d min_ms=%.3f median_ms=%.3f max_ms=%.3f dEp_mV=%.2f "
                    "ip_ratio=%.4f\n",
            resolution, t.min, t.median, t.max, (a.volts - c.volts) * 1000, c.current / 85.09);
    }
    return 0;
}
