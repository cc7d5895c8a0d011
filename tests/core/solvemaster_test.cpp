// Solve master ion and the activity-corrected constants of the master-ion
// family, against charge balances worked by hand.
#include "common/testsupport.h"

#include "core/activity.h"
#include "core/module1.h"
#include "core/solvemaster.h"

#include <cmath>
#include <vector>

namespace {

struct Species {
    const char* name;
    const char* constant; // as typed: log K or K
    const char* a; // exponent of the master ion
    const char* b = ""; // exponent of the second component
};

class SolveMaster : public ModelTest {
protected:
    // Writes series s as the dialog's store leaves it: the typed texts and
    // the numbers derived from them.
    void fill(
        int s, const char* master, const std::vector<Species>& rows, int klog, float other = 0.0f)
    {
        M.seriescount = std::max(M.seriescount, s);
        M.editseries = s;
        M.mastername(s) = QString::fromLatin1(master);
        M.otherconc(s) = other;
        M.klog(s) = klog;
        M.nsteps(s) = 0;
        for (int j = 0; j < int(rows.size()); ++j) {
            const Species& r = rows[j];
            M.mastertext(1, j, s) = QStringLiteral("1");
            M.mastertext(2, j, s) = QString::fromLatin1(r.name);
            M.mastertext(3, j, s) = QString::fromLatin1(r.constant);
            M.mastertext(4, j, s) = QString::fromLatin1(r.a);
            M.mastertext(5, j, s) = QString::fromLatin1(r.b);
            M.masternum(0, j, s) = 1.0f;
            M.masternum(1, j, s) = float(masterconstant(M.mastertext(3, j, s), klog));
            M.masternum(2, j, s) = QString::fromLatin1(r.a).toFloat();
            M.masternum(3, j, s) = QString::fromLatin1(r.b).toFloat();
            M.speciesnames(j, s) = M.mastertext(2, j, s);
            M.nsteps(s) = j;
        }
    }

    void corrections(int s, float I)
    {
        M.activity(s) = 1;
        M.ionicstrength(s) = I;
    }
};

// The worked example "AgCl(s) with 0.01 M K+" against Cl-, in both entry forms.
const std::vector<Species> silverlog
    = { { "Ag+", "-9.7", "-1" }, { "AgCl(aq)", "-6.4", "0" }, { "AgCl2-", "-4.4", "1" },
          { "AgCl3-2", "-3.4", "2" }, { "AgCl4-3", "-3.7", "3" }, { "K+", "-2", "0" } };
const std::vector<Species> silverk
    = { { "Ag+", "1.8e-10", "-1" }, { "AgCl(aq)", "4.0e-7", "0" }, { "AgCl2-", "4.0e-5", "1" },
          { "AgCl3-2", "4.0e-4", "2" }, { "AgCl4-3", "2.0e-4", "3" }, { "K+", ".01", "0" } };
// Rain water: H+ against CO2(g) at 3.162e-4 atm.
const std::vector<Species> rain
    = { { "HCO3-", "-7.82", "-1", "1" }, { "CO3-2", "-18.15", "-2", "1" }, { "OH-", "-14", "-1" } };

} // namespace

TEST_F(SolveMaster, AnswersTheHandWorkedBalances)
{
    // Cl-: [K+] = [Cl-] + small terms, so [Cl-] = 0.01 (pCl 2.000); with
    // Davies at I = 0.1 (gamma1 = 0.7807), [K+] = 0.01/gamma1: pCl 1.892.
    // Water: [H+] = Kw/[H+], pH 7. Rain: [H+]^2 = K P, pH (7.82 + 3.5)/2 =
    // 5.660; corrected K/gamma1^2: 5.552.
    struct Case {
        const char* what;
        const char* master;
        const std::vector<Species>* rows;
        int klog;
        float other;
        float ionic; // < 0: corrections off
        const char* answer;
    };
    const std::vector<Species> water = { { "OH-", "-14", "-1" } };
    const Case cases[] = {
        { "silver, log K", "Cl-", &silverlog, 1, 0.0f, -1.0f, "2.000" },
        { "silver, K", "Cl-", &silverk, 0, 0.0f, -1.0f, "2.000" },
        { "silver, log K, f", "Cl-", &silverlog, 1, 0.0f, 0.1f, "1.892" },
        { "silver, K, f", "Cl-", &silverk, 0, 0.0f, 0.1f, "1.892" },
        { "water", "H+", &water, 1, 0.0f, -1.0f, "7.000" },
        { "rain", "H+", &rain, 1, 3.162e-4f, -1.0f, "5.660" },
        { "rain, f", "H+", &rain, 1, 3.162e-4f, 0.1f, "5.552" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetmodel();
        fill(1, c.master, *c.rows, c.klog, c.other);
        if (c.ionic >= 0.0f)
            corrections(1, c.ionic);
        masterconstants(1);
        solvemaster(1);
        EXPECT_EQ(M.answerstatus, 1);
        EXPECT_EQ(M.answer, QString::fromLatin1(c.answer));
        EXPECT_EQ(M.xmax, 14.0f);
    }
}

TEST_F(SolveMaster, NoSignChangeIsNoAnswer)
{
    struct Case {
        const char* what;
        const char* master;
        std::vector<Species> rows;
    };
    const Case cases[] = {
        // f = -x: falls towards pX 14 but never crosses 0.
        { "only the master ion charged", "Cl-", { { "AgCl(aq)", "-6.4", "0" } } },
        // f = 0 everywhere.
        { "every charge 0", "NH3", { { "AgNH3", "3.3", "1" } } },
        // f = x + 1e-6/x > 0: smallest at pX 3, yet never 0.
        { "H+ with only Na+", "H+", { { "Na+", "-6", "-1" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetmodel();
        fill(1, c.master, c.rows, 1);
        masterconstants(1);
        solvemaster(1);
        EXPECT_EQ(M.answerstatus, 2);
        EXPECT_EQ(M.answer, QStringLiteral(" No answer found."));
    }
}

TEST_F(SolveMaster, ActivityCorrectedConstantsOnceFromTheTypedOnes)
{
    // K' = K / gamma(|z|) * gamma(1)^a at I = 0.1: gamma1 = 0.78068, gamma2 = 0.37144.
    struct Case {
        const std::vector<Species>* rows;
        int klog;
        double ag, agcl3, k; // rows 0, 3 and 5
    };
    const Case cases[] = { { &silverlog, 1, 3.274e-10, 6.532e-4, 0.012809 },
        { &silverk, 0, 2.954e-10, 6.563e-4, 0.012809 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.klog);
        resetmodel();
        fill(1, "Cl-", *c.rows, c.klog);
        corrections(1, 0.1f);
        for (int pass = 0; pass < 2; ++pass) {
            masterconstants(1);
            EXPECT_NEAR(M.masternum(1, 0, 1), c.ag, c.ag * 3e-4);
            EXPECT_NEAR(M.masternum(1, 3, 1), c.agcl3, c.agcl3 * 3e-4);
            EXPECT_NEAR(M.masternum(1, 5, 1), c.k, c.k * 3e-4);
            // AgCl2- (z -1, a 1): gamma1 / gamma1, the typed constant.
            EXPECT_NEAR(M.masternum(1, 2, 1), c.klog == 1 ? 3.981e-5 : 4.0e-5, 1e-8);
        }
        EXPECT_NEAR(M.gamma(1), 0.78068, 1e-4);

        // Off again: the typed constants come back.
        M.activity(1) = 0;
        masterconstants(1);
        EXPECT_FLOAT_EQ(M.masternum(1, 5, 1), 0.01f);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SolveMaster, ChargesOutsideTheTableSwitchCorrectionsOff)
{
    struct Case {
        const char* master;
        const char* species;
    };
    const Case cases[] = { { "Cl-1e30", "Ag+" }, { "Cl-", "Ag+11" }, { "Cl-11", "Ag+" },
        { "Cl-", "X-2147483648" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master + std::string(" ") + c.species);
        resetmodel();
        messages.clear();
        fill(1, c.master, { { c.species, "-9.7", "-1" } }, 1);
        corrections(1, 0.1f);
        masterconstants(1);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(
            messages[0].endsWith(QStringLiteral(" is too large for activity corrections!")));
        EXPECT_EQ(M.activity(1), 0);
        EXPECT_FLOAT_EQ(M.masternum(1, 0, 1), float(std::pow(10.0, -9.7)));
    }
}

TEST_F(SolveMaster, ARowWithoutAConstantContributesNothing)
{
    // Row 0 holds another dialog's numbers and a charged name but no typed
    // constant; the water balance must not see it.
    fill(1, "H+", { { "Na+", "", "0" }, { "OH-", "-14", "-1" } }, 1);
    M.masternum(1, 0, 1) = 0.5f;
    M.masternum(2, 0, 1) = 0.0f;
    solvemaster(1);
    EXPECT_EQ(M.answer, QStringLiteral("7.000"));
}
