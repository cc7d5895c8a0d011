// Storing and retrieving a series of the redox species dialog: every text
// comes back as typed, the numbers the calculations read, and what the
// species names decide (the solid, the number of half reactions).
#include "redox_species_fixture.h"

#include "core/numtext.h"
#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"

// These tests write texts into the fields of the open dialog, call store(s) to carry them into the
// shared model M, then check M or call retrieve(s) to fill the fields again. Along the way store
// derives further values from the texts: the numbers, the solid flag and the count of half
// reactions. The tests call store before retrieve, and empty or preset a value in between where a
// leftover could pass for a result.
class ESeries : public EDialogTest { };

TEST_F(ESeries, EveryTextComesBackAsTypedForAnySeries)
{
    WindowE* w = openE(31);
    for (int s : { 1, 2, 20 }) {
        SCOPED_TRACE(s);
        // Letter, row and series all enter the text, so a mix-up of fields, rows or series shows:
        // " X", row 1, series 2 gives " X1 s2". The leading blank would reveal trimming.
        const auto cell = [s](const char* what, int k) {
            return QStringLiteral("%1%2 s%3").arg(QLatin1String(what)).arg(k).arg(s);
        };
        M.datanote(3) = QStringLiteral("note of %1").arg(s);
        for (int i = 1; i <= 9; ++i)
            control<QLineEdit>(w, "EditField1", i)->setText(cell(" X", i));
        for (int j = 1; j <= 8; ++j) {
            control<QLineEdit>(w, "EditField2", j)->setText(cell("n", j));
            control<QLineEdit>(w, "EditField3", j)->setText(cell("m", j));
            control<QLineEdit>(w, "EditField4", j)->setText(cell(".", j));
            control<QLineEdit>(w, "EditField8", j)->setText(cell("w", j));
            control<QLineEdit>(w, "EditField9", j)->setText(cell("a", j));
            control<QLineEdit>(w, "EditField10", j)->setText(cell("b", j));
        }
        w->store(s);
        // Without this the old texts would still stand in the fields, and the comparisons below
        // would pass even if retrieve did nothing.
        w->emptyfields();
        w->retrieve(s);
        EXPECT_EQ(M.datanote(3), QStringLiteral("note of %1").arg(s));
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(control<QLineEdit>(w, "EditField1", i)->text(), cell(" X", i));
            // The model counts species from 0 and the fields from 1, so field 9 is index 8.
            EXPECT_EQ(M.speciesnames(i - 1, s), cell(" X", i));
        }
        for (int j = 1; j <= 8; ++j) {
            EXPECT_EQ(control<QLineEdit>(w, "EditField2", j)->text(), cell("n", j));
            EXPECT_EQ(control<QLineEdit>(w, "EditField3", j)->text(), cell("m", j));
            // A text such as ".1 s1" is not a number, yet it has to come back unchanged: keeping
            // the text does not depend on reading a value from it.
            EXPECT_EQ(control<QLineEdit>(w, "EditField4", j)->text(), cell(".", j));
            EXPECT_EQ(control<QLineEdit>(w, "EditField8", j)->text(), cell("w", j));
            EXPECT_EQ(control<QLineEdit>(w, "EditField9", j)->text(), cell("a", j));
            EXPECT_EQ(control<QLineEdit>(w, "EditField10", j)->text(), cell("b", j));
        }
    }
}

// The expected count is the highest named species among 1 to 8, less one, and 0 without any.
// Species 2, 3 and 6 give 6 - 1 = 5; species 9 is not counted, so 2 to 9 give 8 - 1 = 7, and 9
// beside the first gives 0.
TEST_F(ESeries, TheSpeciesNamesDecideTheSolidAndTheHalfReactions)
{
    WindowE* w = openE(31);
    struct Case {
        const char* first;
        std::vector<int> named; // further species with a name (2..9)
        // 1 when the first name ends in "(s)", in either case of the letter; "(s)Fe" has it in
        // front and gives 0.
        int firstsolid;
        int nsteps;
    };
    const Case cases[] = {
        { "Fe(s)", { 2, 3 }, 1, 2 }, { "Fe(S)", { 2 }, 1, 1 }, { "(s)Fe", { 2 }, 0, 1 },
        { "Fe", { 2 }, 0, 1 }, { "", {}, 0, 0 }, { "A", { 2, 3, 6 }, 0, 5 },
        { "A", { 2, 3, 4, 5, 6, 7, 8, 9 }, 0, 7 }, { "A", { 9 }, 0, 0 },
        { "A", { 4 }, 0, 3 }, // a blank species below does not matter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.named.size()));
        // Names left from the case before would count too: species 8 of the full list would turn
        // the 0 expected for { 9 } into 7.
        w->emptyfields();
        control<QLineEdit>(w, "EditField1", 1)->setText(QString::fromLatin1(c.first));
        for (int i : c.named)
            control<QLineEdit>(w, "EditField1", i)->setText(QStringLiteral("S%1").arg(i));
        w->store(1);
        EXPECT_EQ(M.firstsolid(1), c.firstsolid);
        EXPECT_EQ(M.nsteps(1), c.nsteps);
    }
    // A name of blanks is a name.
    w->emptyfields();
    // Species 1 and 2 stay empty, so the single blank alone has to yield 3 - 1 = 2; a trimmed name
    // would yield 0.
    control<QLineEdit>(w, "EditField1", 3)->setText(QStringLiteral(" "));
    w->store(1);
    EXPECT_EQ(M.nsteps(1), 2);
}

TEST_F(ESeries, NumbersAreReadAndNonNumbersRefused)
{
    WindowE* w = openE(32);
    control<QLineEdit>(w, "EditField1", 1)->setText(QStringLiteral("A"));
    control<QLineEdit>(w, "EditField1", 2)->setText(QStringLiteral("B"));
    control<QLineEdit>(w, "EditField4", 1)->setText(QStringLiteral("2.5e-1"));
    control<QLineEdit>(w, "EditField2", 1)->setText(QStringLiteral("2"));
    control<QLineEdit>(w, "EditField3", 1)->setText(QStringLiteral("abc"));
    control<QLineEdit>(w, "EditField5")->setText(QStringLiteral("7.50"));
    control<QLineEdit>(w, "EditField7")->setText(QStringLiteral("0.10"));
    // With two species there is one half reaction, so row 2 lies beyond the count.
    control<QLineEdit>(w, "EditField4", 2)->setText(QStringLiteral(".5"));
    // Preset to a value that is neither 0 nor in any field, so that a refused text can be told
    // from one read as 0.
    M.redoxnum(2, 1, 1) = 3.0f;
    w->store(1);
    // The first index of redoxnum does not follow the field names: 0 is read from EditField4, 1
    // from EditField2 and 2 from EditField3.
    EXPECT_FLOAT_EQ(M.redoxnum(0, 1, 1), 0.25f);
    EXPECT_FLOAT_EQ(M.redoxnum(1, 1, 1), 2.0f);
    EXPECT_FLOAT_EQ(M.redoxnum(2, 1, 1), 3.0f) << "letters are refused: the value stays";
    EXPECT_FALSE(fieldmark(control<QLineEdit>(w, "EditField3", 1)).isEmpty())
        << "and the field says so";
    // The mark belongs to the single field: the readable number in the same row stays unmarked.
    EXPECT_TRUE(fieldmark(control<QLineEdit>(w, "EditField4", 1)).isEmpty());
    EXPECT_FLOAT_EQ(M.redoxnum(3, 1, 1), 0.0f) << "a blank field reads as 0";
    EXPECT_FLOAT_EQ(M.redoxnum(0, 2, 1), 0.5f) << "a row without species stores its numbers";
    EXPECT_FLOAT_EQ(M.ph(1), 7.5f);
    EXPECT_FLOAT_EQ(M.conc(1), 0.1f);

    // Values beyond single precision are refused: the series keeps its own.
    for (QLineEdit* f :
        { control<QLineEdit>(w, "EditField4", 1), control<QLineEdit>(w, "EditField5"),
            control<QLineEdit>(w, "EditField7"), control<QLineEdit>(w, "EditField9", 1) })
        f->setText(QStringLiteral("1e39"));
    // 1e39 still fits a double but exceeds the float limit of about 3.4e38; -1e400 overflows a
    // double as well, so both kinds of overflow are covered, and the negative sign too.
    control<QLineEdit>(w, "EditField3", 1)->setText(QStringLiteral("-1e400"));
    w->store(1);
    // The values expected from here on are those the first store left.
    EXPECT_FLOAT_EQ(M.redoxnum(0, 1, 1), 0.25f);
    EXPECT_FLOAT_EQ(M.redoxnum(2, 1, 1), 3.0f);
    EXPECT_FLOAT_EQ(M.redoxnum(4, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(M.ph(1), 7.5f);
    EXPECT_FLOAT_EQ(M.conc(1), 0.1f);
    EXPECT_FALSE(fieldmark(control<QLineEdit>(w, "EditField7")).isEmpty());

    // Back in the fields: the E° as typed, pH and concentration as numbers.
    control<QLineEdit>(w, "EditField4", 1)->setText(QStringLiteral(".5"));
    // The trailing zeros tell the two ways apart: a kept text would return as 7.50, a number
    // written anew returns as 7.5.
    control<QLineEdit>(w, "EditField5")->setText(QStringLiteral("7.50"));
    control<QLineEdit>(w, "EditField7")->setText(QStringLiteral("0.10"));
    w->store(1);
    w->retrieve(1);
    EXPECT_EQ(control<QLineEdit>(w, "EditField4", 1)->text(), ".5");
    EXPECT_EQ(control<QLineEdit>(w, "EditField5")->text(), "7.5");
    EXPECT_EQ(control<QLineEdit>(w, "EditField7")->text(), "0.1");
}

TEST_F(ESeries, RowEightAndSpeciesNineAreKeptAsTextsOnly)
{
    WindowE* w = openE(31);
    for (int i = 1; i <= 9; ++i)
        control<QLineEdit>(w, "EditField1", i)->setText(QStringLiteral("S%1").arg(i));
    for (int j = 1; j <= 8; ++j)
        control<QLineEdit>(w, "EditField4", j)->setText(QString::number(j));
    // A preset unlike both 0 and the 8 typed in that row, so that clearing the number would show
    // as well as storing it.
    M.redoxnum(0, 8, 1) = -3.0f;
    w->store(1);
    EXPECT_EQ(M.nsteps(1), 7);
    EXPECT_FLOAT_EQ(M.redoxnum(0, 7, 1), 7.0f);
    EXPECT_FLOAT_EQ(M.redoxnum(0, 8, 1), -3.0f) << "row 8 reaches no number";
    // The text table is indexed differently from the numbers: the text of EditField4 is at 4, its
    // number at 0.
    EXPECT_EQ(M.redoxtext(4, 8, 1), "8");
    EXPECT_EQ(M.speciesnames(8, 1), "S9");
}

TEST_F(ESeries, TheChosenPotentialIsOneTextForAllSeries)
{
    WindowE* w = openE(31);
    control<QLineEdit>(w, "EditField6")->setText(QString());
    // Set after the field was emptied, so it is store that has to replace it: an empty field
    // clears the potential instead of leaving the old one.
    M.answer = QStringLiteral("stale");
    w->store(1);
    EXPECT_EQ(M.answer, "");
    control<QLineEdit>(w, "EditField6")->setText(QStringLiteral(".25"));
    w->store(1);
    // Series 2 has not been stored here, so the text retrieved for it can come only from what was
    // stored with series 1.
    M.seriescount = 2;
    M.editseries = 2;
    control<QLineEdit>(w, "EditField6")->clear();
    w->retrieve(2);
    EXPECT_EQ(control<QLineEdit>(w, "EditField6")->text(), ".25");
}
