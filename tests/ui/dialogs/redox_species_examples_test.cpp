// The five worked examples of the redox species dialog, checked against
// chemistry worked by hand: fractions at a chosen potential (Nernst,
// 0.05916 V per decade at 25 °C) and Frost volt-equivalents.
#include "redox_species_fixture.h"

#include "core/numtext.h"

#include <cmath>

class EExamples : public EDialogTest { };

// Fractions of series 1 at the chosen potential of the dialog, species
// firstsolid..nsteps; index 0 is the first dissolved species.
static std::vector<double> fractionsatanswer()
{
    redoxfractions(float(numtext::val(M.answer)), 1);
    std::vector<double> f;
    for (int i = 0; i <= M.nsteps(1) - M.firstsolid(1); ++i)
        f.push_back(M.redoxfrac(i));
    return f;
}

TEST_F(EExamples, IronAndVanadiumFractionsAtHalfAVolt)
{
    openE(37);
    example(1);
    EXPECT_EQ(M.answer, ".5");
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_EQ(M.firstsolid(1), 1);
    // [Fe3+]/[Fe2+] = 10^((0.5 - 0.771)/0.05916) = 2.6254e-5; of the pair 2.6253e-5.
    std::vector<double> f = fractionsatanswer();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[1], 2.6253e-5, 2e-8);
    EXPECT_NEAR(f[0], 1.0 - 2.6253e-5, 1e-7);

    example(2);
    // V3+/V2+ = 10^(0.755/0.05916) = 5.78e12, VO2+/V3+ = 10^(0.163/0.05916) = 569.2,
    // VO2+ (pervanadyl)/VO2+ = 10^(-0.501/0.05916) = 3.40e-9.
    f = fractionsatanswer();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_NEAR(f[2], 0.998246, 2e-6) << "VO+2";
    EXPECT_NEAR(f[1], 1.754e-3, 2e-6) << "V+3";
    EXPECT_NEAR(f[3], 3.4e-9, 0.05e-9) << "VO2+";
    EXPECT_NEAR(f[0], 3.0e-16, 0.1e-16) << "V+2";
}

TEST_F(EExamples, FrostVoltEquivalentsAtpH0)
{
    openE(35);
    struct Case {
        int example;
        int element;
        std::vector<double> nE; // above the element, volts
    };
    const Case cases[] = {
        { 3, 0, { 0, -2.364, -0.804, 0.096, 4.612, 5.172 } },
        { 2, 0, { 0, -2.250, -2.505, -2.168, -1.167 } },
        // Chlorine above Cl2: HOCl 1.630; HClO2 + 2 x 1.674 = 4.978;
        // ClO2 + 1.184 = 6.162; ClO3- + 1.130 = 7.292; ClO4- + 2 x 1.226 = 9.744.
        { 5, 1, { -1.396, 0, 1.630, 4.978, 6.162, 7.292, 9.744 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        example(c.example);
        EXPECT_EQ(M.elementspecies(1), c.element);
        EXPECT_TRUE(elementchecked(c.element));
        const redox::FrostSeries f = redox::frostSeries(M, 1);
        ASSERT_EQ(f.count, int(c.nE.size()));
        EXPECT_EQ(f.element, c.element);
        for (int k = 0; k < f.count; ++k)
            EXPECT_NEAR(f.N[k] - f.N[f.element], c.nE[k], 1e-5) << k;
    }
}

// With the corrected coefficients each of these couples takes the H+ of its
// balanced equation, so at pH 7 its nE falls by 0.05916 x 7 = 0.41412 V per
// H+ below its E° (times n = 1).
TEST_F(EExamples, CorrectedCouplesShiftWithpH)
{
    openE(35);
    struct Case {
        int example;
        int row;
        double expected; // N(row) - N(row - 1) at pH 7, volts
    };
    const Case cases[] = {
        { 4, 4, 1.769 - 0.41412 }, // N2O + 2 H+ + 2 e- = N2 + H2O, per electron
        { 4, 5, 1.587 - 0.41412 }, // 2 NO + 2 H+ + 2 e- = N2O + H2O
        { 4, 7, 1.07 - 0.41412 }, // NO2 + H+ + e- = HNO2
        { 5, 5, 1.130 - 2 * 0.41412 }, // ClO3- + 2 H+ + e- = ClO2 + H2O
        { 5, 3, 2 * 1.674 - 2 * 0.41412 }, // HClO2 + 2 H+ + 2 e- = HOCl + H2O
        { 5, 4, 1.184 - 0.41412 }, // ClO2 + H+ + e- = HClO2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.example) + " row " + std::to_string(c.row));
        example(c.example);
        type(QStringLiteral("EditField5"), QStringLiteral("7"));
        press(QStringLiteral("PushButton4"));
        EXPECT_FLOAT_EQ(M.ph(1), 7.0f);
        const redox::FrostSeries f = redox::frostSeries(M, 1);
        EXPECT_NEAR(f.N[c.row] - f.N[c.row - 1], c.expected, 1e-5);
    }
}

// The higher states of chlorine at a chosen potential. Each couple gives
// log([S_i]/[S_i-1]) = n (E - E°)/0.05916 + m pH; the logarithms add up
// along the chain from Cl-, and the fractions are the terms over their sum.
// Rows: Cl2/Cl- 1.396 (n 1, m 0), HOCl/Cl2 1.630 (1, 1), HClO2/HOCl 1.674
// (2, 2), ClO2/HClO2 1.184 (1, 1), ClO3-/ClO2 1.130 (1, 2), ClO4-/ClO3-
// 1.226 (2, 2).
TEST_F(EExamples, ChlorineFractionsOfTheHigherStates)
{
    openE(37);
    struct Case {
        const char* ph;
        const char* volts;
        double logclo2, logclo3, logclo4; // log10 of the fractions
    };
    const Case cases[] = {
        // pH 0, 1.5 V: the chain's logarithms 1.75794 (Cl2), -0.43949,
        // -6.32184, then ClO2 -6.32184 + 0.316/0.05916 = -0.98039, ClO3-
        // -0.98039 + 0.370/0.05916 = 5.27383, ClO4- 5.27383 + 2 x 0.274/0.05916
        // = 14.53685, which outweighs all the rest: log of the sum 14.53685.
        { "0", "1.5", -0.98039 - 14.53685, 5.27383 - 14.53685, 0.0 },
        // pH 7, 0.9 V: Cl- holds nearly all (Cl2 -8.38404, HOCl -13.72346,
        // HClO2 -25.88979); ClO2 -25.88979 - 0.284/0.05916 + 7 = -23.69033,
        // ClO3- -23.69033 - 0.230/0.05916 + 14 = -13.57809, ClO4-
        // -13.57809 - 2 x 0.326/0.05916 + 14 = -10.59905; log of the sum 0.
        { "7", "0.9", -23.69033, -13.57809, -10.59905 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("pH ") + c.ph);
        example(5);
        type(QStringLiteral("EditField5"), QString::fromLatin1(c.ph));
        type(QStringLiteral("EditField6"), QString::fromLatin1(c.volts));
        press(QStringLiteral("PushButton4"));
        EXPECT_EQ(M.answer, c.volts);
        const std::vector<double> f = fractionsatanswer();
        ASSERT_EQ(f.size(), 7u);
        EXPECT_NEAR(std::log10(f[4]), c.logclo2, 2e-4) << "ClO2";
        EXPECT_NEAR(std::log10(f[5]), c.logclo3, 2e-4) << "ClO3-";
        EXPECT_NEAR(std::log10(f[6]), c.logclo4, 2e-4) << "ClO4-";
    }
}

TEST_F(EExamples, TheCorrectedTextsAreThoseInTheFields)
{
    openE(31);
    example(4);
    // Row 4: 0.5 N2O + e- + H+ = 0.5 N2 + 0.5 H2O; row 5 alike; row 7 no water.
    EXPECT_EQ(text("EditField3", 4), "1");
    EXPECT_EQ(text("EditField8", 4), "0.5");
    EXPECT_EQ(text("EditField3", 5), "1");
    EXPECT_EQ(text("EditField8", 5), "0.5");
    EXPECT_EQ(text("EditField8", 7), "0");
    EXPECT_EQ(text("EditField8", 3), "-1") << "water on the side of the oxidised species";
    EXPECT_EQ(text("EditField4", 8), ".798");
    EXPECT_EQ(text("EditField4", 2), "1.40");
    EXPECT_EQ(text("EditField1", 9), "HNO3");
    EXPECT_EQ(M.nsteps(1), 7) << "NH4+ up to NO2";

    example(5);
    EXPECT_EQ(text("EditField1", 4), "HClO2");
    EXPECT_EQ(text("EditField4", 3), "1.674");
    EXPECT_EQ(text("EditField3", 3), "2");
    EXPECT_EQ(text("EditField3", 5), "2");
    EXPECT_EQ(text("EditField3", 4), "1") << "ClO2 + H+ + e- = HClO2";
    EXPECT_EQ(text("EditField4", 4), "1.184");
    EXPECT_EQ(M.speciesnames(3, 1), "HClO2");
}

TEST_F(EExamples, AnExampleReplacesAllThatWasThere)
{
    openE(31);
    M.scaletoggle = 1;
    example(4);
    EXPECT_EQ(M.scaletoggle, 0);
    example(1);
    for (int i = 4; i <= 9; ++i)
        EXPECT_EQ(text("EditField1", i), "") << i;
    for (int j = 3; j <= 8; ++j)
        EXPECT_EQ(text("EditField4", j), "") << j;
    EXPECT_EQ(M.nsteps(1), 2);
    EXPECT_EQ(M.elementspecies(1), 0);
    // Hidden under this type, the Solve fields are filled all the same.
    EXPECT_EQ(text("EditField6"), ".5");
    EXPECT_EQ(text("EditField7"), "0.1");
    EXPECT_FALSE(shownnow("Label7"));
}

TEST_F(EExamples, NoteTitleAndItsPlaceFollowTheButton)
{
    openE(32);
    const struct {
        int caption;
        const char* name;
        int noteleft;
    } cases[] = { { 1, "Iron", 7 }, { 2, "Vanadium", 88 }, { 3, "Manganese", 168 },
        { 4, "Nitrogen", 248 }, { 5, "Chlorine", 328 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        example(c.caption);
        EXPECT_EQ(M.datanote(3), c.name);
        EXPECT_EQ(M.plottitle(3), c.name);
        EXPECT_EQ(M.redoxtext(0, 0, 1), c.name);
        EXPECT_EQ(M.noteleft(3), c.noteleft);
    }
}

TEST_F(EExamples, InOverlayOnlyTheEditedSeriesChanges)
{
    openE(31);
    example(1);
    M.seriescount = 2;
    M.editseries = 2;
    M.overlaymode = 1;
    example(3);
    EXPECT_EQ(M.redoxtext(0, 0, 1), "Iron");
    EXPECT_EQ(M.nsteps(1), 2);
    EXPECT_EQ(M.redoxtext(0, 0, 2), "Manganese");
    EXPECT_EQ(M.nsteps(2), 5);
    EXPECT_EQ(M.plottitle(3), "Manganese");
}
