// Solve pH, Solve ligand and Solve master ion on the dialogs' worked
// examples: Solve pH of the three acid-base examples mixed in one solution
// (acetic acid, trimesic acid, ethylenediamine, 0.1 M each), Solve ligand of
// copper with ammonia (four steps, 0.1 M each), Solve master ion of silver
// chloride with 0.01 M K+ against Cl-. One line per routine, then the same
// answer by a scan of every grid point for comparison:
//   solve kind=ph series=3 min_us=A median_us=X max_us=B answer=...
//   solve kind=ph-scan series=3 ...
// The goal: under 10 us for each routine. Nothing fails on a time.

#include "benchstats.h"
#include "gallery_types1to28.h"

#include "core/activity.h"
#include "core/chemname.h"
#include "core/gridsearch.h"
#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/solveligand.h"
#include "core/solvemaster.h"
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
    M.plottype = plottypes::SolvePhDistribution;
    M.seriescount = 3;
    for (int s = 1; s <= 3; ++s)
        examples::writeacid(s, s, 0.1f);
}

void ligandexample()
{
    resetmodel();
    M.plottype = plottypes::SolveLigandDistribution;
    M.seriescount = 1;
    examples::writeligand(1, 1);
}

// The master-ion dialog's example as its store leaves it: typed texts
// (charge in the name, log K, exponent of Cl-) and the numbers from them.
void masterexample()
{
    resetmodel();
    M.plottype = plottypes::SolveMasterDistribution;
    M.seriescount = 1;
    M.editseries = 1;
    struct Row {
        const char* name;
        const char* logk;
        float a;
    };
    const Row rows[6] = { { "Ag+", "-9.7", -1 }, { "AgCl(aq)", "-6.4", 0 }, { "AgCl2-", "-4.4", 1 },
        { "AgCl3-2", "-3.4", 2 }, { "AgCl4-3", "-3.7", 3 }, { "K+", "-2", 0 } };
    M.mastername(1) = QStringLiteral("Cl-");
    M.klog(1) = 1;
    M.otherconc(1) = 0.0f;
    for (int j = 0; j < 6; ++j) {
        M.mastertext(2, j, 1) = QString::fromLatin1(rows[j].name);
        M.mastertext(3, j, 1) = QString::fromLatin1(rows[j].logk);
        M.mastertext(4, j, 1) = QString::number(rows[j].a);
        M.masternum(1, j, 1) = float(masterconstant(M.mastertext(3, j, 1), 1));
        M.masternum(2, j, 1) = rows[j].a;
        M.masternum(3, j, 1) = 0.0f;
    }
    M.nsteps(1) = 5;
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

// The master-ion balance's sign rule over every grid point, as Solve master
// ion did before bisection (the example's charges and factors, no second
// component).
void scanmaster()
{
    const double m = chargeof(M.mastername(1));
    std::vector<std::pair<double, double>> terms; // z C, exponent of X
    for (int j = 0; j <= M.nsteps(1); ++j) {
        const double zc = double(chargeof(M.mastertext(2, j, 1))) * double(M.masternum(1, j, 1));
        if (zc != 0.0)
            terms.push_back({ zc, double(M.masternum(2, j, 1)) });
    }
    auto balance = [m, &terms](int k) {
        const double x = k == 0 ? 1.0 : double(float(std::pow(10.0, -k / 1000.0)));
        double f = m * x;
        for (const auto& [zc, a] : terms)
            f += zc * std::pow(x, a);
        return f;
    };
    int best = -1;
    double bestf = 0.0;
    double fprev = balance(0);
    for (int k = 1; k <= 14000; ++k) {
        const double f = balance(k);
        if ((fprev < 0.0 && f > 0.0) || (fprev > 0.0 && f < 0.0) || (fprev == 0.0) != (f == 0.0)) {
            const int k0 = std::fabs(f) < std::fabs(fprev) ? k : k - 1;
            const double f0 = std::min(std::fabs(f), std::fabs(fprev));
            if (best < 0 || f0 < bestf) {
                best = k0;
                bestf = f0;
            }
        }
        fprev = f;
    }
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
    measure(
        "master", 1, masterexample, [] { solvemaster(1); }, runs);
    measure("master-scan", 1, masterexample, scanmaster, runs / 10);
    return 0;
}
