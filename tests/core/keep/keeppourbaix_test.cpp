// The Pourbaix section of the keep record, against lines written by hand.
#include "common/testsupport.h"

#include "core/keep/keep.h"
#include "core/module1.h"
#include "core/plottypes.h"

// Fills the shared model M the way the section reads it, so that a test only lists its species
// rows. The tests then compare the complete list of lines, including order and blank ones.
class KeepPourbaix : public ModelTest {
protected:
    // Series s as the dialog stores it: element, master ion, other, rows of
    // species with a, b, c and E°.
    struct Row {
        const char* species;
        // Coefficients of H2O, H+ and e- in that order, then the potential. A row 4, -7, -6 is
        // written as "4 H2O + -7 H+ + -6 e-", signs kept.
        float a, b, c, e0;
    };
    static void put(
        int s, const char* element, std::initializer_list<Row> rows, const char* note = "")
    {
        M.pourbaixtext(0, 0, s) = QString::fromLatin1(note);
        M.speciesnames(0, s) = QString::fromLatin1(element);
        // Names share one array: 0 is the element, 8 and 9 are fixed here, so put has room for
        // seven rows before it overwrites them.
        M.speciesnames(8, s) = QStringLiteral("H+");
        M.speciesnames(9, s) = QStringLiteral("H2O");
        int i = 0;
        for (const Row& r : rows) {
            ++i;
            M.speciesnames(i, s) = QString::fromLatin1(r.species);
            // The table holds the numbers in the reverse order of Row: potential first, then c, b
            // and a.
            M.pourbaixnum(0, i, s) = r.e0;
            M.pourbaixnum(1, i, s) = r.c;
            M.pourbaixnum(2, i, s) = r.b;
            M.pourbaixnum(3, i, s) = r.a;
        }
        // Rows start at 1, so this is both their count and the last index used.
        M.nsteps(s) = i;
    }
};

TEST_F(KeepPourbaix, OneSeriesAsTheDialogStoredIt)
{
    M.plottitle(7) = QStringLiteral("Sulfur");
    // The note equals the plot title here, which is why "Sulfur" is expected as both the first and
    // the third line.
    put(1, "S(s)", { { "HSO4-", 4, -7, -6, 0.333f }, { "H2S", 0, 2, 2, 0.144f } }, "Sulfur");
    M.pourbaixemax = 2.0f;
    M.pourbaixemin = -2.0f;
    const QStringList expected {
        "Sulfur",
        "EH vs pH (Pourbaix diagrams)",
        "Sulfur",
        "Element = S(s)",
        "Other species containing that element",
        "HSO4-",
        "H2S",
        "Master ion = H+",
        "Other = H2O",
        "Balanced redox equations ",
        "S(s) + 4 H2O + -7 H+ + -6 e- = HSO4-, Reduction half reaction Eo = 0.333",
        "S(s) + 0 H2O + 2 H+ + 2 e- = H2S, Reduction half reaction Eo = 0.144",
        "Emax, V = 2",
        "Emin, V = -2",
    };
    EXPECT_EQ(keeplines(plottypes::Pourbaix), expected);
}

TEST_F(KeepPourbaix, EverySeriesIsWrittenNotOnlyTheFirst)
{
    // Two series, the second with an unnamed row between named ones: its
    // row is written with an empty name.
    M.seriescount = 2;
    // The series being edited is the last one, yet series 1 must be written too.
    M.editseries = 2;
    put(1, "S(s)", { { "S-2", 0, 0, 2, -0.444f } }, "Sulfur");
    // The row without a name still counts: it gives an empty line in the species list and an
    // equation with nothing after the equals sign.
    put(2, "Fe(s)",
        { { "Fe+2", 0, 0, -2, -0.44f }, { "", 0, 0, 0, 0 }, { "Fe+3", 0, 0, -3, -0.0363f } },
        "Iron");
    // The potential limits belong to the whole plot, so they appear once, after the last series.
    // Each series ends with a line of one blank, which the single-series record doesn't have.
    M.pourbaixemax = 1.5f;
    M.pourbaixemin = -0.5f;
    const QStringList expected {
        "",
        "EH vs pH (Pourbaix diagrams), series 1",
        "Sulfur",
        "Element = S(s)",
        "Other species containing that element",
        "S-2",
        "Master ion = H+",
        "Other = H2O",
        "Balanced redox equations ",
        "S(s) + 0 H2O + 0 H+ + 2 e- = S-2, Reduction half reaction Eo = -0.444",
        " ",
        "EH vs pH (Pourbaix diagrams), series 2",
        "Iron",
        "Element = Fe(s)",
        "Other species containing that element",
        "Fe+2",
        "",
        "Fe+3",
        "Master ion = H+",
        "Other = H2O",
        "Balanced redox equations ",
        "Fe(s) + 0 H2O + 0 H+ + -2 e- = Fe+2, Reduction half reaction Eo = -0.44",
        "Fe(s) + 0 H2O + 0 H+ + 0 e- = , Reduction half reaction Eo = 0",
        "Fe(s) + 0 H2O + 0 H+ + -3 e- = Fe+3, Reduction half reaction Eo = -0.0363",
        " ",
        "Emax, V = 1.5",
        "Emin, V = -0.5",
    };
    EXPECT_EQ(keeplines(plottypes::Pourbaix), expected);
}
