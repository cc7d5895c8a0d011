// The Solve pH, Solve ligand and Solve master ion grid searches: the answer
// found by bisection is the point a scan of every grid point picks (for pH
// and ligand the smallest |residual|, the earlier point on a tie; for the
// master ion the sign rule), on a random table of solutions that includes
// hostile values; and the pH balance keeps its grid point where a
// single-precision balance slipped.
#include "common/testsupport.h"

#include "core/activity.h"
#include "core/chemname.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/solveligand.h"
#include "core/solvemaster.h"
#include "core/solveph.h"
#include "core/textrows.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

class SolveGrid : public ModelTest {
protected:
    std::mt19937 rng { 20261217 };
    double uniform(double lo, double hi)
    {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(double p) { return uniform(0.0, 1.0) < p; }
    // A value a corrupted record might hold, now and then.
    double hostile(double value)
    {
        if (!chance(0.04))
            return value;
        const double bad[] = { NAN, -value, 0.0, 1e30, INFINITY, 1e-30 };
        return bad[pick(0, 5)];
    }
};

// What a scan of every grid point gives, on the model as set up.
struct Scanned {
    QString answer;
    int status;
};

QString gridtext(int best, int last, int lowest, const char* none)
{
    return best > lowest && best < last
        ? numtext::format(double(best) / 1000.0, QStringLiteral("0.000"))
        : QString::fromLatin1(none);
}

Scanned scanph(int s)
{
    davies(M.seriescount);
    double bestresidual = std::fabs(chargebalance(1.0f, s));
    int best = 0;
    for (int i = 0; i <= 14000; ++i) {
        const float h = i == 0 ? 1.0f : float(std::pow(10.0, -double(i) / 1000.0));
        const double r = std::fabs(chargebalance(h, s));
        if (r < bestresidual) {
            bestresidual = r;
            best = i;
        }
    }
    const QString text = gridtext(best, 14000, 0, noanswertext);
    return { text, text.startsWith(' ') ? 2 : 1 };
}

Scanned scanligand(int s)
{
    davies(s);
    double bestresidual = ligandresidual(1.0f, s);
    const int last = int(std::lround(double(ligandscanrange()) * 1000.0));
    int best = 0;
    for (int j = 0; j <= last; ++j) {
        const float L = j == 0 ? 1.0f : float(std::pow(10.0, -double(j) / 1000.0));
        const double r = ligandresidual(L, s);
        if (r < bestresidual) {
            bestresidual = r;
            best = j;
        }
    }
    const QString text = gridtext(best, last, 1000, noligandtext);
    return { text, text.startsWith(' ') ? 2 : 1 };
}

TEST_F(SolveGrid, PhBisectionGivesTheScansAnswer)
{
    for (int c = 0; c < 300; ++c) {
        // One solution: one to three series of acids, bases and their salts.
        const int count = pick(1, 3);
        const bool corrections = chance(0.4);
        const double ionic = hostile(uniform(0.0, 0.5));
        auto setup = [&, seed = rng()]() {
            std::mt19937 values(seed);
            std::swap(rng, values);
            resetmodel();
            M.plottype = 5;
            M.seriescount = count;
            for (int s = 1; s <= count; ++s) {
                M.conc(s) = float(hostile(chance(0.1) ? 0.0 : std::pow(10.0, uniform(-6.0, 0.3))));
                M.nsteps(s) = pick(0, 4);
                double pk = uniform(-1.0, 8.0);
                for (int i = 1; i <= 6; ++i) {
                    M.ka(i, s) = float(hostile(std::pow(10.0, -pk)));
                    pk += uniform(0.0, 5.0);
                }
                M.protonatedcharge(s) = pick(-2, 2);
                M.spectatorcharge(s) = pick(-3, 3);
                M.kw(s) = hostile(chance(0.7) ? 1e-14 : std::pow(10.0, -uniform(12.0, 15.0)));
                M.activity(s) = corrections ? 1 : 0;
                M.ionicstrength(s) = float(ionic);
            }
            std::swap(rng, values);
        };
        const int s = pick(1, count);
        SCOPED_TRACE(testing::Message() << "case " << c);

        setup();
        const Scanned scan = scanph(s);
        const int scanmessages = int(messages.size());
        messages.clear();

        setup();
        M.katext(textrows::KaChosenPh, s) = QStringLiteral("kept");
        solvehydrogen(s);
        EXPECT_EQ(M.answer, scan.answer);
        EXPECT_EQ(M.answerstatus, scan.status);
        EXPECT_EQ(M.katext(textrows::KaChosenPh, s),
            scan.status == 1 ? scan.answer : QStringLiteral("kept"));
        EXPECT_EQ(int(messages.size()), scanmessages);
        messages.clear();
    }
}

TEST_F(SolveGrid, LigandBisectionGivesTheScansAnswer)
{
    for (int c = 0; c < 300; ++c) {
        auto setup = [&, seed = rng()]() {
            std::mt19937 values(seed);
            std::swap(rng, values);
            resetmodel();
            M.plottype = 15;
            M.seriescount = 1;
            M.editseries = 1;
            M.nsteps(1) = pick(1, 4);
            double logk = uniform(0.0, 20.0);
            for (int i = 1; i <= 6; ++i) {
                M.kf(i, 1) = hostile(std::pow(10.0, logk));
                logk = std::max(0.0, logk - uniform(0.0, 6.0));
            }
            M.metalconc(1) = float(hostile(std::pow(10.0, uniform(-5.0, 0.0))));
            M.ligandconc(1) = float(hostile(std::pow(10.0, uniform(-5.0, 0.3))));
            M.alphan(1) = float(hostile(chance(0.5) ? 1.0 : std::pow(10.0, -uniform(0.0, 8.0))));
            M.sidefactor(1) = hostile(chance(0.6) ? 1.0 : std::pow(10.0, uniform(0.0, 4.0)));
            M.activity(1) = chance(0.4) ? 1 : 0;
            M.ionicstrength(1) = float(hostile(uniform(0.0, 0.3)));
            M.metalcharge(1) = pick(1, 3);
            M.ligandcharge(1) = pick(-4, 0); // four of -4 is beyond the corrections
            M.plentry(1) = pick(0, 1);
            std::swap(rng, values);
        };
        SCOPED_TRACE(testing::Message() << "case " << c);

        setup();
        const Scanned scan = scanligand(1);
        const int scanmessages = int(messages.size());
        messages.clear();

        setup();
        solveligand(1);
        EXPECT_EQ(M.answer, scan.answer);
        EXPECT_EQ(M.answerstatus, scan.status);
        if (scan.status == 1 && M.plentry(1) == 1) {
            EXPECT_EQ(M.kftext(textrows::KfChosenPl, 1), scan.answer);
        }
        EXPECT_EQ(int(messages.size()), scanmessages);
        messages.clear();
    }
}

// Solve master ion's rule over every grid point: the balance
// f = m x + sum z C x^a in double, and of each pair of neighbours whose
// balances differ in sign (or of which exactly one is 0) the one nearer 0;
// of several such, the nearest, the first on a tie. Only a point strictly
// inside 0..14000 is an answer.
Scanned scanmaster(int s)
{
    const double m = chargeof(M.mastername(s));
    std::vector<std::pair<double, double>> terms; // z C, a
    for (int j = 0; j <= std::clamp(M.nsteps(s), 0, 9); ++j) {
        if (M.mastertext(3, j, s).isEmpty())
            continue;
        float C = M.masternum(1, j, s);
        if (M.masternum(3, j, s) != 0.0f)
            C = float(double(C) * std::pow(double(M.otherconc(s)), double(M.masternum(3, j, s))));
        const double zc = double(chargeof(M.mastertext(2, j, s))) * double(C);
        if (zc != 0.0 && std::isfinite(zc))
            terms.push_back({ zc, double(M.masternum(2, j, s)) });
    }
    auto f = [&](int k) {
        const double x = k == 0 ? 1.0 : double(float(std::pow(10.0, -double(k) / 1000.0)));
        double sum = m * x;
        for (const auto& [zc, a] : terms)
            sum += zc * std::pow(x, a);
        return sum;
    };
    int best = -1;
    double bestf = 0.0;
    double before = f(0);
    for (int k = 1; k <= 14000; ++k) {
        const double now = f(k);
        if ((before < 0.0 && now > 0.0) || (before > 0.0 && now < 0.0)
            || (before == 0.0) != (now == 0.0)) {
            const double nearer = std::min(std::fabs(before), std::fabs(now));
            if (best < 0 || nearer < bestf) {
                best = std::fabs(now) < std::fabs(before) ? k : k - 1;
                bestf = nearer;
            }
        }
        before = now;
    }
    const QString text = gridtext(best, 14000, 0, noanswertext);
    return { text, text.startsWith(' ') ? 2 : 1 };
}

// Random master-ion series, most of them with every term of the balance
// moving the same way as [X] falls (where bisection serves), the rest
// pulling both ways, with fractional and hostile exponents, a second
// component now and then, and constants from 1e-25 to 1e5.
TEST_F(SolveGrid, MasterBisectionGivesTheScansAnswer)
{
    int found = 0;
    for (int c = 0; c < 400; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        resetmodel();
        M.plottype = 25;
        M.seriescount = 1;
        M.editseries = 1;
        const bool monotone = chance(0.75);
        const int direction = chance(0.5) ? 1 : -1; // slope of every term in x
        auto charged = [](const char* base, int z) {
            return QString::fromLatin1(base)
                + (z == 0 ? QString()
                          : (z > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                            + (std::abs(z) > 1 ? QString::number(std::abs(z)) : QString()));
        };
        int m = pick(-3, 3);
        if (monotone && m * direction < 0)
            m = -m;
        M.mastername(1) = charged("X", m);
        M.klog(1) = pick(0, 1);
        M.otherconc(1) = float(hostile(std::pow(10.0, uniform(-6.0, 0.0))));
        const int rows = pick(1, 8);
        M.nsteps(1) = rows - 1;
        for (int j = 0; j < rows; ++j) {
            double a = chance(0.8) ? double(pick(-3, 3)) : uniform(-3.0, 3.0);
            a = hostile(a);
            if (chance(0.02))
                a = chance(0.5) ? 40.0 : -40.0; // x^a beyond the doubles' range
            int z = pick(-4, 4);
            if (monotone && z * a * direction < 0)
                z = -z;
            const double logk = uniform(-25.0, 5.0);
            M.mastertext(2, j, 1) = charged("S", z);
            M.mastertext(3, j, 1) = M.klog(1) == 1 ? QString::number(logk, 'g', 6)
                                                   : QString::number(std::pow(10.0, logk), 'g', 6);
            M.masternum(1, j, 1) = float(masterconstant(M.mastertext(3, j, 1), M.klog(1)));
            M.masternum(2, j, 1) = float(a);
            M.masternum(3, j, 1) = chance(0.2) ? float(pick(1, 2)) : 0.0f;
            M.mastertext(4, j, 1) = QString::number(M.masternum(2, j, 1));
        }
        const Scanned scan = scanmaster(1);
        solvemaster(1);
        EXPECT_EQ(M.answer, scan.answer);
        EXPECT_EQ(M.answerstatus, scan.status);
        found += scan.status == 1;
    }
    // The table reaches both outcomes.
    EXPECT_GT(found, 100);
    EXPECT_LT(found, 350);
}

// A side reaction holds part of the metal without the ligand: with equal
// totals c of metal and ligand, one step of constant K and the side factor
// a (the free metal's term), the conditional constant K' = K / a gives
// K' [L]^2 = c - [L], [L] = (sqrt(1 + 4 K' c) - 1) / 2K'.
TEST_F(SolveGrid, LigandWithASideReaction)
{
    struct Case {
        double logk, side, total;
        const char* answer;
    };
    const Case cases[] = {
        { 10.0, 100.0, 0.01, "5.000" }, // K' c = 1e6: [L] = 9.995e-6
        { 6.0, 10.0, 0.1, "3.002" }, // K' c = 1e4: [L] = 9.950e-4
        { 16.0, 1e4, 0.001, "7.500" }, // K' c = 1e9: [L] = 3.162e-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "log K " << c.logk << ", side " << c.side);
        resetmodel();
        M.plottype = 15;
        M.seriescount = 1;
        M.editseries = 1;
        M.nsteps(1) = 1;
        M.kf(1, 1) = std::pow(10.0, c.logk);
        M.sidefactor(1) = c.side;
        M.metalconc(1) = float(c.total);
        M.ligandconc(1) = float(c.total);
        M.alphan(1) = 1.0f;
        M.activity(1) = 0;
        const double k = std::pow(10.0, c.logk) / c.side;
        const double L = (std::sqrt(1.0 + 4.0 * k * c.total) - 1.0) / (2.0 * k);
        ASSERT_EQ(numtext::format(-std::log10(L), QStringLiteral("0.000")), c.answer);

        solveligand(1);
        EXPECT_EQ(M.answerstatus, 1);
        EXPECT_EQ(M.answer, c.answer);
    }
}

// The disodium salt of a diprotic acid, Na2A at C mol/L: the charge balance
// [Na+] + [H+] = [OH-] + [HA-] + 2 [A2-] becomes
//   Kw / h - h = C (alpha1 + 2 alpha0),
// alpha0 = h^2 / D, alpha1 = Ka1 h / D, D = h^2 + Ka1 h + Ka1 Ka2
// (alpha0 the fully protonated acid). The answer is the grid point of pH
// 0.001 where |balance| is least, computed here in long double. Where the
// balance's terms nearly cancel (nearly all of the acid is A2-), a
// single-precision balance gave the point a few steps away.
TEST_F(SolveGrid, PhKeepsItsGridPointWhereTheTermsNearlyCancel)
{
    struct Case {
        double conc, pka1, pka2;
        const char* answer;
        const char* slipped; // what the single-precision balance gave
    };
    // Roughly h^2 (1 + C / Ka2) = Kw: pH = 7 + log10(1 + C / Ka2) / 2.
    const Case cases[] = {
        { 1.0, 2.5, 3.0, "8.500", "8.503" }, // 7 + log10(1001) / 2 = 8.50022
        { 1.0, 2.2, 4.2, "9.100", "9.101" },
        { 0.1, 1.0, 2.0, "7.521", "7.517" },
        { 0.2, 1.6, 2.1, "7.709", "7.713" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conc << " M, pKa " << c.pka1 << ", " << c.pka2);
        resetmodel();
        M.plottype = 5;
        M.seriescount = 1;
        M.conc(1) = float(c.conc);
        M.nsteps(1) = 2;
        M.ka(1, 1) = float(std::pow(10.0, -c.pka1));
        M.ka(2, 1) = float(std::pow(10.0, -c.pka2));
        M.protonatedcharge(1) = 0;
        M.spectatorcharge(1) = 2;
        M.kw(1) = 1E-14;
        M.activity(1) = 0;

        // The balance in long double at the grid point's [H+] as the
        // program takes it (a single-precision number), with the constants
        // as stored.
        const long double C = M.conc(1), k1 = M.ka(1, 1), k2 = M.ka(2, 1);
        auto balance = [&](int i) {
            const long double h = float(std::pow(10.0, -i / 1000.0));
            const long double D = h * h + k1 * h + k1 * k2;
            return 1e-14L / h - h - C * (k1 * h + 2 * h * h) / D;
        };
        int best = 0;
        for (int i = 1; i < 14000; ++i)
            if (std::fabs(balance(i)) < std::fabs(balance(best)))
                best = i;
        ASSERT_EQ(numtext::format(best / 1000.0, QStringLiteral("0.000")), c.answer);

        solvehydrogen(1);
        EXPECT_EQ(M.answer, c.answer);
        EXPECT_NE(M.answer, c.slipped);
    }
}

} // namespace
