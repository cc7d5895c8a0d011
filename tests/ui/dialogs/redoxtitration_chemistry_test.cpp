// The titrations the dialog's presets and typed couples describe, checked
// against the electron balance worked by hand: the renderer's volume at a
// potential found from the Nernst equations, not by inverting the curve
// (near equivalence a curve inverted in floating point resolves only about
// 1e-4 V).
#include "redoxtitration_fixture.h"

#include <QCheckBox>

namespace {

// Equivalence of n1 reductant with n2 oxidant, m protons on either couple:
// E_eq = (n1 E°1 + n2 E°2 - 0.05916 m pH) / (n1 + n2), volts.
double equivalencepotential(double n1, double e1, double n2, double e2, double m, double pH)
{
    return (n1 * e1 + n2 * e2 - 0.05916 * m * pH) / (n1 + n2);
}

} // namespace

class RChemistry : public RDialogTest { };

TEST_F(RChemistry, PresetsReachTheirEquivalenceAtTheHandWorkedPotential)
{
    struct Case {
        const char* button;
        const char* pH;
        double veq; // mL: 50 mL x n1 x 0.1 M / (0.1 M x n2)
        double eeq; // by the balance above
        double given; // the value worked out on paper, volts
    };
    const Case cases[] = {
        // Sn4+ + 2 e- = Sn2+ (0.139 V) with Fe3+ + e- = Fe2+ (0.732 V).
        { "BevelButtonExample1", "0", 100.0, equivalencepotential(2, 0.139, 1, 0.732, 0, 0),
            0.3367 },
        // UO2+2 + 2 e- + 4 H+ = U4+ + 2 H2O (0.334 V) with Ce4+ + e- = Ce3+ (1.44 V).
        { "BevelButtonExample2", "0", 100.0, equivalencepotential(2, 0.334, 1, 1.44, 4, 0),
            0.7027 },
        { "BevelButtonExample2", "1", 100.0, equivalencepotential(2, 0.334, 1, 1.44, 4, 1),
            0.6238 },
    };
    openr(33);
    press("CheckboxmL");
    ASSERT_EQ(M.xinml, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at pH " + c.pH);
        press(c.button);
        type("EditField5", c.pH);
        press("PushButton4");
        EXPECT_NEAR(c.eeq, c.given, 5e-5);
        EXPECT_DOUBLE_EQ(redox::equivalenceVolume(M, 1), c.veq);
        EXPECT_NEAR(volumeat(c.eeq), c.veq, 1e-3);
        // The curve rises through equivalence: less titrant just below it, more above.
        EXPECT_LT(volumeat(c.eeq - 0.01), c.veq);
        EXPECT_GT(volumeat(c.eeq + 0.01), c.veq);
    }

    // Half-way to the first equivalence of tin, E = E°(Sn4+/Sn2+); at
    // E°(Fe3+/Fe2+) half the iron added is left over: twice the equivalence.
    press("BevelButtonExample1");
    EXPECT_NEAR(volumeat(0.139), 50.0, 1e-3);
    EXPECT_NEAR(volumeat(0.732), 200.0, 1e-2);
}

TEST_F(RChemistry, VanadiumWithPermanganateStepsThroughThreeCouples)
{
    // V2+ (5 mmol) with MnO4- (5 e- each, 0.1 M): the first step takes 10 mL.
    // Half-way through each step E is that couple's E° (pH 0); between two
    // steps it is the mean of the two E° (one electron each).
    openr(33);
    press("CheckboxmL");
    press("BevelButtonExample3");
    EXPECT_DOUBLE_EQ(redox::equivalenceVolume(M, 1), 10.0);
    const struct {
        double E;
        double mL;
    } points[] = { { -0.255, 5.0 }, { (-0.255 + 0.337) / 2, 10.0 }, { 0.337, 15.0 },
        { (0.337 + 1.001) / 2, 20.0 }, { 1.001, 25.0 } };
    for (const auto& p : points) {
        SCOPED_TRACE(p.E);
        EXPECT_NEAR(volumeat(p.E), p.mL, 1e-3);
    }
    EXPECT_NEAR((-0.255 + 0.337) / 2, 0.041, 1e-12);
    EXPECT_NEAR((0.337 + 1.001) / 2, 0.669, 1e-12);
}

TEST_F(RChemistry, IronWithCeriumTypedByHand)
{
    // Fe2+ (E° 0.771 V, 1 e-; 50 mL of 0.1 M in the flask) with Ce4+
    // (E° 1.44 V, 1 e-; 0.1 M): half-way E = 0.771 V at 25 mL, equivalence
    // (0.771 + 1.44) / 2 = 1.1055 V at 50 mL.
    openr(33);
    type("EditField1", "Fe+2", 1);
    type("EditField1", "Fe+3", 2);
    type("EditField2", "1", 1);
    type("EditField4", "0.771", 1);
    type("EditField1", "Ce+4", 5);
    type("EditField1", "Ce+3", 6);
    type("EditField2", "1", 4);
    type("EditField4", "1.44", 4);
    type("EditField7", "0.1");
    type("EditField8", "0.1");
    type("EditField6", "0");
    press("CheckboxmL");
    type("EditField9", "50");
    press("PushButton4");

    EXPECT_EQ(M.nsteps(1), 1);
    EXPECT_EQ(M.noxidant(1), 1);
    EXPECT_DOUBLE_EQ(redox::equivalenceVolume(M, 1), 50.0);
    EXPECT_NEAR(volumeat(0.771), 25.0, 1e-3);
    EXPECT_NEAR(volumeat(equivalencepotential(1, 0.771, 1, 1.44, 0, 0)), 50.0, 1e-3);
    EXPECT_NEAR(equivalencepotential(1, 0.771, 1, 1.44, 0, 0), 1.1055, 1e-12);

    // With the cerium in the flask instead, the same couples meet at the same
    // potential after the same 50 mL of iron.
    choosemenu("PopupMenu2", 1);
    EXPECT_EQ(M.reductantrole(1), 1);
    EXPECT_NEAR(volumeat(1.1055), 50.0, 1e-3);
}

// The oxidant's rows count from its lowest state: with A+3, A+2, A+1 typed
// highest first, row 4 is A+2/A+1 and row 5 A+3/A+2, as the renderer weighs
// their electrons. Fe2+ (0.771 V) in the flask, 50 mL of 0.1 M; the oxidant
// 0.1 M with E° 1.0 V (row 4) and 1.5 V (row 5), one electron each.
TEST_F(RChemistry, TwoOxidantRowsAreWeighedAsTheDialogShowsThem)
{
    openr(33);
    const char* species[] = { "Fe+2", "Fe+3", "", "", "A+3", "A+2", "A+1", "" };
    for (int i = 1; i <= 8; ++i)
        type("EditField1", species[i - 1], i);
    type("EditField2", "1", 1);
    type("EditField4", "0.771", 1);
    type("EditField2", "1", 4);
    type("EditField4", "1.0", 4);
    type("EditField2", "1", 5);
    type("EditField4", "1.5", 5);
    type("EditField7", "0.1");
    type("EditField8", "0.1");
    press("CheckboxmL");
    type("EditField9", "50");
    press("PushButton4");
    EXPECT_EQ(M.noxidant(1), 2);

    // At 1.0 V the iron is oxidised (Fe3+/Fe2+ = 10^3.87) and the oxidant is
    // half A+2, half A+1, having taken 1.5 e- each: 5 x 0.99987 / 1.5 mmol.
    const double fe3 = 1.0 / (1.0 + std::pow(10.0, (0.771 - 1.0) / 0.05916));
    EXPECT_NEAR(volumeat(1.0), 50.0 * fe3 / 1.5, 1e-3);
    // At 1.5 V it is half A+3, half A+2 (0.5 e- each): 100 mL.
    EXPECT_NEAR(volumeat(1.5), 100.0, 1e-3);

    // The dialog draws those same pairs on rows 4 and 5.
    RecordingSurface g;
    g.setTextSize(20);
    WindowR::ifopen()->drawlabels(g);
    EXPECT_EQ(leftof(g, 4), "A+2");
    EXPECT_EQ(rightof(g, 4), "A+1");
    EXPECT_EQ(leftof(g, 5), "A+3");
    EXPECT_EQ(rightof(g, 5), "A+2");
    EXPECT_EQ(leftof(g, 6), "");
}
