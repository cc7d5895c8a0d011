// The cyclic voltammetry keep section: the parameters as typed, then the
// data of the current parameters.
#include "common/testsupport.h"

#include "core/keep/keep.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <array>

namespace {

class KeepVoltammetry : public ModelTest {
protected:
    // One reversible one-electron couple swept from 0.2 V down to -0.8 V and back.
    static void put(int s, const char* note = "V+3/V+2")
    {
        const std::array<const char*, 17> fields { note, "-0.255", "1", "", "", "0.001", "1",
            "1e-5", "1", "0", "", "", "0.1", "0.2", "0.2", "-0.8", "falling" };
        for (int row = 0; row <= 16; ++row)
            M.cvparams(row, s) = QString::fromUtf8(fields[size_t(row)]);
    }

    static QStringList block(const char* heading, const char* note)
    {
        return { heading, note, "Concentration, mol/L = 0.001", "Eo1, volts = -0.255", "n1 = 1",
            "Eo2, volts = ", "n2 = ", "Scan rate, V/s = 0.1", "Initial volts = 0.2",
            "Upper volts = 0.2", "Lower volts = -0.8", "Scan direction = falling",
            "Electrode area, cm+2 = 1", "Diffusion coefficient, cm+2/s = 1e-5",
            "ke1 electron transfer rate, cm/s = 1", "kc1 chemical decomposition rate, s-1 = 0",
            "ke2 electron transfer rate, cm/s = ", "kc2 chemical decomposition rate, s-1 = ", " " };
    }
};

TEST_F(KeepVoltammetry, ProfileViewWritesTheParametersOnly)
{
    M.plottitle(6) = QStringLiteral("Vanadium");
    M.seriescount = 1;
    M.cvplot = 2;
    put(1);
    QStringList expected { "Vanadium" };
    expected << block("Cyclic voltammetry", "V+3/V+2") << QStringLiteral(" ");
    EXPECT_EQ(keeplines(plottypes::CyclicVoltammetry), expected);
}

// 200 time steps at the lowest resolution: the heading row, the start row
// and one row per step follow the parameter blocks of all series.
TEST_F(KeepVoltammetry, CurrentViewsAppendTheDataOfEverySeries)
{
    for (int view : { 0, 1 }) {
        SCOPED_TRACE(view);
        M.cvplot = view;
        M.resolution = 0;
        M.seriescount = 2;
        M.editseries = 2;
        put(1);
        put(2, "second");
        const QStringList lines = keeplines(plottypes::CyclicVoltammetry);
        QStringList head { "" };
        head << block("Cyclic voltammetry, series 1", "V+3/V+2")
             << block("Cyclic voltammetry, series 2", "second");
        ASSERT_EQ(lines.size(), head.size() + 2 * (2 + 200) + 1);
        EXPECT_EQ(lines.mid(0, head.size()), head);
        const qsizetype data = head.size();
        EXPECT_EQ(lines[data], QStringLiteral("Index1\tSeconds\tApplied volts\tMicroamps"));
        EXPECT_EQ(lines[data + 1], QStringLiteral("0\t0\t0.2\t"));
        EXPECT_TRUE(lines[data + 2].startsWith(QStringLiteral("1\t")));
        EXPECT_EQ(lines[data + 202], QStringLiteral("Index2\tSeconds\tApplied volts\tMicroamps"));
        EXPECT_EQ(lines.last(), QStringLiteral(" "));
    }
}

// Every keep holds the data of the parameters as they are now: a changed
// start potential shows in the start row at once.
TEST_F(KeepVoltammetry, DataFollowTheCurrentParameters)
{
    M.cvplot = 0;
    M.resolution = 0;
    M.seriescount = 1;
    put(1);
    const qsizetype data = 1 + 19;
    EXPECT_EQ(keeplines(plottypes::CyclicVoltammetry)[data + 1], QStringLiteral("0\t0\t0.2\t"));
    M.cvparams(13, 1) = QStringLiteral("-0.3");
    const QStringList lines = keeplines(plottypes::CyclicVoltammetry);
    EXPECT_EQ(lines[data - 11], QStringLiteral("Initial volts = -0.3"));
    EXPECT_EQ(lines[data + 1], QStringLiteral("0\t0\t-0.3\t"));
}

// A series the simulation refuses still has its heading and start rows.
TEST_F(KeepVoltammetry, RefusedSeriesListsItsHeadingAndStart)
{
    M.cvplot = 0;
    M.seriescount = 1;
    put(1);
    M.cvparams(12, 1) = QStringLiteral("0"); // no scan
    const QStringList lines = keeplines(plottypes::CyclicVoltammetry);
    ASSERT_EQ(lines.size(), 1 + 19 + 2 + 1);
    EXPECT_EQ(lines[20], QStringLiteral("Index1\tSeconds\tApplied volts\tMicroamps"));
}

} // namespace
