// Solve ligand against chemistry worked by hand: the pL grid point nearest
// the root of the ligand balance CL = [L] / alphaN + CM * nbar([L]).
#include "metalligand_fixture.h"

#include "core/numtext.h"
#include "core/solveligand.h"

#include <QCheckBox>

#include <cmath>
#include <vector>

namespace {

struct LigandCase {
    const char* what;
    double metal, ligand; // mol/L
    std::vector<double> logk; // log Kf1, log Kf2, ...
    double alphan;
    const char* answer;
};

const LigandCase cases[] = {
    // CL = [L]: pL = -log 0.001.
    { "no metal, ligand 0.001 M", 0, 0.001, {}, 1, "3.000" },
    // Ligand-deficient 1:1: [ML] ~ 0.05, [M] ~ 0.05, [L] = [ML] / (K [M]) ~ 1e-5
    // (exactly 0.99960e-5 from K x (0.05 + x) = 0.05 - x: pL 5.00017).
    { "1:1 log K 5, metal 0.1 M, ligand 0.05 M", 0.1, 0.05, { 5 }, 1, "5.000" },
    // Cu2+ with NH3, beta from log K 3.99, 3.34, 2.73, 1.97, both 0.1 M: the
    // root of 0.1 = [L] + 0.1 nbar([L]) by bisection lies at pL 3.70903.
    { "copper-ammonia", 0.1, 0.1, { 3.99, 3.34, 2.73, 1.97 }, 1, "3.709" },
    // Only 1 % of the free ligand unprotonated: CL = [L] / 0.01, [L] = 1e-5.
    { "no metal, protonated ligand", 0, 0.001, {}, 0.01, "5.000" },
    // The root lies at pL 1 or below, or beyond the range of 10.
    { "no metal, ligand 0.1 M: pL 1 is no answer", 0, 0.1, {}, 1, noligandtext },
    { "no metal, ligand 1 M", 0, 1, {}, 1, noligandtext },
    { "no metal, ligand 1e-12 M: beyond the range", 0, 1e-12, {}, 1, noligandtext },
    // Every residual is infinite: the best stays at [L] = 1.
    { "no free ligand can be unprotonated", 0, 0.001, {}, 0, noligandtext },
};

void setseries(int s, const LigandCase& c)
{
    M.metalconc(s) = float(c.metal);
    M.ligandconc(s) = float(c.ligand);
    M.alphan(s) = float(c.alphan);
    M.sidefactor(s) = 1.0;
    M.nsteps(s) = int(c.logk.size());
    for (int i = 1; i <= 6; ++i)
        M.kf(i, s) = i <= int(c.logk.size()) ? std::pow(10.0, c.logk[i - 1]) : 0.0;
}

} // namespace

class SolveLigand : public KfDialogTest { };

TEST_F(SolveLigand, HandWorkedBalances)
{
    for (const LigandCase& c : cases) {
        for (int plentry : { 1, 0 }) {
            SCOPED_TRACE(std::string(c.what) + (plentry ? " (pL row)" : " ([L] row)"));
            resetmodel();
            M.plottype = 15;
            M.seriescount = 1;
            setseries(1, c);
            M.plentry(1) = plentry;
            M.kftext(13, 1) = QStringLiteral("kept");

            solveligand(1);

            EXPECT_EQ(M.xmax, 10.0f);
            EXPECT_EQ(M.answer, QString::fromLatin1(c.answer));
            if (M.answer.startsWith(' ')) {
                EXPECT_EQ(M.answerstatus, 2);
                EXPECT_EQ(M.kftext(13, 1), "kept") << "a failure writes no chosen ligand";
            } else if (plentry == 1) {
                EXPECT_EQ(M.answerstatus, 1);
                EXPECT_EQ(M.kftext(13, 1), M.answer);
            } else {
                // The row holds [L] in mol/L: 10^-pL of the answer.
                EXPECT_EQ(M.answerstatus, 1);
                EXPECT_NEAR(numtext::val(M.kftext(13, 1)) / std::pow(10.0, -numtext::val(M.answer)),
                    1.0, 1e-6)
                    << M.kftext(13, 1).toStdString();
            }
        }
    }
}

TEST_F(SolveLigand, RangeFollowsTheStrongestFirstStep)
{
    struct RangeCase {
        std::vector<double> kf1; // Kf1 as K of each series; 0 = blank
        float range;
    };
    const RangeCase ranges[] = {
        { { 0 }, 10 }, { { 1e8 }, 10 }, { { 1e13 }, 15 }, { { std::pow(10.0, 16.5) }, 20 },
        { { 1e4, 1e18 }, 20 }, { { 1e18, 1e4 }, 20 },
        { { -5 }, 10 }, // a negative K typed in K mode has no logarithm
    };
    for (const RangeCase& r : ranges) {
        resetmodel();
        M.seriescount = int(r.kf1.size());
        for (int s = 1; s <= M.seriescount; ++s) {
            M.kf(1, s) = r.kf1[s - 1];
            M.nsteps(s) = r.kf1[s - 1] > 0 ? 1 : 0;
        }
        EXPECT_EQ(ligandscanrange(), r.range) << r.kf1.front();
        solveligand(M.seriescount);
        EXPECT_EQ(M.xmax, r.range);
    }
}

TEST_F(SolveLigand, StrongComplexNeedsTheWiderRange)
{
    // log Kf1 13, metal 0.1 M, ligand 0.05 M: [L] ~ 0.05 / (1e13 * 0.05) =
    // 1e-13, pL 13.000, found only because the range grows to 15.
    M.seriescount = 1;
    setseries(1, { "", 0.1, 0.05, { 13 }, 1, "" });
    solveligand(1);
    EXPECT_EQ(M.xmax, 15.0f);
    EXPECT_EQ(M.answer, "13.000");
}

TEST_F(SolveLigand, ChargeBeyondTheTableWarnsOncePerSolve)
{
    // Cu2+ with four ligands of charge -4: ML4 carries -14, beyond the
    // activity table. One message, then the scan goes on without corrections.
    M.seriescount = 1;
    setseries(1, cases[2]);
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    M.metalcharge(1) = 2;
    M.ligandcharge(1) = -4;
    solveligand(1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "ML4 complex charge of -14 is too large for activity corrections!");
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_EQ(M.answer, "3.709");
}

TEST_F(SolveLigand, ThroughTheDialog)
{
    // The copper-ammonia example in Solve ligand, as a user gets it.
    M.plotstyle(1) = -1;
    openkf(15);
    press("BevelButtonExample1");
    EXPECT_EQ(M.plottype, 15);
    EXPECT_EQ(M.answer, "3.709");
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_EQ(M.kftext(13, 1), "3.709");
    EXPECT_EQ(named<QLineEdit>("EditField13")->text(), "3.709")
        << "the series on screen keeps the answer when it is stored again";
    EXPECT_GT(plotrepaints, 0);

    // The same with the chosen free ligand held as [L].
    named<QCheckBox>("CheckboxpL")->setChecked(false);
    press("PushButton4");
    EXPECT_EQ(M.answer, "3.709");
    EXPECT_NEAR(numtext::val(M.kftext(13, 1)), std::pow(10.0, -3.709), 1e-9);
    EXPECT_NEAR(M.lchosen(1), std::pow(10.0, -3.709), 1e-9);

    // All the metal gone: the balance has no root above pL 1.
    type("EditField1", "0");
    type("EditField8", "0.5");
    press("PushButton4");
    EXPECT_EQ(M.answerstatus, 2);
    EXPECT_EQ(M.answer, noligandtext);
    EXPECT_TRUE(shownnow("Label4")) << "mol/L required under the metal";
}

TEST_F(SolveLigand, OverlaySolvesTheLastSeries)
{
    // Three series of which the third has no metal and 0.001 M ligand; the
    // answer is that of series 3 while series 1 is edited.
    M.plotstyle(1) = -1;
    openkf(15);
    press("BevelButtonExample1");
    M.overlaymode = 1;
    for (int s = 2; s <= 3; ++s) {
        M.seriescount = s;
        M.editseries = s;
        WindowKf::ifopen()->repaintdialog();
        type("EditField1", "0");
        type("EditField8", s == 3 ? "0.001" : "0.01");
        press("PushButton4");
    }
    EXPECT_EQ(M.answer, "3.000");
    press("PushButton2");
    press("PushButton2");
    ASSERT_EQ(M.editseries, 1);
    press("PushButton4");
    EXPECT_EQ(M.answer, "3.000") << "the last series is solved";
    EXPECT_EQ(M.kftext(13, 3), "3.000");
    EXPECT_EQ(M.kftext(13, 1), "3.709") << "the edited series keeps its own";
}

TEST_F(SolveLigand, SolveDeltaTakesTheChosenLigand)
{
    openkf(17);
    type("EditField13", "6.5");
    press("PushButton4");
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_EQ(M.answer, "6.5");
    EXPECT_NEAR(M.lchosen(1), std::pow(10.0, -6.5), 1e-12);

    named<QCheckBox>("CheckboxpL")->setChecked(false);
    EXPECT_EQ(M.plentry(1), 0);
    type("EditField13", "1e-6");
    press("PushButton4");
    EXPECT_EQ(M.answer, "6");
    EXPECT_NEAR(M.lchosen(1), 1e-6, 1e-12);
}
