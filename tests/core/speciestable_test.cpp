// The species-concentration table's numbers against hand-worked chemistry:
// species concentrations of master-ion series at a chosen pX, redox
// fractions at a chosen potential, and the precipitation titration's
// equivalence and half-way points.
#include "common/testsupport.h"

#include "core/curvemath.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/speciestable.h"

#include <cmath>
#include <functional>

using speciestable::Row;

namespace {

struct Species {
    const char* name;
    double logk; // stored as 10^logk in single precision, as log-K entry does
    double a; // exponent of X
    double b = 0.0; // exponent of the second component
};

// A master-ion series 1 as the master-ion dialog stores it.
void masterseries(const char* master, std::initializer_list<Species> rows, float other = 0.0f)
{
    M.mastername(1) = QString::fromLatin1(master);
    M.otherconc(1) = other;
    int j = 0;
    for (const Species& sp : rows) {
        M.mastertext(2, j, 1) = QString::fromLatin1(sp.name);
        M.masternum(0, j, 1) = 1.0f;
        M.masternum(1, j, 1) = float(std::pow(10.0, sp.logk));
        M.masternum(2, j, 1) = float(sp.a);
        M.masternum(3, j, 1) = float(sp.b);
        ++j;
    }
    M.nsteps(1) = j - 1;
}

// The silver chloride example: AgCl(s) with 0.01 M K+, master ion Cl-.
void silverchloride()
{
    masterseries("Cl-",
        { { "Ag+", -9.7, -1 }, { "AgCl(aq)", -6.4, 0 }, { "AgCl2-", -4.4, 1 },
            { "AgCl3-2", -3.4, 2 }, { "AgCl4-3", -3.7, 3 }, { "K+", -2, 0 } });
    M.masternum(0, 5, 1) = 0.0f; // K+ is not part of the distribution
}

// Rain water: master ion H+, CO2(g) at 3.162e-4 (10^-3.5).
void rainwater()
{
    masterseries("H+",
        { { "HCO3-", -7.82, -1, 1 }, { "CO3-2", -18.15, -2, 1 }, { "OH-", -14, -1 } }, 3.162e-4f);
}

} // namespace

class SpeciesTable : public ModelTest { };

TEST_F(SpeciesTable, SilverChlorideAtpCl2)
{
    // c = K [Cl-]^a at [Cl-] = 0.01: Ag+ 10^-9.7 / 0.01, AgCl(aq) 10^-6.4,
    // AgCl2- 10^-4.4 x 0.01, AgCl3-2 10^-3.4 x 1e-4, AgCl4-3 10^-3.7 x 1e-6,
    // K+ 0.01 whatever pCl; the row after them is [Cl-] itself.
    silverchloride();
    const speciestable::Rows rows = speciestable::masterion(1, 2.0);
    const double expected[] = { 1.995e-8, 3.981e-7, 3.981e-7, 3.981e-8, 1.995e-10, 0.01, 0.01 };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].kind, Row::Kind::Value);
        EXPECT_NEAR(rows[i].value, expected[i], expected[i] * 1e-3);
    }
    for (int i = 7; i < speciestable::rowcount; ++i)
        EXPECT_EQ(rows[i].kind, Row::Kind::Empty) << i;

    M.plottype = plottypes::SolveSpeciesLogConc;
    EXPECT_EQ(speciestable::rowname(1, 0), "Ag+");
    EXPECT_EQ(speciestable::rowname(1, 5), "K+");
    EXPECT_EQ(speciestable::rowname(1, 6), "Cl-") << "the master ion under the species";
    EXPECT_EQ(speciestable::rowname(1, 7), "");
}

TEST_F(SpeciesTable, RainWaterAtpH566)
{
    // [HCO3-] = 10^-7.82 x 10^-3.5 x 10^5.66 = 10^-5.66; [CO3-2] = 10^(-18.15 - 3.5
    // + 11.32) = 10^-10.33; [OH-] = 10^(-14 + 5.66) = 10^-8.34.
    rainwater();
    const speciestable::Rows rows = speciestable::masterion(1, 5.66);
    const double expected[] = { 2.188e-6, 4.677e-11, 4.571e-9, 2.188e-6 };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(rows[i].value, expected[i], expected[i] * 1e-3);
    }
    // pH 5.66 is the grid point of the charge balance: the anions match [H+]
    // within 0.5 % (they exceed it by 0.2 %).
    const double anions = rows[0].value + 2 * rows[1].value + rows[2].value;
    EXPECT_NEAR(anions / rows[3].value, 1.0, 0.005);
    EXPECT_GT(anions, rows[3].value);
}

TEST_F(SpeciesTable, RowsWithoutAConstantComputeDirectly)
{
    // Formed as K' [X]^a, never through log K' (whose logarithm of 0 or of a
    // negative number would read as 0 and leave 10^(-a pX)).
    struct Case {
        const char* what;
        float k;
        float a;
        float b;
        float other;
        double expected;
    };
    const Case cases[] = {
        { "K' = 0", 0.0f, -1.0f, 0.0f, 0.0f, 0.0 },
        { "negative K", -1e-3f, 1.0f, 0.0f, 0.0f, -1e-3 * std::pow(10.0, -5.66) },
        { "second component named, concentration blank", 1.5e-12f, -1.0f, 1.0f, 0.0f, 0.0 },
        { "b = 0 ignores the component", 2e-3f, 0.0f, 0.0f, 7.0f, 2e-3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M.masternum(1, 0, 1) = c.k;
        M.masternum(2, 0, 1) = c.a;
        M.masternum(3, 0, 1) = c.b;
        M.otherconc(1) = c.other;
        const double v = speciestable::concentration(1, 0, 5.66);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NEAR(v, c.expected, std::abs(c.expected) * 1e-5 + 1e-300);
    }
}

TEST_F(SpeciesTable, EmptyAnswerOrOtherTypeShowsNothing)
{
    silverchloride();
    M.plottype = plottypes::SolveSpeciesDistribution;
    M.answer.clear();
    for (const Row& r : speciestable::current(1))
        EXPECT_EQ(r.kind, Row::Kind::Empty);
    M.answer = QStringLiteral("2");
    EXPECT_NEAR(speciestable::current(1)[0].value, 1.995e-8, 1e-11);
    M.plottype = plottypes::TitrateKs;
    for (const Row& r : speciestable::current(1))
        EXPECT_EQ(r.kind, Row::Kind::Empty);
}

TEST_F(SpeciesTable, IronCoupleFractions)
{
    // Fe+3 + e- = Fe+2, E° 0.771 V: [Fe+3]/[Fe+2] = 10^((E - 0.771) / 0.05916);
    // at 0.830 V the ratio is 10^0.99730 = 9.938, so Fe+3 = 9.938 / 10.938.
    M.speciesnames(0, 1) = QStringLiteral("Fe+2");
    M.speciesnames(1, 1) = QStringLiteral("Fe+3");
    M.redoxnum(0, 1, 1) = 0.771f;
    M.redoxnum(1, 1, 1) = 1.0f;
    M.redoxnum(2, 1, 1) = 0.0f;
    M.nsteps(1) = 1;
    M.ph(1) = 0.0f;
    struct Case {
        float e;
        double fe2, fe3;
    };
    for (const Case& c : { Case { 0.771f, 0.5, 0.5 }, Case { 0.830f, 0.0914, 0.9086 } }) {
        SCOPED_TRACE(c.e);
        const speciestable::Rows rows = speciestable::redox(1, c.e);
        EXPECT_NEAR(rows[0].value, c.fe2, 1e-4);
        EXPECT_NEAR(rows[1].value, c.fe3, 1e-4);
        EXPECT_EQ(rows[2].kind, Row::Kind::Empty);
    }
    M.plottype = plottypes::SolveRedoxDistribution;
    EXPECT_EQ(speciestable::rowname(1, 1), "Fe+3");
    EXPECT_EQ(speciestable::rowname(1, 2), "");
}

TEST_F(SpeciesTable, SolidFirstSpeciesStandsApart)
{
    // Fe(s) / Fe+2 / Fe+3: the solid is row 0, the dissolved fractions
    // follow it; at E° of the Fe+3/Fe+2 couple they are equal.
    M.speciesnames(0, 1) = QStringLiteral("Fe(s)");
    M.speciesnames(1, 1) = QStringLiteral("Fe+2");
    M.speciesnames(2, 1) = QStringLiteral("Fe+3");
    M.redoxnum(0, 1, 1) = -0.44f;
    M.redoxnum(1, 1, 1) = 2.0f;
    M.redoxnum(0, 2, 1) = 0.771f;
    M.redoxnum(1, 2, 1) = 1.0f;
    M.nsteps(1) = 2;
    M.firstsolid(1) = 1;
    speciestable::Rows rows = speciestable::redox(1, 0.771f);
    EXPECT_EQ(speciestable::text(rows[0]), "solid");
    EXPECT_NEAR(rows[1].value, 0.5, 1e-6);
    EXPECT_NEAR(rows[2].value, 0.5, 1e-6);

    // A name that begins with "(s)" is no solid here.
    M.speciesnames(0, 1) = QStringLiteral("(s)Fe");
    M.firstsolid(1) = 0;
    rows = speciestable::redox(1, 0.771f);
    EXPECT_EQ(rows[0].kind, Row::Kind::Value);
}

TEST_F(SpeciesTable, ResultsReadInANarrowField)
{
    // Six significant digits, the exponent never scrolled out of sight; a
    // constant kept in single precision reads as typed.
    const std::pair<double, const char*> cases[] = {
        { 1.9952622887231e-8, "1.99526e-8" },
        { double(0.01f), "0.01" },
        { 0.0913938, "0.0913938" },
        { 0.5, "0.5" },
        { 1e-10, "1e-10" },
        { -2.18776e-9, "-2.18776e-9" },
        { 4.57088e5, "457088" },
        { 3.2e12, "3.2e12" },
        { 0.0, "0" },
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(speciestable::number(v), QString::fromLatin1(text)) << v;
    EXPECT_EQ(speciestable::text({ Row::Kind::Value, INFINITY }), "") << "no number to show";
}

TEST_F(SpeciesTable, StemCutsTheCharge)
{
    const std::pair<const char*, const char*> cases[] = { { "Cl-", "Cl" }, { "Ag+", "Ag" },
        { "SO4-2", "SO4" }, { "X", "X" }, { "H+", "H" }, { "A+B-", "A" } };
    for (const auto& [name, stem] : cases)
        EXPECT_EQ(speciestable::stem(QString::fromLatin1(name)), QString::fromLatin1(stem)) << name;
}

// ---------------------------------------------------------------- precipitation

namespace {

// The free titrant pT at which the titration of series 1 reaches x moles of
// titrant per mole of analyte (x falls as pT rises), by bisection.
double ptat(double x)
{
    // x has a pole where [T]^2 - CT [T] - Ks = 0 (titrant and no analyte);
    // the titration lies above that pT, and the search starts just there.
    const double CT = M.titrantconc(1);
    double lo
        = -std::log10((CT + std::sqrt(CT * CT + 4 * double(M.masternum(1, 1, 1)))) / 2) + 1e-9;
    double hi = 25.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (precipitationpoint(M, std::pow(10.0, -mid), 1).x > x)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace

TEST_F(SpeciesTable, PrecipitationEquivalenceAtHalfpKs)
{
    // At equivalence [A] = [T] = sqrt(Ks): pT = pKs / 2. Half-way with
    // CA = CT = 0.1, [A] = 0.05 / 1.5 = 0.0333 and pT = pKs - 1.477.
    struct Case {
        const char* what;
        float ks;
        double equivalence, halfway;
    };
    const Case cases[] = {
        { "AgCl, K 1.8e-10", 1.8e-10f, 4.872, 8.268 },
        { "AgCl, log K -9.7", float(std::pow(10.0, -9.7)), 4.850, 8.223 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M.masternum(1, 1, 1) = c.ks;
        M.conc(1) = 0.1f;
        M.titrantconc(1) = 0.1f;
        EXPECT_NEAR(ptat(1.0), c.equivalence, 0.001);
        EXPECT_NEAR(ptat(0.5), c.halfway, 0.001);
        // log[A] at equivalence: -pKs / 2 as well.
        EXPECT_NEAR(
            -precipitationpoint(M, std::pow(10.0, -c.equivalence), 1).logA, c.equivalence, 0.001);
    }
}
