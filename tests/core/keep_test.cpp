// The keep record's writer: number texts, the shared blocks, the frame, the
// dispatch and the file name, against lines worked out by hand.
#include "common/testsupport.h"

#include "core/keep/keep.h"
#include "core/keep/keepblocks.h"
#include "core/keep/keepframe.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <cmath>
#include <limits>

class Keep : public ModelTest { };

TEST(KeepText, NumbersAsTheRecordWritesThem)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        QString got;
        const char* want;
    };
    const Case cases[] = {
        { keepint(-3), "-3" },
        { keepint(0), "0" },
        { keepsingle(0.1f), "0.1" }, // the single's own shortest text, not 0.100000001
        { keepsingle(7.0f), "7" },
        { keepsingle(-0.0f), "0" },
        { keepsingle(std::nanf("")), "NaN" },
        { keepsingle(inf), "INF" },
        { keepsingle(-inf), "-INF" },
        { keepdouble(1e-14), "1e-14" },
        { keepdouble(0.1), "0.1" },
        { keepdouble(double(0.1f)), "0.10000000149011612" },
        { keepdouble(-0.0), "0" },
        { keepdouble(std::nan("")), "NaN" },
        { keeppattern(7, "-0.000"), "7.000" },
        { keeppattern(-1.25, "-0.000"), "-1.250" },
        { keeppattern(2.5, "+0.000"), "+2.500" },
        { keeppattern(-0.4, "+0.000"), "-0.400" },
        { keeppattern(0.25, "0.000"), "0.250" },
        { keeppattern(-0.0004, "-0.000"), "0.000" }, // rounds to zero: no minus
        { keeppattern(0.0005, "0.000"), "0.001" },
        { keeppattern(std::nan(""), "-0.000"), "NaN" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.want));

    EXPECT_EQ(keepvalue(QStringLiteral("7.21")), 7.21);
    EXPECT_EQ(keepvalue(QStringLiteral(" 4.5 units")), 4.5);
    EXPECT_EQ(keepvalue(QStringLiteral(" No answer found.")), 0.0);
    EXPECT_EQ(keepvalue(QString()), 0.0);
}

TEST(KeepText, BytesAreUtf8WithCrLfAndNoByteOrderMark)
{
    const QByteArray bytes = keepbytes({ QStringLiteral("Chosen \u2212log[L] = 2"), QString() });
    EXPECT_EQ(bytes, QByteArray("Chosen \xE2\x88\x92log[L] = 2\r\n\r\n"));
    EXPECT_TRUE(keepbytes({}).isEmpty());
}

// ---- The shared blocks ----

TEST_F(Keep, KaBlockInBothFormsAndWithoutSteps)
{
    // Acetic acid: Ka = 10^-4.76, Kw = 1e-14; a triprotic with a blank step.
    M.nsteps(1) = 1;
    M.ka(1, 1) = 1.7378008e-05f;
    M.kw(1) = 1e-14;
    M.kalog(1) = 0;
    QStringList lines;
    keepka(lines, 1);
    EXPECT_EQ(lines, (QStringList { "Ka1 = 1.7378008e-5", "Kw = 1e-14" }));

    M.nsteps(2) = 3;
    M.ka(1, 2) = 1e-2f;
    M.ka(2, 2) = 0.0f; // blank between filled steps: listed as 0
    M.ka(3, 2) = 1e-12f;
    M.kw(2) = 1e-14;
    M.kalog(2) = 1;
    lines.clear();
    keepka(lines, 2);
    EXPECT_EQ(
        lines, (QStringList { "Log Ka1 = -2", "Log Ka2 = 0", "Log Ka3 = -12", "Log Kw = -14" }));

    for (const int form : { 0, 1, 2 }) {
        M.nsteps(3) = 0;
        M.kalog(3) = form;
        M.kw(3) = 0.0;
        lines.clear();
        keepka(lines, 3);
        EXPECT_EQ(lines, (QStringList { "No valid Ka", form == 1 ? "Log Kw = 0" : "Kw = 0" }))
            << form;
    }
}

TEST_F(Keep, BlocksStayInsideTheirTablesWhateverTheSharedCountSays)
{
    // nsteps is shared with dialogs that store up to 9 rows; the constant
    // tables hold six steps. Line counts: Ka steps + 1, Kf steps, Davies 6.
    struct Case {
        int nsteps, ka, kf;
    };
    for (const Case c : { Case { 0, 2, 1 }, Case { 3, 4, 3 }, Case { 6, 7, 6 }, Case { 9, 7, 6 },
             Case { -2, 2, 1 } }) {
        M.nsteps(4) = c.nsteps;
        QStringList ka, kf, davies;
        ASSERT_NO_THROW(keepka(ka, 4));
        ASSERT_NO_THROW(keepkf(kf, 4));
        keepdavies(davies, 4);
        EXPECT_EQ(ka.size(), c.ka) << c.nsteps;
        EXPECT_EQ(kf.size(), c.kf) << c.nsteps;
        EXPECT_EQ(davies.size(), 6) << c.nsteps;
    }
}

TEST_F(Keep, KfBlockDoubleAsKSingleAsLog)
{
    M.nsteps(1) = 2;
    M.kf(1, 1) = 1.2589254117941673e5; // 10^5.1 held in double
    M.kf(2, 1) = 0.0;
    M.kflog(1) = 0;
    QStringList lines;
    keepkf(lines, 1);
    EXPECT_EQ(lines, (QStringList { "Kf1 = 125892.54117941673", "Kf2 = 0" }));
    M.kflog(1) = 1;
    lines.clear();
    keepkf(lines, 1);
    EXPECT_EQ(lines, (QStringList { "Log Kf1 = 5.1", "Log Kf2 = 0" }));
    M.nsteps(1) = 0;
    lines.clear();
    keepkf(lines, 1);
    EXPECT_EQ(lines, (QStringList { "No valid Kf" }));
}

TEST_F(Keep, EachDaviesBlockShowsItsOwnSeriesCoefficients)
{
    // Series 1 at I = 0.1 and series 2 at I = 0: the table computed last
    // (series 2, all 1) must not stand under series 1's ionic strength.
    // Davies: log f_z = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I).
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    M.activity(2) = 1;
    M.ionicstrength(2) = 0.0f;
    QStringList lines;
    keepdavies(lines, 2);
    keepdavies(lines, 1);
    EXPECT_EQ(lines,
        (QStringList { "Chosen ionic strength = 0", "f1 = 1", "f2 = 1", "f3 = 1", "f4 = 1",
            "f5 = 1", "Chosen ionic strength = 0.1", "f1 = 0.7806762", "f2 = 0.37143576",
            "f3 = 0.10770562", "f4 = 0.019034212", "f5 = 0.0020500917" }));
}

// ---- Frame, dispatch, file name ----

TEST_F(Keep, CountsBeyondTheTablesNeverLeaveThem)
{
    // Shared counts as other dialogs or a hostile state may leave them: more
    // series than the tables hold, nine rows in a six-step table, an edited
    // series outside the range, corrections on with huge charges.
    M.seriescount = 99;
    M.editseries = 50;
    for (int s = 0; s <= maxseries; ++s) {
        M.nsteps(s) = 9;
        M.activity(s) = 1;
        M.protonatedcharge(s) = 40;
        M.metalcharge(s) = -30;
        M.hchosen(s) = 1e-7;
        M.lchosen(s) = 1e-3f;
    }
    for (int code = 0; code <= 60; ++code)
        EXPECT_NO_THROW(keeplines(code)) << code;
    M.editseries = -3;
    for (int code = 0; code <= 60; ++code)
        EXPECT_NO_THROW(keeplines(code)) << code;
}

TEST_F(Keep, CodesWithoutASectionWriteNothing)
{
    for (const int code : { 0, 20, 41, 54, 60, -1, 1000 })
        EXPECT_TRUE(keeplines(code).isEmpty()) << code;
}

TEST_F(Keep, HeadingCarriesTheSeriesNumberOnlyWithSeveralSeries)
{
    M.seriescount = 1;
    EXPECT_EQ(keepheading("Acid Base Titration", 1), "Acid Base Titration");
    M.seriescount = 3;
    EXPECT_EQ(keepheading("Acid Base Titration", 3), "Acid Base Titration, series 3");
    M.seriescount = 0;
    EXPECT_EQ(keepseriescount(), 1);
    M.seriescount = 99;
    EXPECT_EQ(keepseriescount(), maxseries);
}

TEST_F(Keep, DefaultNameFollowsThePlotTypesOwnFamilyNote)
{
    M.datanote(0) = QStringLiteral("Acetic acid");
    M.datanote(1) = QStringLiteral("Cu and NH3");
    M.datanote(2) = QStringLiteral("Master");
    M.datanote(3) = QStringLiteral("Fe titrated with Ce");
    M.datanote(4) = QStringLiteral("Ag+ with I-");
    struct Case {
        int plottype;
        const char* want;
    };
    const Case cases[] = {
        { plottypes::TitrateLogConcAcid, "Acetic acid_keep.txt" },
        { plottypes::DistributionKa, "Acetic acid_keep.txt" },
        { plottypes::SolveDeltaLogConc, "Cu and NH3_keep.txt" },
        { plottypes::DistributionMaster, "Master_keep.txt" },
        { plottypes::TitrateKs, "Ag+ with I-_keep.txt" }, // the solubility note, not slot 2
        { plottypes::StackedTitrationKs, "Ag+ with I-_keep.txt" },
        { plottypes::StackedTitrationE, "Fe titrated with Ce_keep.txt" }, // not slot 4
        { plottypes::Pourbaix, "Fe titrated with Ce_keep.txt" },
        { plottypes::None, "Vemra_keep.txt" },
        { 45, "Vemra_keep.txt" },
    };
    for (const Case& c : cases) {
        M.plottype = c.plottype;
        EXPECT_EQ(keepdefaultname(), QString::fromUtf8(c.want)) << c.plottype;
    }

    M.plottype = plottypes::TitrateLogConcAcid;
    M.datanote(0).clear();
    EXPECT_EQ(keepdefaultname(), "Vemra_keep.txt"); // even with the metal-ligand note set
    M.datanote(0) = QStringLiteral(":0.1 M HAc");
    EXPECT_EQ(keepdefaultname(), ":0.1 M HAc_keep.txt");
    M.datanote(0) = QStringLiteral("../../etc/x\\y\tz");
    EXPECT_EQ(keepdefaultname(), "....etcxyz_keep.txt");
}
