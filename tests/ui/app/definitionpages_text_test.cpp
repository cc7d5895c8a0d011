// What the Definitions pages say, read back from the pictures the build drew
// (each keeps its words as its description), against the chemistry.
#include "ui/app/resources.h"

#include "common/testsupport.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/module1.h"

#include <gtest/gtest.h>

namespace {

class DefinitionsText : public ModelTest { };

TEST_F(DefinitionsText, PagesStateOnlyWhatTheChemistryHolds)
{
    const struct {
        const char* page;
        const QImage& (*get)();
        const char* says;
        const char* never;
    } cases[] = {
        // alpha_i / alpha_i-1 = Ka_i / [H+] for any spacing of the constants.
        { "AcidAlphaPNG", AcidAlphaPNG,
            "Two neighbouring fractions are equal at pH = pKa, however close the pKa values lie",
            "well apart" },
        // 0.1 M acetic acid (Ka 1.75e-5) with 0.1 M NaOH at phi = 1: [A-] =
        // 0.05 M, [OH-] = (1e-14 / 1.75e-5 x 0.05)^0.5 = 5.35e-6 M, pH 8.73,
        // alpha_0 = [H+] / ([H+] + Ka) = 1.87e-9 / 1.75e-5 = 1.07e-4: n-bar is
        // 0.99989 at the equivalence point, not 1.
        { "titrationPNG", titrationPNG,
            "The equivalence points lie where the fraction titrated (φ, or CaVa/CbVb for a "
            "base) is a whole number, not where n̄ is",
            "passes a whole number" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const QImage& picture = c.get();
        ASSERT_FALSE(picture.isNull());
        const QString words = picture.text(QStringLiteral("Description"));
        EXPECT_TRUE(words.contains(QString::fromUtf8(c.says))) << words.toStdString();
        EXPECT_FALSE(words.contains(QString::fromUtf8(c.never)));
    }

    // The acid alpha page's rule with the pKa values 0.3 apart (4.0 and 4.3):
    // at [H+] = Ka2 the forms that lost one and two protons are equal.
    M.nsteps(1) = 2;
    M.ka(1, 1) = 1e-4f;
    M.ka(2, 1) = 5e-5f;
    M.activity(1) = 0;
    davies(1);
    dissociation(5e-5f, 1);
    EXPECT_NEAR(M.alpha(1) / M.alpha(2), 1.0, 1e-6);
    // alpha_1 / alpha_0 = Ka1 / [H+] = 2 there.
    EXPECT_NEAR(M.alpha(1) / M.alpha(0), 2.0, 1e-6);
}

} // namespace
