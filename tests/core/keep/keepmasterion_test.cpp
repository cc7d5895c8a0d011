// The master-ion family's keep sections (distribution, log concentration,
// Solve master ion, Solve species), against lines written by hand.
#include "common/testsupport.h"

#include "core/keep/keep.h"
#include "core/keep/keepmasterlines.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <cmath>

namespace {

// One species row as the master-ion dialog stores it: the typed texts and,
// for the species table, the numbers its process derives (K, a, b).
struct Species {
    const char* number;
    const char* name;
    const char* k; // as typed: log K or K
    const char* a; // exponent of the master ion
    const char* b; // exponent of the second component
};

class KeepMasterIon : public ModelTest {
protected:
    static void put(int s, const char* master, std::initializer_list<Species> rows, int klog = 1,
        const char* note = "")
    {
        M.mastername(s) = QString::fromUtf8(master);
        M.klog(s) = klog;
        M.mastertext(0, 0, s) = QString::fromUtf8(note);
        int u = 0;
        for (const Species& r : rows) {
            M.mastertext(1, u, s) = QString::fromUtf8(r.number);
            M.mastertext(2, u, s) = QString::fromUtf8(r.name);
            M.mastertext(3, u, s) = QString::fromUtf8(r.k);
            M.mastertext(4, u, s) = QString::fromUtf8(r.a);
            M.mastertext(5, u, s) = QString::fromUtf8(r.b);
            const double k = std::atof(r.k);
            M.masternum(1, u, s) = float(klog == 1 ? std::pow(10.0, k) : k);
            M.masternum(2, u, s) = float(std::atof(r.a));
            M.masternum(3, u, s) = float(std::atof(r.b));
            ++u;
        }
        M.nsteps(s) = u - 1;
    }

    // Silver chloride: Ag+ = Ks/[Cl-], AgCl(aq) = Ks beta1, AgCl2- = Ks beta2 [Cl-].
    static void silverchloride(int s)
    {
        put(s, "Cl-",
            { { "1", "Ag+", "-9.7", "-1", "" }, { "1", "AgCl", "-6.4", "0", "" },
                { "1", "AgCl2-", "-4.4", "1", "" } });
    }
};

TEST_F(KeepMasterIon, BareNameCutsAtTheFirstPlusElseMinusElseBlank)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Cl-", "Cl" },
        { "OH-", "OH" },
        { "Ca+2", "Ca" },
        { "CO3-2", "CO3" },
        { "NH3", "NH3" },
        { "A-B+", "A-B" }, // a "+" anywhere wins over an earlier "-"
        { "+2", "" },
        { "-", "" },
        { "N H3", "N" },
        { "   ", "" },
        { "", "" },
    };
    for (const auto& [name, bare] : cases)
        EXPECT_EQ(keepbarename(QString::fromUtf8(name)), QString::fromUtf8(bare)) << name;
}

TEST_F(KeepMasterIon, DistributionWorkedExample)
{
    M.plottitle(2) = QStringLiteral("Silver");
    put(1, "Cl-", { { "1", "Ag+", "-9.7", "-1", "" } });
    const QStringList expected {
        "Silver",
        "Distribution diagram vs pCl",
        "",
        "number in distribution: 1",
        "[Ag+] = 10^-9.7 x [Cl-]^-1",
        "",
    };
    EXPECT_EQ(keeplines(plottypes::DistributionMaster), expected);
}

TEST_F(KeepMasterIon, DistributionSeriesMixHeadingsComponentAndEmptyRows)
{
    M.seriescount = 2;
    // Series 1: K typed plainly, activity corrections on, a second component.
    put(1, "Ca+2", { { "1", "CaCO3", "1585", "1", "1" } }, 0, "calcite");
    M.activity(1) = 1;
    M.othername(1) = QStringLiteral("CO3-2");
    M.otherconc(1) = 0.001f;
    // Series 2: nothing typed but a concentration and an exponent of a
    // component without a name, which are not written.
    put(2, "", { { "", "", "", "", "3" } });
    M.otherconc(2) = 0.5f;
    const QStringList expected {
        "",
        "Distribution diagram vs -log[Ca], series 1",
        "calcite",
        "[CO3-2] = 0.001",
        "number in distribution: 1",
        "[CaCO3] = 1585 x [Ca+2]^1 x [CO3-2]^1",
        "",
        "Distribution diagram vs pX, series 2",
        "",
        "number in distribution: ",
        "[] = 10^ x []^",
        "",
    };
    EXPECT_EQ(keeplines(plottypes::DistributionMaster), expected);
}

TEST_F(KeepMasterIon, LogConcentrationHeadingsAndEquations)
{
    M.seriescount = 2;
    silverchloride(1);
    silverchloride(2);
    M.activity(2) = 1;
    const QStringList expected {
        "",
        "Logarithmic concentration vs pCl, series 1",
        "",
        "[Ag+] = 10^-9.7 x [Cl-]^-1",
        "[AgCl] = 10^-6.4 x [Cl-]^0",
        "[AgCl2-] = 10^-4.4 x [Cl-]^1",
        "",
        "Logarithmic concentration vs -log[Cl], series 2",
        "",
        "[Ag+] = 10^-9.7 x [Cl-]^-1",
        "[AgCl] = 10^-6.4 x [Cl-]^0",
        "[AgCl2-] = 10^-4.4 x [Cl-]^1",
        "",
    };
    EXPECT_EQ(keeplines(plottypes::LogConcMaster), expected);
}

// Rows come from nsteps alone, whatever the rows above hold; a count beyond
// the dialog's ten rows is held to them instead of reading past the table.
TEST_F(KeepMasterIon, LineCountsFollowTheRowsAndTheComponent)
{
    struct Case {
        int nsteps, seriescount;
        bool other;
        int rows; // species rows written per series
    };
    const Case cases[] = {
        { 0, 1, false, 1 },
        { 2, 1, true, 3 },
        { 9, 3, true, 10 },
        { 14, 2, false, 10 },
        { -3, 1, false, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nsteps);
        M.seriescount = c.seriescount;
        M.editseries = 1;
        for (int s = 1; s <= c.seriescount; ++s) {
            silverchloride(s);
            M.nsteps(s) = c.nsteps;
            M.othername(s) = c.other ? QStringLiteral("NH3") : QString();
        }
        const int other = c.other ? 1 : 0;
        // Log concentration: the title, then per series heading, note, the
        // component, the rows and the empty line.
        EXPECT_EQ(
            keeplines(plottypes::LogConcMaster).size(), 1 + c.seriescount * (3 + other + c.rows));
        // Distribution: a "number in distribution" line before every row.
        EXPECT_EQ(keeplines(plottypes::DistributionMaster).size(),
            1 + c.seriescount * (3 + other + 2 * c.rows));
        // Solve master ion: title, heading, note, component, rows, answer, empty.
        EXPECT_EQ(keeplines(plottypes::SolveMasterDistribution).size(), 3 + other + c.rows + 2);
        // Solve species: the same head, an empty line, the chosen value, one
        // table line per row and the master ion's.
        M.answer = QStringLiteral("3");
        EXPECT_EQ(keeplines(plottypes::SolveSpeciesLogConc).size(),
            3 + other + c.rows + 1 + 1 + c.rows + 1);
    }
}

TEST_F(KeepMasterIon, SolveMasterIonRecord)
{
    M.plottitle(2) = QStringLiteral("Silver chloride");
    M.datanote(2) = QStringLiteral("AgCl in 0.01 M chloride");
    silverchloride(1);
    M.answer = QStringLiteral("2.000");
    const QStringList expected {
        "Silver chloride",
        "Solve master ion, Cl-",
        "AgCl in 0.01 M chloride",
        "[Ag+] = 10^-9.7 x [Cl-]^-1",
        "[AgCl] = 10^-6.4 x [Cl-]^0",
        "[AgCl2-] = 10^-4.4 x [Cl-]^1",
        "Found pCl = 2.000",
        "",
    };
    EXPECT_EQ(keeplines(plottypes::SolveMasterDistribution), expected);
}

TEST_F(KeepMasterIon, SolveMasterIonAnswerLine)
{
    silverchloride(1);
    const std::pair<const char*, const char*> cases[] = {
        { "2.000", "Found pCl = 2.000" },
        { "1.8919998", "Found pCl = 1.892" },
        // A Solve that found nothing says so, as the plot does; so does a
        // record kept before any Solve ran.
        { " No answer found.", "Found pCl = No answer found." },
        { "", "Found pCl = No answer found." },
        { "-0.0004", "Found pCl = 0.000" }, // never "-0.000"
        { "-1.25", "Found pCl = -1.250" },
        { "7", "Found pCl = 7.000" },
    };
    for (const auto& [answer, line] : cases) {
        M.answer = QString::fromUtf8(answer);
        const QStringList lines = keeplines(plottypes::SolveMasterDistribution);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[lines.size() - 2], QString::fromUtf8(line)) << answer;
        EXPECT_EQ(lines.last(), QString());
    }
    // Without a name the answer reads "Found p = ".
    M.mastername(1).clear();
    M.answer = QStringLiteral("3");
    EXPECT_EQ(
        keeplines(plottypes::SolveMasterDistribution)[1], QStringLiteral("Solve master ion, "));
    EXPECT_EQ(keeplines(plottypes::SolveMasterDistribution)[6], QStringLiteral("Found p = 3.000"));
}

// The species table at pCl 2, worked by hand:
//   [Ag+] = 10^-9.7 / 10^-2 = 10^-7.7 = 1.99526e-8
//   [AgCl] = 10^-6.4 = 3.98107e-7
//   [AgCl2-] = 10^-4.4 x 10^-2 = 10^-6.4 = 3.98107e-7
//   [Cl-] = 10^-2 = 0.01
TEST_F(KeepMasterIon, SolveSpeciesWritesTheTableAtTheChosenPx)
{
    M.plottitle(2) = QStringLiteral("Silver chloride");
    M.datanote(2) = QStringLiteral("AgCl");
    M.seriescount = 2;
    M.editseries = 1;
    // Series 1 is not the one written: the table shows the last series.
    put(1, "Cl-", { { "1", "Ag(NH3)2+", "-2", "-1", "" } });
    silverchloride(2);
    M.answer = QStringLiteral("2");
    const QStringList expected {
        "Silver chloride",
        "Solve species concentrations",
        "AgCl",
        "[Ag+] = 10^-9.7 x [Cl-]^-1",
        "[AgCl] = 10^-6.4 x [Cl-]^0",
        "[AgCl2-] = 10^-4.4 x [Cl-]^1",
        "",
        "Chosen pCl = 2",
        "[Ag+] = 1.99526e-8",
        "[AgCl] = 3.98107e-7",
        "[AgCl2-] = 3.98107e-7",
        "[Cl-] = 0.01",
    };
    EXPECT_EQ(keeplines(plottypes::SolveSpeciesLogConc), expected);

    // With activity corrections the caption reads -log[Cl].
    M.activity(1) = 1;
    EXPECT_EQ(keeplines(plottypes::SolveSpeciesLogConc)[7], QStringLiteral("Chosen -log[Cl] = 2"));
}

TEST_F(KeepMasterIon, SolveSpeciesWithoutAChosenValueWritesEmptyValues)
{
    silverchloride(1);
    M.othername(1) = QStringLiteral("NH3");
    M.otherconc(1) = 0.0f;
    M.answer.clear();
    const QStringList lines = keeplines(plottypes::SolveSpeciesLogConc);
    const QStringList tail { "",
        "Chosen pCl = ", "[Ag+] = ", "[AgCl] = ", "[AgCl2-] = ", "[Cl-] = " };
    ASSERT_GE(lines.size(), tail.size());
    EXPECT_EQ(lines.mid(lines.size() - tail.size()), tail);
    EXPECT_EQ(lines[3], QStringLiteral("[NH3] = 0"));
}

// Ten species rows: the master ion takes the eleventh and last row.
TEST_F(KeepMasterIon, SolveSpeciesTenRowsPutTheMasterIonLast)
{
    put(1, "Cl-", {});
    for (int u = 0; u <= 9; ++u) {
        M.mastertext(2, u, 1) = QStringLiteral("S%1").arg(u);
        M.masternum(1, u, 1) = 1.0f;
        M.masternum(2, u, 1) = 0.0f;
    }
    M.nsteps(1) = 9;
    M.answer = QStringLiteral("3");
    const QStringList lines = keeplines(plottypes::SolveSpeciesLogConc);
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("[S9] = 1"));
    EXPECT_EQ(lines.last(), QStringLiteral("[Cl-] = 0.001"));
}

} // namespace

// nsteps is shared by every dialog (up to 9, or whatever a stale series
// holds): no section reads past the tables it indexes, in any series.
TEST_F(KeepMasterIon, NoSectionReadsPastItsTables)
{
    const int codes[] = { 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40 };
    for (int steps : { -1, 7, 9, 10, 100 }) {
        M.seriescount = maxseries;
        M.editseries = maxseries;
        M.answer = QStringLiteral("2");
        M.cvplot = 2;
        for (int s = 0; s <= maxseries; ++s) {
            M.nsteps(s) = steps;
            M.noxidant(s) = steps;
            M.elementspecies(s) = steps;
        }
        for (int code : codes)
            EXPECT_NO_THROW(keeplines(code)) << code << " with " << steps << " steps";
    }
}
