// The redox titration section of the keep record, against lines written by
// hand from the model as the dialog stores it.
#include "common/testsupport.h"

#include "core/keep/keep.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <array>

class KeepRedoxTitration : public ModelTest {
protected:
    // Series s as the dialog stores it: the eight species fields, then per
    // row electrons, H+, H2O and E° as typed; the counts as store derives them.
    static void put(int s, std::array<const char*, 8> species,
        std::initializer_list<std::pair<int, std::array<const char*, 4>>> rows,
        const char* note = "")
    {
        M.rtittext(0, 0, s) = QString::fromLatin1(note);
        for (int i = 1; i <= 8; ++i)
            M.rtittext(1, i, s) = QString::fromLatin1(species[i - 1]);
        for (const auto& [r, t] : rows) {
            M.rtittext(2, r, s) = QString::fromLatin1(t[0]);
            M.rtittext(3, r, s) = QString::fromLatin1(t[1]);
            M.rtittext(5, r, s) = QString::fromLatin1(t[2]);
            M.rtittext(4, r, s) = QString::fromLatin1(t[3]);
        }
        M.nsteps(s) = 0;
        M.noxidant(s) = 0;
        for (int i = 1; i <= 3; ++i) {
            if (species[i][0] != '\0')
                M.nsteps(s) = i;
            if (species[i + 4][0] != '\0')
                M.noxidant(s) = i;
        }
        M.conc(s) = 0.1f;
        M.titrantconc(s) = 0.1f;
        M.volume0(s) = 50.0f;
    }
};

TEST_F(KeepRedoxTitration, TinWithIronAsTheDialogStoredIt)
{
    for (int type : { 33, 34 }) {
        SCOPED_TRACE(type);
        M.seriescount = 1;
        M.xinml = 1;
        M.plottitle(5) = QStringLiteral("Titration of Sn+2 with Fe+3");
        put(1, { "Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", "" },
            { { 1, { "2", "0", "0", "0.139" } }, { 4, { "1", "0", "0", ".732" } } },
            "Titration of Sn+2 with Fe+3");
        const QStringList expected {
            "Titration of Sn+2 with Fe+3",
            "Redox titration",
            "Titration of Sn+2 with Fe+3",
            "Reductant (gets oxidized)",
            "Sn+2",
            "Sn+4",
            "Concentration  = 0.1",
            "Sn+4 + 2 e- + 0 H+ = Sn+2 + 0 H2O, Eo = 0.139",
            " ",
            "Oxidant (gets reduced)",
            "Fe+3",
            "Fe+2",
            "Concentration  = 0.1",
            "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = .732",
            " ",
            "pH  = 0",
            "reference voltage  = 0",
            "initial mL  = 50",
            " ",
            " ",
        };
        EXPECT_EQ(keeplines(type), expected);
    }
}

TEST_F(KeepRedoxTitration, GapsAndSeveralSeries)
{
    M.seriescount = 2;
    M.xinml = 0;
    // Series 1: reductant species 2 left empty, oxidant species 6 left empty.
    put(1, { "A", "", "C", "", "P", "", "R", "" },
        { { 1, { "1", "", "", "0.1" } }, { 2, { "2", "", "", "0.2" } },
            { 4, { "1", "", "", "1.0" } }, { 5, { "3", "", "", "1.5" } } });
    // Series 2: nothing but its note.
    put(2, { "", "", "", "", "", "", "", "" }, {}, "empty");
    M.ph(2) = 7.0f;
    const QStringList expected {
        "",
        "Redox titration, series 1",
        "",
        "Reductant (gets oxidized)",
        "A",
        "",
        "C",
        "Concentration  = 0.1",
        " + 1 e- +  H+ = A +  H2O, Eo = 0.1",
        "C + 2 e- +  H+ =  +  H2O, Eo = 0.2",
        " ",
        "Oxidant (gets reduced)",
        "P",
        "",
        "R",
        "Concentration  = 0.1",
        // Row 4 joins the two lowest states (the empty one and R), row 5 P
        // and the empty one.
        " + 1 e- +  H+ = R +  H2O, Eo = 1.0",
        "P + 3 e- +  H+ =  +  H2O, Eo = 1.5",
        " ",
        "pH  = 0",
        "reference voltage  = 0",
        " ",
        " ",
        "Redox titration, series 2",
        "empty",
        "Reductant (gets oxidized)",
        "",
        "Concentration  = 0.1",
        " ",
        "Oxidant (gets reduced)",
        "",
        "Concentration  = 0.1",
        " ",
        "pH  = 7",
        "reference voltage  = 0",
        " ",
        " ",
    };
    EXPECT_EQ(keeplines(plottypes::TitrateE), expected);
}

// The stacked titration draws nine titrations of series 1 at pH 0 to 8,
// whatever the other series hold: the record lists those nine, each with
// series 1's species, note and numbers and the pH its label shows.
TEST_F(KeepRedoxTitration, StackedTitrationListsTheNineTitrationsDrawn)
{
    M.seriescount = 1; // not drawn yet
    M.xinml = 1;
    M.plottitle(5) = QStringLiteral("Titration of Sn+2 with Fe+3");
    put(1, { "Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", "" },
        { { 1, { "2", "0", "0", "0.139" } }, { 4, { "1", "0", "0", ".732" } } },
        "Titration of Sn+2 with Fe+3");
    M.ph(1) = 3.5f; // the user's own pH, not one the plot draws
    put(2, { "X", "", "", "", "", "", "", "" }, {}, "another system");
    const QStringList lines = keeplines(plottypes::StackedTitrationE);
    // The title, then nine blocks of the 19 lines of one series.
    ASSERT_EQ(lines.size(), 1 + 9 * 19);
    EXPECT_EQ(lines[0], "Titration of Sn+2 with Fe+3");
    for (int n = 1; n <= 9; ++n) {
        const QStringList block = lines.mid(1 + (n - 1) * 19, 19);
        EXPECT_EQ(block[0], QStringLiteral("Redox titration, series %1").arg(n));
        EXPECT_EQ(block[1], "Titration of Sn+2 with Fe+3");
        EXPECT_EQ(block[4], "Sn+4");
        EXPECT_EQ(block[6], "Sn+4 + 2 e- + 0 H+ = Sn+2 + 0 H2O, Eo = 0.139");
        EXPECT_EQ(block[12], "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = .732");
        EXPECT_EQ(block[14], QStringLiteral("pH  = %1").arg(n - 1));
        EXPECT_EQ(block[16], "initial mL  = 50");
    }
    EXPECT_FALSE(lines.contains(QStringLiteral("another system")));
    EXPECT_FALSE(lines.contains(QStringLiteral("pH  = 3.5")));

    // The same series overlaid in the titration proper are written as held.
    M.seriescount = 9;
    EXPECT_EQ(keeplines(plottypes::TitrateE).count(QStringLiteral("Reductant (gets oxidized)")), 9);
}
