// Solve pH and Solve ligand on the dialogs' worked examples: Solve pH of the
// three acid-base examples mixed in one solution (acetic acid, trimesic acid,
// ethylenediamine, 0.1 M each), Solve ligand of copper with ammonia (four
// steps, 0.1 M each). One line per routine, then the same answer by a scan of
// every grid point for comparison:
//   solve kind=ph series=3 min_us=A median_us=X max_us=B answer=...
//   solve kind=ph-scan series=3 ...
// The goal: under 10 us for Solve pH. Nothing fails on a time.

#include "benchstats.h"
#include "gallery_types1to28.h"

#include "core/activity.h"
#include "core/gridsearch.h"
#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/solveligand.h"
#include "core/solveph.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int warmups = 20;
constexpr int runs = 400;

void phexample()
{
    resetmodel();
    M.plottype = 5;
    M.seriescount = 3;
    for (int s = 1; s <= 3; ++s)
        examples::writeacid(s, s, 0.1f);
}

void ligandexample()
{
    resetmodel();
    M.plottype = 15;
    M.seriescount = 1;
    examples::writeligand(1, 1);
}

// Every grid point in turn, as the routines did before bisection.
void scanph()
{
    davies(M.seriescount);
    const double start = std::fabs(chargebalance(1.0f, 1));
    const int best = gridsearch::scan(
        14000,
        [](int i) { return chargebalance(i == 0 ? 1.0f : float(std::pow(10.0, -i / 1000.0)), 1); },
        start);
    M.answer = numtext::format(best / 1000.0, QStringLiteral("0.000"));
}

void scanligand()
{
    davies(1);
    const double start = ligandresidual(1.0f, 1);
    const int last = int(std::lround(double(ligandscanrange()) * 1000.0));
    const int best = gridsearch::scan(
        last,
        [](int j) { return ligandbalance(j == 0 ? 1.0f : float(std::pow(10.0, -j / 1000.0)), 1); },
        start);
    M.answer = numtext::format(best / 1000.0, QStringLiteral("0.000"));
}

void measure(const char* kind, int series, const std::function<void()>& setup,
    const std::function<void()>& solve, int count)
{
    std::vector<double> times;
    for (int r = 0; r < warmups + count; ++r) {
        setup();
        const double start = bench::threadms();
        solve();
        const double stop = bench::threadms();
        if (r >= warmups)
            times.push_back((stop - start) * 1000.0);
    }
    const bench::Spread t = bench::spread(times);
    std::printf("solve kind=%s series=%d min_us=%.2f median_us=%.2f max_us=%.2f answer=%s\n", kind,
        series, t.min, t.median, t.max, qPrintable(M.answer.trimmed()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    hooks::setMessageHandler([](const QString&) {});
    bench::header("bench_solve", bench::pinonecore());
    measure(
        "ph", 3, phexample, [] { solvehydrogen(1); }, runs);
    measure("ph-scan", 3, phexample, scanph, runs / 10);
    measure(
        "ligand", 1, ligandexample, [] { solveligand(1); }, runs);
    measure("ligand-scan", 1, ligandexample, scanligand, runs / 10);
    return 0;
}
