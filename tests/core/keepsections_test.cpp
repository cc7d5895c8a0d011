// The acid-base, metal-ligand, Solve ligand/delta and activity records
// against golden files written by hand (tests/core/golden), one data set per
// family and a table of the plot types that write it.
#include "common/testsupport.h"

#include "core/basesaturation.h"
#include "core/keep/keep.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <QFile>

#include <cmath>

namespace {

QStringList golden(const char* name)
{
    QFile f(QStringLiteral(VEMRA_TEST_SOURCE_DIR "/core/golden/") + QString::fromUtf8(name));
    if (!f.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no golden file %1)").arg(QString::fromUtf8(name)) };
    QString text = QString::fromUtf8(f.readAll());
    text.chop(1); // the newline after the last line
    return text.split(u'\n');
}

// Series 1: acetic acid in K form titrated with a strong base; series 2:
// phosphoric acid in log form with a blank-free three steps, Davies on at
// I = 0.1, titrated with "strong acid" (titrantkind 0).
void acids()
{
    M.plottitle(0) = QStringLiteral("Acetic and phosphoric acids");
    M.seriescount = 2;
    M.editseries = 1;
    M.xinml = 1;
    M.katext(0, 1) = QStringLiteral("0.1 M acetic acid");
    M.conc(1) = 0.1f;
    M.titrantconc(1) = 0.1f;
    M.titrantkind(1) = 1;
    M.nsteps(1) = 1;
    M.kalog(1) = 0;
    M.ka(1, 1) = 1.75e-5f;
    M.kw(1) = 1e-14;
    M.protonatedcharge(1) = 0;
    M.spectatorcharge(1) = 1;
    M.volume0(1) = 25.0f;
    M.activity(1) = 0;

    M.katext(0, 2) = QStringLiteral("Phosphoric acid");
    M.conc(2) = 0.05f;
    M.titrantconc(2) = 0.1f;
    M.titrantkind(2) = 0;
    M.nsteps(2) = 3;
    M.kalog(2) = 1;
    M.ka(1, 2) = 1e-2f;
    M.ka(2, 2) = 1e-7f;
    M.ka(3, 2) = 1e-12f;
    M.kw(2) = 1e-14;
    M.protonatedcharge(2) = 0;
    M.spectatorcharge(2) = 0;
    M.volume0(2) = 10.0f;
    M.activity(2) = 1;
    M.ionicstrength(2) = 0.1f;
    M.answer = QStringLiteral("4.5678");
}

// A weak monoprotic acid at pH = pKa, every number exact in binary:
// Ka = h = 2^-10, CA = 1/8, so a0 = a1 = 1/2, D = 2, half a proton lost.
void halfneutralised()
{
    M.seriescount = 1;
    M.editseries = 1;
    M.datanote(0) = QStringLiteral("Half neutralised");
    M.nsteps(1) = 1;
    M.kalog(1) = 0;
    M.ka(1, 1) = 0.0009765625f;
    M.kw(1) = 1e-14;
    M.hchosen(1) = 0.0009765625;
    M.conc(1) = 0.125f;
    M.protonatedcharge(1) = 0;
    M.spectatorcharge(1) = 0;
    M.activity(1) = 0;
    M.answer = QStringLiteral("3.0103"); // 10 log10 2
}

// Copper with ammonia: two formation steps in log form, an ammonium buffer
// typed with Log Kf1 and Log Kf3 (Kf2 left blank), Davies on at I = 0.1.
void copper(bool corrections)
{
    M.plottitle(1) = QStringLiteral("Copper ammine");
    M.seriescount = 1;
    M.editseries = 1;
    M.kftext(0, 1) = QStringLiteral("Cu and NH3");
    M.metalconc(1) = 0.001f;
    M.ligandconc(1) = 0.1f;
    M.nsteps(1) = 2;
    M.kflog(1) = 1;
    M.kf(1, 1) = 1e4;
    M.kf(2, 1) = 1e3;
    M.metalcharge(1) = 2;
    M.ligandcharge(1) = 0;
    M.activity(1) = corrections ? 1 : 0;
    M.ionicstrength(1) = 0.1f;
    M.sidefactor(1) = 1.5;
    M.buffertext(0, 1) = QStringLiteral("ammonium buffer");
    M.buffertext(1, 1) = QStringLiteral("0.1");
    M.buffertext(2, 1) = QStringLiteral("0.05");
    M.buffertext(3, 1) = QStringLiteral("9.25");
    M.buffertext(4, 1) = QStringLiteral("2");
    M.buffertext(6, 1) = QStringLiteral("1.5");
    M.buffertext(11, 1) = QStringLiteral("0");
    M.hchosen(1) = 1e-9;
    M.katext(0, 1) = QStringLiteral("ammonia");
    M.ka(1, 1) = 1e-9f;
    M.ka(2, 1) = 0.0f; // no such step: no line, and step 3 keeps its number
    M.ka(3, 1) = 1e-3f;
    M.alphan(1) = 0.25f;
}

// Kf1 = 1e3, Kf2 = 1e2 at [L] = 0.01 held in single precision:
// F = 1 + 10 + 10 (to single rounding), d = 1/21, 10/21, 10/21, n-bar = 30/21.
void twosteps(int s)
{
    M.kftext(0, s) = QStringLiteral("Two steps");
    M.nsteps(s) = 2;
    M.kf(1, s) = 1e3;
    M.kf(2, s) = 1e2;
    M.metalconc(s) = 1.0f;
    M.lchosen(s) = 0.01f;
    M.alphan(s) = 1.0f;
    M.sidefactor(s) = 1.0;
    M.activity(s) = 0;
}

void solvedelta()
{
    M.seriescount = 1;
    M.editseries = 1;
    M.datanote(1) = QStringLiteral("Two steps");
    twosteps(1);
    M.answer = QStringLiteral("2");
}

// Series 2: one step Kf = 100 at [L] = 0.5: d0 = 1/51, d1 = 50/51, with
// corrections on (all charges 0, so every coefficient cancels) and no
// deprotonated ligand fraction.
void solveligand()
{
    M.seriescount = 2;
    M.editseries = 1;
    twosteps(1);
    M.kftext(0, 2) = QStringLiteral("One step, with corrections");
    M.nsteps(2) = 1;
    M.kf(1, 2) = 100.0;
    M.metalconc(2) = 0.25f;
    M.lchosen(2) = 0.5f;
    M.alphan(2) = 0.0f;
    M.sidefactor(2) = 1.0;
    M.metalcharge(2) = 0;
    M.ligandcharge(2) = 0;
    M.activity(2) = 1;
    M.ionicstrength(2) = 0.1f;
    M.answer = QStringLiteral("2");
}

void activity()
{
    M.plottitle(2) = QStringLiteral("Master title");
    M.seriescount = 3;
    M.editseries = 2;
    M.activity(2) = 0; // the record computes the coefficients all the same
    M.ionicstrength(2) = 0.1f;
    M.ionicstrength(1) = 0.5f;
}

} // namespace

class KeepSections : public ModelTest { };

TEST_F(KeepSections, EachCodeWritesItsGoldenRecord)
{
    using namespace plottypes;
    struct Case {
        int code;
        void (*setup)();
        const char* file;
    };
    const Case cases[] = {
        { DistributionKa, acids, "keep-acidbase-distribution.txt" },
        { LogConcKa, acids, "keep-acidbase-logconc.txt" },
        { TitrateAcid, acids, "keep-acidbase-titration.txt" },
        { TitrateDistributionAcid, acids, "keep-acidbase-titration.txt" },
        // The stacked types list the fifteen titrations of series 1 they draw.
        { StackedTitrationPh, acids, "keep-acidbase-stacked.txt" },
        { TitrateLogConcAcid, acids, "keep-acidbase-titration.txt" },
        { SolvePhDistribution, acids, "keep-acidbase-solveph.txt" },
        { SolvePhLogConc, acids, "keep-acidbase-solveph.txt" },
        { SolveAlphaDistribution, halfneutralised, "keep-acidbase-solvealpha.txt" },
        { SolveAlphaLogConc, halfneutralised, "keep-acidbase-solvealpha.txt" },
        { DistributionKf, [] { copper(false); }, "keep-metalligand-distribution.txt" },
        { LogConcKf, [] { copper(true); }, "keep-metalligand-logconc.txt" },
        { TitrateKf, [] { copper(true); }, "keep-metalligand-titration.txt" },
        { TitrateDistributionLigand, [] { copper(true); }, "keep-metalligand-titration.txt" },
        { StackedTitrationKf, [] { copper(true); }, "keep-metalligand-stacked.txt" },
        { SolveLigandDistribution, solveligand, "keep-solveligand.txt" },
        { SolveLigandLogConc, solveligand, "keep-solveligand.txt" },
        { SolveDeltaDistribution, solvedelta, "keep-solvedelta.txt" },
        { SolveDeltaLogConc, solvedelta, "keep-solvedelta.txt" },
        { ActivityRecord, activity, "keep-activity.txt" },
    };
    for (const Case& c : cases) {
        resetmodel();
        c.setup();
        M.plottype = c.code;
        EXPECT_EQ(keeplines(c.code), golden(c.file)) << c.code << " " << c.file;
    }
}

TEST_F(KeepSections, NoChosenHydrogenIonGivesADefinedText)
{
    // [H+] = 0 (never chosen) or not a number: no fractions at a made-up
    // limit, no -log of 0 written as pH 0.
    for (const double h : { 0.0, -1e-7, std::nan("") }) {
        resetmodel();
        halfneutralised();
        M.hchosen(1) = h;
        const QStringList alpha = keeplines(plottypes::SolveAlphaDistribution);
        EXPECT_EQ(alpha.mid(8), (QStringList { " ", "No valid [H+]", " " })) << h;

        resetmodel();
        copper(false);
        M.hchosen(1) = h;
        const QStringList titration = keeplines(plottypes::TitrateKf);
        EXPECT_TRUE(titration.contains(QStringLiteral("Buffer -log[H+] = No valid [H+]"))) << h;
        EXPECT_FALSE(titration.join(u'|').contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }
}

TEST_F(KeepSections, SolvePhWithOneSeriesAndNoAnswer)
{
    // A Solve that found no pH is written as the plot shows it, never as an
    // answer of 0.000; the answer line is the last, with no closing " ".
    struct Case {
        int activity;
        const char* answer;
        const char* line;
    };
    const Case cases[] = {
        { 0, " No answer found.", "Found pH = No answer found." },
        { 1, " No answer found.", "Found -log[H+] = No answer found." },
        { 0, "", "Found pH = No answer found." }, // no Solve has run
        { 0, "4.568", "Found pH = 4.568" },
        { 0, "0", "Found pH = 0.000" }, // a found pH of 0 is an answer
    };
    for (const Case& c : cases) {
        resetmodel();
        acids();
        M.seriescount = 1;
        M.activity(1) = c.activity;
        M.answer = QString::fromUtf8(c.answer);
        const QStringList lines = keeplines(plottypes::SolvePhLogConc);
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[2], "Acid ");
        EXPECT_EQ(lines.last(), QString::fromUtf8(c.line)) << c.answer;
    }
}

TEST_F(KeepSections, SolveDeltaWritesSeriesOneAndDaviesBeforeTheCharges)
{
    solvedelta();
    M.seriescount = 2; // a second series is not written
    twosteps(2);
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    M.metalcharge(1) = 2;
    M.ligandcharge(1) = -1;
    M.editseries = 1;
    const QStringList lines = keeplines(plottypes::SolveDeltaLogConc);
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines.mid(3, 8),
        (QStringList { "Chosen ionic strength = 0.1", "f1 = 0.7806762", "f2 = 0.37143576",
            "f3 = 0.10770562", "f4 = 0.019034212", "f5 = 0.0020500917", "Metal charge = 2",
            "Ligand charge = -1" }));
    EXPECT_TRUE(lines.contains(QStringLiteral("Chosen \u2212log[L] = 2")));
    EXPECT_EQ(lines.count(QStringLiteral(" ")), 1);
}

TEST_F(KeepSections, ActivityRecordKeepsTheUsersPlotTypeAndSaysKwWithoutCorrections)
{
    activity();
    M.plottype = plottypes::LogConcKf;
    M.ionicstrength(2) = 0.0f;
    const QStringList lines = keeplines(plottypes::ActivityRecord);
    EXPECT_EQ(M.plottype, plottypes::LogConcKf);
    EXPECT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.last(), "Kw = 1e-14"); // all coefficients 1
}

TEST_F(KeepSections, BaseSaturationWritesSevenLines)
{
    // The worked peat-soil example: K1 = 10^6.5, K2 = 10^0.98, K3 = 10^4.62,
    // S0 = 0.5 give HX 0.417, AlX3 0.083 and [Ca+2] = 10^5.079 [H+]^2, stored
    // as the base-saturation dialog stores its results.
    M.seriescount = 4; // no series is written
    const auto store = [](float s0) {
        M.basesat(0) = s0;
        M.basesatk(1) = float(std::pow(10.0, 6.5));
        M.basesatk(2) = float(std::pow(10.0, 0.98));
        M.basesatk(3) = float(std::pow(10.0, 4.62));
        const basesaturation::Result r
            = basesaturation::solve(s0, M.basesatk(1), M.basesatk(2), M.basesatk(3), true);
        M.basesat(1) = r.hx;
        M.basesat(2) = r.alx3;
        M.basesat(3) = r.c;
    };
    store(0.5f);
    EXPECT_EQ(keeplines(plottypes::BaseSaturationRecord),
        (QStringList { "Base saturation = 0.5", "log KAl  = 6.500", "log KAl/Ca = 0.980",
            "log KH/Ca = 4.620", "HX = 0.417", "AlX3 = 0.083", "[Ca+2] = 10^+5.079 [H+]2" }));

    // No calcium on the exchanger: no exponent, and the record says why
    // instead of writing 10^+0.000.
    store(0.0f);
    const QStringList lines = keeplines(plottypes::BaseSaturationRecord);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Base saturation = 0");
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("[Ca+2] = 10^c [H+]2: none, no CaX2")))
        << lines[6].toStdString();

    // A constant of 0 has the logarithm 0.
    M.basesatk(2) = 0.0f;
    EXPECT_EQ(keeplines(plottypes::BaseSaturationRecord)[2], "log KAl/Ca = 0.000");
}
