// The redox titration dialog's commands: a series stored and retrieved, the
// counts and flags derived from the fields, the role menus and their title,
// the series navigation, clear and the "mL" box.
#include "redoxtitration_fixture.h"

#include "ui/common/fieldnumbers.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

class RSeries : public RDialogTest {
protected:
    void species(std::array<const char*, 8> names)
    {
        for (int i = 1; i <= 8; ++i)
            named<QLineEdit>("EditField1", i)->setText(QString::fromUtf8(names[i - 1]));
    }

    // The dialog open on series s of 20 in overlay mode.
    void restartat(int s)
    {
        WindowR::closeifopen();
        M.plottype = 33;
        M.overlaymode = 1;
        M.seriescount = 20;
        M.editseries = s;
        WindowR::instance();
    }
};

TEST_F(RSeries, CountsAndTheSolidFlagComeFromTheSpeciesFields)
{
    WindowR* w = openr(33);
    const struct {
        std::array<const char*, 8> names;
        int nsteps;
        int noxidant;
        int firstsolid;
    } cases[] = {
        { { "A", "B", "", "D", "P", "Q", "R", "" }, 3, 2, 0 }, // a gap does not stop the count
        { { "A", "", "", "", "P", "", "", "" }, 0, 0, 0 },
        { { "Fe(s)", "Fe+2", "", "", "P", "", "", "S" }, 1, 3, 1 },
        { { "FE(S)", "", "", "", "", "", "", "" }, 0, 0, 1 },
        { { "(s)Fe", "", "", "", "", "", "", "" }, 0, 0, 0 }, // the mark must follow a letter
        { { "Sn+2", "Sn+4", "", "", "", "", "", "" }, 1, 0, 0 },
        { { " ", " ", "", "", "", " ", "", "" }, 1, 1, 0 }, // blanks are not empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names[0]);
        species(c.names);
        w->process();
        EXPECT_EQ(M.nsteps(1), c.nsteps);
        EXPECT_EQ(M.noxidant(1), c.noxidant);
        EXPECT_EQ(M.firstsolid(1), c.firstsolid);
    }
}

TEST_F(RSeries, DistributionNamesTheOxidantLowestStateFirst)
{
    WindowR* w = openr(34);
    species({ "Fe+2", "Fe+3", "", "", "Ce+4", "Ce+3", "", "" });
    w->process();
    const char* distribution[] = { "Ce+3", "Ce+4", "", "", "", "" };
    for (int k = 4; k <= 9; ++k)
        EXPECT_EQ(M.speciesnames(k, 1), distribution[k - 4]) << k;
    EXPECT_EQ(M.speciesnames(0, 1), "Fe+2");

    species({ "", "", "", "", "MnO4-", "", "", "" });
    w->process();
    EXPECT_EQ(M.speciesnames(4, 1), "");
    EXPECT_EQ(M.speciesnames(5, 1), "MnO4-");

    species({ "", "", "", "", "A+3", "A+2", "A+1", "A" });
    w->process();
    const char* four[] = { "A", "A+1", "A+2", "A+3", "", "" };
    for (int k = 4; k <= 9; ++k)
        EXPECT_EQ(M.speciesnames(k, 1), four[k - 4]) << k;

    // The titration curve keeps the fields' order and leaves 8 and 9 alone.
    M.plottype = 33;
    M.speciesnames(8, 1) = "x";
    species({ "", "", "", "", "Ce+4", "Ce+3", "", "" });
    w->process();
    EXPECT_EQ(M.speciesnames(4, 1), "Ce+4");
    EXPECT_EQ(M.speciesnames(5, 1), "Ce+3");
    EXPECT_EQ(M.speciesnames(6, 1), "");
    EXPECT_EQ(M.speciesnames(8, 1), "x");
}

TEST_F(RSeries, StoredSeriesComesBackAsTyped)
{
    for (int s : { 1, 20 }) {
        SCOPED_TRACE(s);
        restartat(s);
        WindowR* w = WindowR::ifopen();
        species({ "Fe(s)", "Fe+2", "Fe+3", "", "MnO4-", "Mn+2", "", "" });
        for (int r = 1; r <= 6; ++r) {
            named<QLineEdit>("EditField2", r)->setText(QString::number(r));
            named<QLineEdit>("EditField3", r)->setText(r == 2 ? "abc" : "8");
            named<QLineEdit>("EditField10", r)->setText("4");
            named<QLineEdit>("EditField4", r)->setText(r == 4 ? ".732" : "1.5");
        }
        type("EditField5", "x1");
        type("EditField6", "0.241");
        type("EditField7", "0.05");
        type("EditField8", "2e-2");
        press("PushButton4");
        EXPECT_FLOAT_EQ(M.rtitnum(0, 4, s), 0.732f);
        EXPECT_FLOAT_EQ(M.rtitnum(1, 3, s), 3.0f);
        EXPECT_FLOAT_EQ(M.rtitnum(2, 2, s), 0.0f) << "refused: the fresh series keeps its 0";
        EXPECT_FLOAT_EQ(M.rtitnum(3, 6, s), 4.0f);
        EXPECT_FLOAT_EQ(M.refvolts(s), 0.241f);
        EXPECT_FLOAT_EQ(M.titrantconc(s), 0.02f);

        // Another series in between, then this one again.
        species({ "", "", "", "", "", "", "", "" });
        w->retrieve(s);
        EXPECT_EQ(named<QLineEdit>("EditField1", 1)->text(), "Fe(s)");
        EXPECT_EQ(named<QLineEdit>("EditField1", 5)->text(), "MnO4-");
        EXPECT_EQ(named<QLineEdit>("EditField3", 2)->text(), "abc");
        EXPECT_EQ(named<QLineEdit>("EditField4", 4)->text(), ".732");
        EXPECT_EQ(named<QLineEdit>("EditField5")->text(), "0");
        EXPECT_EQ(named<QLineEdit>("EditField6")->text(), "0.241");
        EXPECT_EQ(named<QLineEdit>("EditField7")->text(), "0.05");
        EXPECT_EQ(named<QLineEdit>("EditField8")->text(), "0.02");
        EXPECT_TRUE(M.fieldsready);
    }
}

// A text that is not a number is marked and refused: the series keeps its
// number, the typed text is kept for the record, and the plot goes on.
TEST_F(RSeries, TextThatIsNoNumberIsMarkedAndTheSeriesKeepsItsValue)
{
    openr(33);
    press("BevelButtonExample1");
    type("EditField4", "0,139x", 1);
    type("EditField7", "abc");
    type("EditField2", "1e99", 4);
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.rtitnum(0, 1, 1), 0.139f);
    EXPECT_FLOAT_EQ(M.conc(1), 0.1f);
    EXPECT_FLOAT_EQ(M.rtitnum(1, 4, 1), 1.0f);
    for (QLineEdit* f : { named<QLineEdit>("EditField4", 1), named<QLineEdit>("EditField7"),
             named<QLineEdit>("EditField2", 4) })
        EXPECT_FALSE(fieldmark(f).isEmpty()) << f->text().toStdString();
    EXPECT_TRUE(fieldmark(named<QLineEdit>("EditField8")).isEmpty());
    EXPECT_EQ(M.rtittext(4, 1, 1), "0,139x");
    // An empty field is 0, not refused.
    type("EditField4", "", 1);
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.rtitnum(0, 1, 1), 0.0f);
    EXPECT_TRUE(fieldmark(named<QLineEdit>("EditField4", 1)).isEmpty());
}

TEST_F(RSeries, HalfReactionsOutsideChemistryAreRefused)
{
    // Example 1: Sn+4 + 2 e- = Sn+2 at 0.139 V (row 1), Fe+3 + 1 e- = Fe+2
    // at 0.732 V (row 4). A row in use needs electrons (none would leave the
    // ratio of its species independent of the potential), at most a hundred,
    // and an E° within 100 V. A value outside is refused: the field marked,
    // the text kept, the series keeping its number, and the reason said.
    openr(33);
    const struct {
        const char* field;
        int row;
        const char* typed;
        const char* mark;
        const char* warning;
        int cell; // rtitnum(cell, row): 0 E°, 1 electrons
        float kept;
    } cases[] = {
        { "EditField2", 1, "0", "not above 0", "n must be above 0", 1, 2 },
        { "EditField2", 1, "", "not above 0", "n must be above 0", 1, 2 },
        { "EditField2", 4, "-1", "not above 0", "n must be above 0", 1, 1 },
        { "EditField2", 1, "1000", "too large", "n must be 100 or less", 1, 2 },
        { "EditField4", 4, "1e30", "too large", "E\u00b0 outside \u00b1100 V", 0, 0.732f },
        { "EditField4", 1, "-150", "too large", "E\u00b0 outside \u00b1100 V", 0, 0.139f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.row) + " " + c.typed);
        press("BevelButtonExample1");
        EXPECT_FALSE(shownnow("Label3"));
        type(QString::fromLatin1(c.field), QString::fromLatin1(c.typed), c.row);
        press("PushButton4");
        QLineEdit* f = named<QLineEdit>(QString::fromLatin1(c.field), c.row);
        EXPECT_EQ(f->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(fieldmark(f), QString::fromLatin1(c.mark));
        EXPECT_FLOAT_EQ(M.rtitnum(c.cell, c.row, 1), c.kept);
        EXPECT_TRUE(shownnow("Label3"));
        QLabel* warning = named<QLabel>("Label3");
        EXPECT_EQ(warning->text(), QString::fromUtf8(c.warning));
        EXPECT_LE(warning->fontMetrics().horizontalAdvance(warning->text()), warning->width())
            << "read on one line";
    }
    // The bounds themselves are chemistry enough; a row not in use is not
    // judged.
    press("BevelButtonExample1");
    type("EditField2", "100", 1);
    type("EditField4", "-100", 4);
    type("EditField2", "0", 2);
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.rtitnum(1, 1, 1), 100.0f);
    EXPECT_FLOAT_EQ(M.rtitnum(0, 4, 1), -100.0f);
    for (const auto& [name, row] : { std::pair { "EditField2", 1 }, std::pair { "EditField4", 4 },
             std::pair { "EditField2", 2 } })
        EXPECT_TRUE(fieldmark(named<QLineEdit>(QString::fromLatin1(name), row)).isEmpty());
    EXPECT_FALSE(shownnow("Label3"));
    // With the axis in mL and no volume the warning is the volume's again.
    press("CheckboxmL");
    type("EditField9", "");
    press("PushButton4");
    EXPECT_EQ(named<QLabel>("Label3")->text(), "Initial volume required");
}

TEST_F(RSeries, RoleMenusExchangeTheirRowOnceAndWordTheTitleOnce)
{
    openr(33);
    press("BevelButtonExample1");
    M.tracking = true;
    QStringList processes;
    static QStringList* sink = nullptr;
    sink = &processes;
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
              if (text == "Tracking on: WindowR.process")
                  sink->append(text);
          });

    struct Step {
        const char* menu;
        int row;
        const char* title;
    };
    const Step steps[] = {
        { "PopupMenu2", 1, "Titration of Fe+3 with Sn+2" }, // the oxidant's menu words it too
        { "PopupMenu1", 0, "Titration of Sn+2 with Fe+3" },
        { "PopupMenu1", 1, "Titration of Fe+3 with Sn+2" },
        { "PopupMenu2", 0, "Titration of Sn+2 with Fe+3" },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.menu) + " " + std::to_string(s.row));
        processes.clear();
        choosemenu(s.menu, s.row);
        EXPECT_EQ(named<QComboBox>("PopupMenu1")->currentIndex(), s.row);
        EXPECT_EQ(named<QComboBox>("PopupMenu2")->currentIndex(), s.row);
        EXPECT_EQ(M.reductantrole(1), s.row);
        EXPECT_EQ(M.datanote(3), s.title);
        EXPECT_EQ(M.plottitle(5), s.title);
        EXPECT_EQ(M.rtittext(0, 0, 1), s.title) << "stored with the series";
        // One handler nested in the other, then no more: process twice.
        EXPECT_EQ(processes.size(), 2);
    }
    qInstallMessageHandler(previous);
    M.tracking = false;

    // While code fills the dialog a row change changes nothing.
    M.fieldsready = false;
    named<QComboBox>("PopupMenu1")->setCurrentIndex(1);
    EXPECT_EQ(M.reductantrole(1), 0);
    EXPECT_EQ(named<QComboBox>("PopupMenu2")->currentIndex(), 0);
    EXPECT_EQ(M.datanote(3), "Titration of Sn+2 with Fe+3");
    M.fieldsready = true;
}

TEST_F(RSeries, PresetTitleFollowsTheRoleOfTheEditedSeries)
{
    openr(33);
    M.overlaymode = 1;
    M.seriescount = 3;
    M.editseries = 2;
    M.reductantrole(2) = 1;
    M.reductantrole(1) = 0;
    WindowR::ifopen()->retrieve(2);
    press("BevelButtonExample3");
    EXPECT_EQ(M.datanote(3), "Titration of MnO4- with  V+2");
    EXPECT_EQ(M.rtittext(1, 1, 2), "V+2");
    EXPECT_EQ(M.rtittext(1, 1, 1), "") << "series 1 untouched";
    EXPECT_EQ(named<QComboBox>("PopupMenu1")->currentIndex(), 1) << "the menus do not move";
}

TEST_F(RSeries, NavigationMovesBetweenSeriesAndHidesForTheStackedType)
{
    WindowR* w = openr(33);
    press("BevelButtonExample1");
    M.overlaymode = 1;
    M.seriescount = 3;
    M.editseries = 3;
    w->retrieve(3);
    press("BevelButtonExample2");
    w->refresh();
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Overlay series 3 of 3");
    EXPECT_TRUE(shownnow("PushButton2"));
    EXPECT_FALSE(shownnow("PushButton3"));

    press("PushButton2");
    EXPECT_EQ(M.editseries, 2);
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Overlay series 2 of 3");
    EXPECT_TRUE(shownnow("PushButton2"));
    EXPECT_TRUE(shownnow("PushButton3"));
    EXPECT_EQ(named<QLineEdit>("EditField1", 1)->text(), "") << "series 2 was never stored";
    EXPECT_EQ(M.rtittext(1, 1, 3), "U+4") << "series 3 stored on leaving";

    // The stacked titration draws series 1 at nine pH values of its own:
    // there is nothing to move to, whatever the series count says.
    WindowR::closeifopen();
    M.plottype = 40;
    M.editseries = 1;
    M.seriescount = 9;
    w = WindowR::instance();
    w->refresh();
    for (const char* n : { "LabelOverlay", "GroupBox2", "PushButton2", "PushButton3" })
        EXPECT_FALSE(shownnow(n)) << n;
}

TEST_F(RSeries, ClearEmptiesTheInputsButKeepsReferenceRolesAndBox)
{
    openr(33);
    press("BevelButtonExample3");
    type("EditField6", "0.2");
    choosemenu("PopupMenu1", 1);
    press("CheckboxmL");
    press("BevelButtonClear");
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(named<QLineEdit>("EditField1", i)->text(), "") << i;
    for (int r = 1; r <= 6; ++r)
        for (QLineEdit* f : { named<QLineEdit>("EditField2", r), named<QLineEdit>("EditField3", r),
                 named<QLineEdit>("EditField4", r), named<QLineEdit>("EditField10", r) })
            EXPECT_EQ(f->text(), "") << r;
    EXPECT_EQ(named<QLineEdit>("EditField5")->text(), "0");
    EXPECT_EQ(named<QLineEdit>("EditField6")->text(), "0.2");
    EXPECT_EQ(named<QLineEdit>("EditField7")->text(), "");
    EXPECT_EQ(named<QLineEdit>("EditField9")->text(), "");
    EXPECT_EQ(named<QComboBox>("PopupMenu1")->currentIndex(), 1);
    EXPECT_EQ(M.reductantrole(1), 1);
    EXPECT_TRUE(named<QCheckBox>("CheckboxmL")->isChecked());
    EXPECT_EQ(M.datanote(3), "");
    EXPECT_EQ(M.plottitle(5), "");
    EXPECT_EQ(M.nsteps(1), 0) << "the emptied series is stored";
    EXPECT_EQ(M.noxidant(1), 0);
    // With the axis in mL and no initial volume, the warning shows.
    EXPECT_TRUE(shownnow("Label3"));
}

TEST_F(RSeries, InitialVolumeWarningFollowsTheBoxAndTheField)
{
    openr(33);
    press("CheckboxmL");
    EXPECT_EQ(M.xinml, 1);
    EXPECT_TRUE(shownnow("EditField9"));
    EXPECT_TRUE(shownnow("StaticText60"));
    EXPECT_TRUE(shownnow("Label3")) << "Initial volume required";
    WindowR::ifopen()->refresh();
    EXPECT_FALSE(shownnow("Label10")) << "the axis is no longer the fraction titrated";

    type("EditField9", "50");
    press("PushButton4");
    EXPECT_FALSE(shownnow("Label3"));
    EXPECT_FLOAT_EQ(M.volume0(1), 50.0f);

    type("EditField9", "none");
    press("PushButton4");
    EXPECT_TRUE(shownnow("Label3"));
    press("CheckboxmL");
    EXPECT_EQ(M.xinml, 0);
    for (const char* n : { "EditField9", "StaticText60", "Label3" })
        EXPECT_FALSE(shownnow(n)) << n;
    WindowR::ifopen()->refresh();
    EXPECT_TRUE(shownnow("Label10"));

    // Opening again with the axis in mL ticks the box and shows the field.
    WindowR::closeifopen();
    M.xinml = 1;
    WindowR::instance();
    EXPECT_TRUE(named<QCheckBox>("CheckboxmL")->isChecked());
    EXPECT_TRUE(shownnow("EditField9"));
}
