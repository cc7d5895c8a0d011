// The Solve scans against roots worked by hand, where single precision
// used to lose them: strong complexes, whose free metal is a part in 1e7
// and less of the metal.
#include "common/testsupport.h"

#include "core/module1.h"
#include "core/numtext.h"
#include "core/solveligand.h"

#include <cmath>

namespace {

class SolveLigandStrong : public ModelTest { };

TEST_F(SolveLigandStrong, OneToOneComplexesOfEdtaStrength)
{
    // Equal totals c of metal and ligand, one step: [M] = [L] = x with
    // K x^2 = c - x, x = (sqrt(1 + 4 K c) - 1) / 2K, ligand fully
    // deprotonated. pL ~ (log K - log c) / 2.
    struct Case {
        double logk, total, pl;
    };
    const Case cases[] = {
        { 16.0, 0.01, 9.000 },
        { 18.8, 0.01, 10.400 }, // Cu-EDTA
        { 25.1, 0.01, 13.550 }, // Fe(III)-EDTA
        { 16.0, 0.001, 9.500 },
        { 18.8, 0.001, 10.900 },
        { 25.1, 0.001, 14.050 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "log K " << c.logk << ", " << c.total << " M");
        resetmodel();
        M.plottype = 15;
        M.seriescount = 1;
        M.editseries = 1;
        M.metalconc(1) = float(c.total);
        M.ligandconc(1) = float(c.total);
        M.alphan(1) = 1.0f;
        M.sidefactor(1) = 1.0;
        M.activity(1) = 0;
        M.nsteps(1) = 1;
        M.kf(1, 1) = std::pow(10.0, c.logk);
        const double K = std::pow(10.0, c.logk);
        const double x = 2.0 * c.total / (std::sqrt(1.0 + 4.0 * K * c.total) + 1.0);
        ASSERT_NEAR(-std::log10(x), c.pl, 0.0005);

        solveligand(1);

        ASSERT_EQ(M.answerstatus, 1) << M.answer.toStdString();
        EXPECT_NEAR(numtext::val(M.answer), -std::log10(x), 0.001);
    }
}

} // namespace
