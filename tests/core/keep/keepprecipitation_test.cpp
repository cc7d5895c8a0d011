// The precipitation titrations' keep section, against lines written by hand.
#include "common/testsupport.h"

#include "core/keep/keep.h"
#include "core/module1.h"
#include "core/plottypes.h"

namespace {

// Sets up the shared model M by hand, asks keeplines for the record of a precipitation plot type
// and compares the result with literal text. One helper fills a series, while each test sets the
// title, series count and curve switches itself. keeplines is given only the plot type code, so
// the model must be complete before the call. Spaces count in the comparison too.
class KeepPrecipitation : public ModelTest {
protected:
    // ks is text because the record repeats it as typed: "not a number" comes back unchanged. klog
    // only selects the label, 1 for "Log Ks" and 0 for "Ks".
    static void put(
        int s, const char* note, const char* ks, int klog, float conc, float titrant, float volume)
    {
        M.kstext(0, s) = QString::fromUtf8(note);
        M.kstext(4, s) = QString::fromUtf8(ks);
        M.klog(s) = klog;
        M.conc(s) = conc;
        M.titrantconc(s) = titrant;
        M.volume0(s) = volume;
    }
};

TEST_F(KeepPrecipitation, OneSeriesInMillilitres)
{
    M.plottitle(4) = QStringLiteral("Chloride with silver nitrate");
    M.seriescount = 1;
    // The volume line depends on this switch: the next test sets it to 0 and expects no such line,
    // although its volumes are 50.
    M.xinml = 1;
    M.plotanalyte = 1;
    M.plottitrant = 0;
    put(1, "AgCl", "-9.74", 1, 0.1f, 0.05f, 25.0f);
    const QStringList expected {
        "Chloride with silver nitrate",
        "Precipitation Titration",
        "AgCl",
        "Log Ks =  -9.74",
        "Analyte, mol/L = 0.1",
        "Titrant, mol/L = 0.05",
        "Initital volume, mL = 25",
        " ",
        "plot analyte",
        " ",
    };
    EXPECT_EQ(keeplines(plottypes::TitrateKs), expected);
}

TEST_F(KeepPrecipitation, SeveralSeriesWithoutCurvesOrVolume)
{
    M.plottitle(4).clear();
    M.seriescount = 2;
    M.xinml = 0;
    M.plotanalyte = 0;
    M.plottitrant = 0;
    put(1, "", "1.8e-10", 0, 0.1f, 0.1f, 50.0f);
    put(2, "iodide", "not a number", 0, 0.02f, 0.125f, 50.0f);
    // An empty title or note still takes a line. With no curve chosen, the " " ending the last
    // series and the " " ending the record stand next to each other.
    const QStringList expected {
        "",
        "Precipitation Titration, series 1",
        "",
        "Ks =  1.8e-10",
        "Analyte, mol/L = 0.1",
        "Titrant, mol/L = 0.1",
        " ",
        "Precipitation Titration, series 2",
        "iodide",
        "Ks =  not a number",
        "Analyte, mol/L = 0.02",
        "Titrant, mol/L = 0.125",
        " ",
        " ",
    };
    EXPECT_EQ(keeplines(plottypes::TitrateKs), expected);

    // Both curves: named once after the last series, not per series.
    M.plotanalyte = 1;
    M.plottitrant = 1;
    const QStringList lines = keeplines(plottypes::TitrateKs);
    EXPECT_EQ(lines.count(QStringLiteral("plot analyte")), 1);
    EXPECT_EQ(lines.mid(lines.size() - 3),
        QStringList({ QStringLiteral("plot analyte"), QStringLiteral("plot titrant"),
            QStringLiteral(" ") }));
}

// The stacked titration draws fifteen titrations with series 1's constant,
// analyte and titrant alike at 10^((1 - s)/2) mol/L; the dialog leaves series
// 1's own concentrations empty, and the record lists what is drawn.
TEST_F(KeepPrecipitation, StackedTitrationListsTheFifteenTitrationsDrawn)
{
    M.plottitle(4) = QStringLiteral("Ag+ with I-");
    M.seriescount = 1; // not drawn yet
    M.xinml = 1;
    M.plotanalyte = 1;
    M.plottitrant = 0;
    // The stored zeros show whether the record copies them: the first block must read 1 mol/L for
    // both solutions.
    put(1, "Ag+ with I-", "-16.08", 1, 0.0f, 0.0f, 50.0f);
    const QStringList lines = keeplines(plottypes::StackedTitrationKs);
    // Title, fifteen blocks of seven lines, then one curve name and the closing " ": 108 lines.
    ASSERT_EQ(lines.size(), 1 + 15 * 7 + 2);
    const QStringList first { "Precipitation Titration, series 1", "Ag+ with I-",
        "Log Ks =  -16.08", "Analyte, mol/L = 1", "Titrant, mol/L = 1", "Initital volume, mL = 50",
        " " };
    EXPECT_EQ(lines.mid(1, 7), first);
    const std::pair<int, const char*> conc[]
        = { { 2, "0.31622776" }, { 3, "0.1" }, { 5, "0.01" }, { 15, "1e-7" } };
    for (const auto& [s, c] : conc) {
        // Index of the heading of block s: s = 3 gives 1 + 2 * 7 = 15, and its volume is at 20.
        const int at = 1 + (s - 1) * 7;
        EXPECT_EQ(lines[at], QStringLiteral("Precipitation Titration, series %1").arg(s));
        EXPECT_EQ(lines[at + 2], QStringLiteral("Log Ks =  -16.08"));
        EXPECT_EQ(lines[at + 3], QStringLiteral("Analyte, mol/L = ") + QString::fromUtf8(c));
        EXPECT_EQ(lines[at + 4], QStringLiteral("Titrant, mol/L = ") + QString::fromUtf8(c));
        EXPECT_EQ(lines[at + 5], QStringLiteral("Initital volume, mL = 50"));
    }
    EXPECT_EQ(lines.last(2), QStringList({ QStringLiteral("plot analyte"), QStringLiteral(" ") }));
}

} // namespace
