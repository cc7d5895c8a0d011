// Keeping from the dialogs whose record holds computed tables: the species
// table of Solve species and Solve redox fractions is computed for the record
// without opening its window, and row for row it is what the window shows
// when opened; the voltammetry record holds the data of the parameters just
// typed, not of the last drawing.
#include "masterion_fixture.h"
#include "redox_species_fixture.h"
#include "voltammetry_fixture.h"

#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/common/userio.h"
#include "ui/controls.h"
#include "ui/dialogs/solubility/windowfraction.h"
#include "ui/dialogs/voltammetry/windowcyclic.h"
#include "ui/dialogs/voltammetry/windowedata.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A dialog fixture whose save dialog answers with a file in a fresh folder.
template <class Base> class Keeping : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_inner = userio::setAnswerer(nullptr);
        userio::setAnswerer([this](const userio::Request& r) {
            if (r.kind != userio::Request::Kind::SaveFile)
                return m_inner(r);
            userio::Answer a;
            a.path = m_dir.filePath(QStringLiteral("record.txt"));
            return a;
        });
    }
    void TearDown() override
    {
        WindowFraction::closeifopen();
        userio::setAnswerer(m_inner);
        Base::TearDown();
    }

    // Presses the open dialog's keep button; the lines of the record it wrote.
    QStringList keep()
    {
        Base::press(QStringLiteral("BevelButtonKeep"));
        QFile f(m_dir.filePath(QStringLiteral("record.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        lines.removeLast(); // after the last line end
        return lines;
    }

    // The table's rows in the record (from the line after first) against the
    // open table window's fields, row by row.
    static void sameastable(const QStringList& lines, qsizetype first, int rows)
    {
        WindowFraction* t = WindowFraction::ifopen();
        ASSERT_NE(t, nullptr);
        ASSERT_GE(lines.size(), first + 1 + rows);
        for (int i = 0; i < rows; ++i) {
            const QString shown = control<QLineEdit>(t, "EditField2", i)->text();
            EXPECT_FALSE(shown.isEmpty()) << i;
            EXPECT_TRUE(lines[first + 1 + i].endsWith(QStringLiteral(" = ") + shown))
                << lines[first + 1 + i].toStdString() << " / " << shown.toStdString();
        }
    }

private:
    QTemporaryDir m_dir;
    userio::Answerer m_inner;
};

using KeepSpecies = Keeping<KDialogTest>;
using KeepRedoxFractions = Keeping<EDialogTest>;

using KeepCyclic = Keeping<CyclicDialogTest>;

} // namespace

// Silver chloride at pCl 2: [Ag+] = Ks / [Cl-] = 10^-9.7 / 10^-2 = 1.99526e-8.
TEST_F(KeepSpecies, TheTableIsComputedWithoutOpeningItsWindow)
{
    openk(plottypes::SolveSpeciesLogConc);
    press(QStringLiteral("BevelButtonExample"));
    WindowFraction::closeifopen();
    const QStringList lines = keep();
    EXPECT_FALSE(M.windowfractionopen);
    EXPECT_EQ(WindowFraction::ifopen(), nullptr);

    const qsizetype chosen = lines.indexOf(QStringLiteral("Chosen pCl = 2"));
    ASSERT_GT(chosen, 0);
    EXPECT_EQ(lines[chosen - 1], QString());
    EXPECT_EQ(lines[chosen + 1], QStringLiteral("[Ag+] = 1.99526e-8"));
    const int rows = M.nsteps(1) + 2; // the species and the master ion
    EXPECT_EQ(lines.size(), chosen + 1 + rows) << "the master ion's line ends the record";
    EXPECT_EQ(lines.last(), QStringLiteral("[Cl-] = 0.01"));

    press(QStringLiteral("PushButton6")); // Show Table
    EXPECT_EQ(control<QLabel>(WindowFraction::ifopen(), "StaticText3")->text(),
        QStringLiteral("Chosen pCl"));
    sameastable(lines, chosen, rows);
}

// Vanadium at 0.5 V and pH 0: V(s) is solid, VO+2 holds 0.998246 of the rest.
TEST_F(KeepRedoxFractions, TheTableIsComputedWithoutOpeningItsWindow)
{
    openE(plottypes::SolveRedoxDistribution);
    example(2);
    WindowFraction::closeifopen();
    const QStringList lines = keep();
    EXPECT_FALSE(M.windowfractionopen);
    EXPECT_EQ(WindowFraction::ifopen(), nullptr);

    const qsizetype chosen = lines.indexOf(QStringLiteral("pH = 0"));
    ASSERT_GT(chosen, 0);
    // The chosen potential as typed (".5").
    EXPECT_EQ(lines[chosen - 1], QStringLiteral("E = ") + M.answer);
    EXPECT_DOUBLE_EQ(numtext::val(M.answer), 0.5);
    const int rows = M.nsteps(1) + 1;
    ASSERT_EQ(rows, 5);
    ASSERT_EQ(lines.size(), chosen + 1 + rows);
    EXPECT_EQ(lines[chosen + 1], QStringLiteral("V(s) = solid"));
    EXPECT_TRUE(lines[chosen + 4].startsWith(QStringLiteral("VO+2 = ")));
    EXPECT_NEAR(numtext::val(lines[chosen + 4].mid(7)), 0.998246, 2e-6);

    press(QStringLiteral("PushButton6")); // Show Table
    sameastable(lines, chosen, rows);
}

// The keep button applies what was typed: the parameter block and the data
// list both start from the new initial potential, simulated for the record.
TEST_F(KeepCyclic, TheDataFollowTheParametersJustTyped)
{
    M.plottype = plottypes::CyclicVoltammetry;
    M.seriescount = 1;
    M.editseries = 1;
    WindowCyclic::instance();
    press(QStringLiteral("BevelButtonExample1"));
    type(QStringLiteral("EditField13"), QStringLiteral("0.25"));
    const QStringList lines = keep();
    EXPECT_TRUE(lines.contains(QStringLiteral("Initial volts = 0.25")));
    const qsizetype heading
        = lines.indexOf(QStringLiteral("Index1\tSeconds\tApplied volts\tMicroamps"));
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines[heading + 1], QStringLiteral("0\t0\t0.25\t"));
    // Every time step of the run follows, then the closing line.
    const int steps = 200 * (M.resolution + 1);
    ASSERT_EQ(lines.size(), heading + 2 + steps + 1);
    EXPECT_TRUE(lines[heading + 1 + steps].startsWith(QString::number(steps) + u'\t'));
    EXPECT_EQ(lines.last(), QStringLiteral(" "));
}
