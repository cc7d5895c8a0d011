// Solve pH against chemistry worked by hand (Kw = 1e-14; log Ka -4.76 for
// acetic acid, -9.244 for NH4+): the pH grid point nearest the root of the
// charge balance [OH-] - [H+] + sum C (protons lost - spectator charge) = 0.
#include "acidbase_fixture.h"

#include "core/activity.h"
#include "core/numtext.h"
#include "core/solveph.h"

#include <QCheckBox>

#include <cmath>

namespace {

struct Solution {
    double conc;
    double logka; // 0 = no acid step
    int protonated; // charge of the fully protonated species
    int spectator;
};

struct SolveCase {
    const char* what;
    std::vector<Solution> series;
    double ionicstrength; // activity corrections on when above 0
    const char* answer;
};

// One row per hand-worked solution.
const SolveCase cases[] = {
    { "water", { { 0.1, 0, 0, 0 } }, 0, "7.000" },
    { "acetic acid 0.1 M", { { 0.1, -4.76, 0, 0 } }, 0, "2.883" },
    { "NH4Cl 0.1 M", { { 0.1, -9.244, 1, -1 } }, 0, "5.122" },
    { "NH3 0.1 M", { { 0.1, -9.244, 1, 0 } }, 0, "11.119" },
    { "sodium acetate 0.1 M", { { 0.1, -4.76, 0, 1 } }, 0, "8.880" },
    { "NaOH 0.1 M", { { 0.1, 0, 0, 1 } }, 0, "13.000" },
    { "NaOH 1 M: root at the upper end", { { 1, 0, 0, 1 } }, 0, " No answer found." },
    { "HCl 0.1 M", { { 0.1, 0, 0, -1 } }, 0, "1.000" },
    { "HCl 1 M: root at the lower end", { { 1, 0, 0, -1 } }, 0, " No answer found." },
    { "acetic acid 0.1 M with NaOH 0.05 M", { { 0.1, -4.76, 0, 0 }, { 0.05, 0, 0, 1 } }, 0,
        "4.760" },
    // gamma1 = 10^-(0.51 sqrt(0.1)/(1 + sqrt(0.1)) - 0.015) = 0.7807;
    // [H+] = 1e-7 / gamma1, -log[H+] = 6.8925 -> grid point 6.892
    { "water at I = 0.1 with activity corrections", { { 0.1, 0, 0, 0 } }, 0.1, "6.892" },
};

void setseries(int s, const Solution& x, double ionic)
{
    M.conc(s) = float(x.conc);
    M.ka(1, s) = x.logka != 0 ? float(std::pow(10.0, x.logka)) : 0.0f;
    M.nsteps(s) = x.logka != 0 ? 1 : 0;
    M.protonatedcharge(s) = x.protonated;
    M.spectatorcharge(s) = x.spectator;
    M.kw(s) = 1E-14;
    M.activity(s) = ionic > 0 ? 1 : 0;
    M.ionicstrength(s) = float(ionic);
}

} // namespace

class SolvePh : public KaDialogTest { };

TEST_F(SolvePh, HandWorkedSolutions)
{
    for (const SolveCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetmodel();
        M.plottype = 5;
        M.seriescount = int(c.series.size());
        for (std::size_t j = 0; j < c.series.size(); ++j)
            setseries(int(j) + 1, c.series[j], c.ionicstrength);
        const int s = 1;
        M.katext(11, s) = QStringLiteral("kept");
        M.hchosen(s) = 0.5;

        solvehydrogen(s);

        EXPECT_EQ(M.xmax, 14.0f);
        EXPECT_EQ(M.answer, QString::fromLatin1(c.answer));
        if (M.answer.startsWith(' ')) {
            EXPECT_EQ(M.answerstatus, 2);
            EXPECT_EQ(M.katext(11, s), "kept");
            EXPECT_EQ(M.hchosen(s), 0.5);
        } else {
            EXPECT_EQ(M.answerstatus, 1);
            EXPECT_EQ(M.katext(11, s), M.answer);
            EXPECT_NEAR(M.hchosen(s) / std::pow(10.0, -numtext::val(M.answer)), 1.0, 1e-12);
        }
    }
}

TEST_F(SolvePh, SeriesWithoutKwComputesWithTheWaterConstant)
{
    // A Kw of 0 (never stored) or below is no Kw at all: 1e-14 stands in,
    // so pure water is neutral instead of having no hydroxide.
    for (double bad : { 0.0, -1.0, double(NAN) }) {
        resetmodel();
        M.plottype = 5;
        setseries(1, { 0.1, 0, 0, 0 }, 0);
        M.kw(1) = bad;
        solvehydrogen(1);
        EXPECT_EQ(M.answer, "7.000") << bad;
    }
}

TEST_F(SolvePh, ThroughTheDialogTwoSeriesAndActivity)
{
    // Acetic acid typed as log K in series 1, NaOH in series 2 of an overlay.
    openfor(5);
    type("EditField2", "-4.76", 0);
    type("EditField1", "0.1");
    press("PushButton4");
    EXPECT_EQ(M.answer, "2.883");
    EXPECT_EQ(M.katext(11, 1), "2.883");
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_GT(plotrepaints, 0);

    // Overlay: a second series that the dialog then edits.
    M.overlaymode = 1;
    M.seriescount = 2;
    WindowKa::ifopen()->repaintdialog();
    press("PushButton3");
    EXPECT_EQ(M.editseries, 2);
    type("EditField2", "", 0);
    type("EditField1", "0.05");
    type("EditField10", "1");
    press("PushButton4");
    EXPECT_EQ(M.answer, "4.760");
    EXPECT_EQ(M.katext(11, 2), "4.760");
    EXPECT_NEAR(M.hchosen(1), std::pow(10.0, -2.883), 1e-15)
        << "only the edited series takes the answer";
    EXPECT_NEAR(M.hchosen(2), std::pow(10.0, -4.76), 1e-15);

    // Water alone with activity corrections at I = 0.1.
    WindowKa::closeifopen();
    resetmodel();
    M.fieldsready = true;
    openfor(5);
    type("EditField1", "0.1");
    named<QCheckBox>("Checkboxf")->click();
    ASSERT_TRUE(shownnow("EditField13"));
    type("EditField13", "0.1");
    press("PushButton4");
    EXPECT_EQ(M.activity(1), 1);
    EXPECT_EQ(M.answer, "6.892");
}
