// The redox species types' keep sections, against lines written by hand.
#include "common/testsupport.h"

#include "core/keep/keep.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <array>

namespace {

// Stores redox species and their half-reactions in the shared model M, then compares what
// keeplines returns for the distribution, logarithmic, Frost and solve plot types with lines
// worked out by hand. Each couple is held twice, as text that the record repeats and as numbers
// for the fractions, so the two forms have to agree. Tests set the series count, and where needed
// the title and the answer, before they call keeplines. The solve tests check computed fractions
// as well as wording.
class KeepRedoxSpecies : public ModelTest {
protected:
    // A couple as typed (electrons, H+, H2O, E°) and as stored for the
    // fractions (E°, electrons, H+).
    struct Couple {
        const char* n;
        const char* h;
        const char* w;
        const char* e0;
    };
    // Species are listed from the lowest oxidation state up, and couple r joins species r and r +
    // 1, the higher one on the left of the written half-reaction. redoxtext counts species from 1,
    // speciesnames from 0.
    static void put(int s, std::initializer_list<const char*> species,
        std::initializer_list<Couple> couples, const char* note = "")
    {
        M.redoxtext(0, 0, s) = QString::fromUtf8(note);
        int j = 0;
        for (const char* name : species) {
            M.redoxtext(1, j + 1, s) = QString::fromUtf8(name);
            M.speciesnames(j, s) = QString::fromUtf8(name);
            ++j;
        }
        int r = 0;
        for (const Couple& c : couples) {
            ++r;
            M.redoxtext(2, r, s) = QString::fromUtf8(c.n);
            M.redoxtext(3, r, s) = QString::fromUtf8(c.h);
            // Water goes to row 5 and the potential to row 4, so the rows do not follow the field
            // order of Couple.
            M.redoxtext(5, r, s) = QString::fromUtf8(c.w);
            M.redoxtext(4, r, s) = QString::fromUtf8(c.e0);
            // toFloat returns 0 for an empty text: the blank H+ of the manganese couple is stored
            // as the number 0, while its text stays blank.
            M.redoxnum(0, r, s) = QString::fromUtf8(c.e0).toFloat();
            M.redoxnum(1, r, s) = QString::fromUtf8(c.n).toFloat();
            M.redoxnum(2, r, s) = QString::fromUtf8(c.h).toFloat();
        }
        // Counted from the species, not the couples: two species give 1 step, one gives 0, and an
        // empty list stays at 0 instead of -1.
        M.nsteps(s) = std::max(0, j - 1);
        // Reset on each call, so a test with a solid must set its own value after put.
        M.firstsolid(s) = 0;
    }

    static void iron(int s, const char* note = "")
    {
        put(s, { "Fe+2", "Fe+3" }, { { "1", "0", "0", "0.771" } }, note);
        M.ph(s) = 1.5f;
        M.conc(s) = 0.01f;
        M.elementspecies(s) = 0;
    }
};

TEST_F(KeepRedoxSpecies, EachPlotTypeEndsItsBlockAsItShould)
{
    M.plottitle(3) = QStringLiteral("Iron");
    M.seriescount = 1;
    iron(1, "Fe in acid");
    const QStringList head {
        "Iron",
        "",
        "Fe in acid",
        "Lowest to highest oxidation state",
        "Fe+2",
        "Fe+3",
        "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.771",
    };
    struct Case {
        int code;
        const char* kind;
        QStringList tail;
    };
    // The Frost tail has no " " before the pH line, unlike the other two, and only the logarithmic
    // diagram lists the concentration.
    const Case cases[] = {
        { plottypes::DistributionE, "Redox distribution", { " ", "pH  = 1.5", " " } },
        { plottypes::LogConcE, "Redox Logarithmic Concentration Diagram",
            { " ", "pH  = 1.5", "Concentration  = 0.01", " " } },
        { plottypes::Frost, "Frost Oxidation State Diagram",
            { "pH  = 1.5", "Element is species 1", " " } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QStringList expected = head;
        // Slot 1 of head is an empty placeholder for the heading, the one line before the tail
        // that differs between the types.
        expected[1] = QString::fromUtf8(c.kind);
        expected << c.tail;
        EXPECT_EQ(keeplines(c.code), expected);
    }
}

TEST_F(KeepRedoxSpecies, SeveralSeriesGapsAndCounts)
{
    M.seriescount = 3;
    iron(1);
    // One species, no couple: no half-reaction line.
    put(2, { "Cu+2" }, {});
    // An empty H+ field leaves its place empty.
    put(3, { "Mn+2", "MnO2(s)" }, { { "2", "", "2", "1.23" } });
    // Counted from 0, so 1 is written as "species 2" at the end of the Frost record.
    M.elementspecies(3) = 1;
    const QStringList lines = keeplines(plottypes::LogConcE);
    EXPECT_EQ(lines[1], QStringLiteral("Redox Logarithmic Concentration Diagram, series 1"));
    EXPECT_EQ(lines.count(QStringLiteral("Redox Logarithmic Concentration Diagram, series 2")), 1);
    EXPECT_EQ(lines.count(QStringLiteral("Redox Logarithmic Concentration Diagram, series 3")), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("MnO2(s) + 2 e- +  H+ = Mn+2 + 2 H2O, Eo = 1.23")));
    // Series 2: heading, note, the literal, one species, " ", pH, conc, " ".
    const qsizetype two = lines.indexOf(QStringLiteral("Cu+2"));
    // indexOf gives -1 for a missing name, and two + 1 would then point at the title; stopping
    // here avoids a misleading comparison.
    ASSERT_GT(two, 0);
    EXPECT_EQ(lines[two + 1], QStringLiteral(" "));
    EXPECT_EQ(keeplines(plottypes::Frost).last(2),
        QStringList({ QStringLiteral("Element is species 2"), QStringLiteral(" ") }));
}

// Seven couples, eight species; a count beyond them reads no further rows.
TEST_F(KeepRedoxSpecies, AtMostEightSpecies)
{
    M.seriescount = 1;
    put(1, { "A", "B", "C", "D", "E", "F", "G", "H" },
        { { "1", "0", "0", "0.1" }, { "1", "0", "0", "0.2" }, { "1", "0", "0", "0.3" },
            { "1", "0", "0", "0.4" }, { "1", "0", "0", "0.5" }, { "1", "0", "0", "0.6" },
            { "1", "0", "0", "0.7" } });
    const int expected = 1 + 3 + 8 + 7 + 3; // title; heading, note, literal; species; couples; tail
    EXPECT_EQ(keeplines(plottypes::DistributionE).size(), expected);
    // 25 steps would mean 26 species, yet the record must keep its 22 lines.
    M.nsteps(1) = 25;
    EXPECT_EQ(keeplines(plottypes::DistributionE).size(), expected);
    M.answer = QStringLiteral("0.4");
    // Title, heading, note, E and pH, then one line for each of the eight species, with the step
    // count still at 25.
    EXPECT_EQ(keeplines(plottypes::SolveRedoxDistribution).size(), 5 + 8);
}

// Fe+3 + e- = Fe+2 at E = E° = 0.771 V: [Fe+3]/[Fe+2] = 10^0 = 1, half each.
TEST_F(KeepRedoxSpecies, SolveRedoxFractionsOfTheLastSeries)
{
    M.plottitle(3) = QStringLiteral("Iron");
    // The solve record takes its third line from here; the notes of both series are left empty.
    M.datanote(3) = QStringLiteral("iron couple");
    M.seriescount = 2;
    put(1, { "Cu", "Cu+" }, { { "1", "0", "0", "0.52" } });
    iron(2);
    // Replaces the 1.5 set by iron. The couple takes up no H+, so the pH changes its own line but
    // not the fractions.
    M.ph(2) = 2.0f;
    M.answer = QStringLiteral("0.771");
    const QStringList expected {
        "Iron",
        "Solve redox fractions",
        "iron couple",
        "E = 0.771",
        "pH = 2",
        "Fe+2 = 0.5",
        "Fe+3 = 0.5",
    };
    EXPECT_EQ(keeplines(plottypes::SolveRedoxDistribution), expected);

    // No chosen potential: the table is empty.
    M.answer.clear();
    EXPECT_EQ(keeplines(plottypes::SolveRedoxDistribution).mid(3),
        QStringList({ QStringLiteral("E = "), QStringLiteral("pH = 2"), QStringLiteral("Fe+2 = "),
            QStringLiteral("Fe+3 = ") }));
}

// A solid lowest state shows "solid"; the dissolved states share the rest.
TEST_F(KeepRedoxSpecies, SolveRedoxWithASolidFirstSpecies)
{
    M.seriescount = 1;
    put(1, { "Fe(s)", "Fe+2", "Fe+3" }, { { "2", "0", "0", "-0.44" }, { "1", "0", "0", "0.771" } });
    // Marks the first species as the solid. At 0.771 V the second couple gives [Fe+3]/[Fe+2] = 1,
    // so the two dissolved states get 0.5 each, with the solid left out of the sum.
    M.firstsolid(1) = 1;
    M.answer = QStringLiteral("0.771");
    EXPECT_EQ(keeplines(plottypes::SolveRedoxDistribution).mid(5),
        QStringList({ QStringLiteral("Fe(s) = solid"), QStringLiteral("Fe+2 = 0.5"),
            QStringLiteral("Fe+3 = 0.5") }));
}

} // namespace
