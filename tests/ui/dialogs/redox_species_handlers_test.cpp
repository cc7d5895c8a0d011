// The redox species dialog's handlers: plot style and the Solve types,
// "mol/L required", series navigation, the Frost element marks, clear, the
// companion table and help through the door, and Enter.
#include "redox_species_fixture.h"

class EHandlers : public EDialogTest {
protected:
    void SetUp() override
    {
        EDialogTest::SetUp();
        m_previous = dialogs::setObserver([this](dialogs::Window w, dialogs::Action a) {
            requests.push_back({ w, a });
            if (w == dialogs::Window::Fraction && a == dialogs::Action::Show)
                M.windowfractionopen = true; // as the table's opening sets it
            return w != dialogs::Window::E;
        });
    }
    void TearDown() override
    {
        dialogs::setObserver(m_previous);
        EDialogTest::TearDown();
    }
    int count(dialogs::Window w, dialogs::Action a) const
    {
        return int(std::count(requests.begin(), requests.end(), std::pair { w, a }));
    }
    std::vector<std::pair<dialogs::Window, dialogs::Action>> requests;

private:
    dialogs::Observer m_previous;
};

// The radio shows the plot drawn, whatever style the series holds: opening
// the dialog switches neither the plot type nor the stored style.
TEST_F(EHandlers, RedoxFractionsOpensWithTheRadioShowingThePlotType)
{
    struct Case {
        int style;
        int type; // as the command or the last switch left it
    };
    // The start values give series 1 the style 1; a style never chosen is 0.
    const Case cases[] = { { 0, 37 }, { 0, 38 }, { -1, 38 }, { 1, 37 }, { 1, 38 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " " + std::to_string(c.type));
        M.plotstyle(1) = c.style;
        openE(c.type);
        EXPECT_EQ(M.plottype, c.type);
        EXPECT_EQ(M.plotstyle(1), c.style);
        const bool logconc = c.type == 38;
        EXPECT_EQ(named<QRadioButton>("RadioButton1", 1)->isChecked(), logconc);
        EXPECT_EQ(named<QRadioButton>("RadioButton1", 0)->isChecked(), !logconc);
        EXPECT_EQ(shownnow("EditField7"), logconc);
        EXPECT_TRUE(shownnow("EditField6"));
        EXPECT_TRUE(shownnow("PushButton6"));
        WindowE::closeifopen();
    }
}

TEST_F(EHandlers, PlotStyleSwitchesBetweenTheTwoSolveTypes)
{
    M.plotstyle(1) = -1;
    openE(37);
    example(1);
    const int before = plotrepaints;
    QTest::mouseClick(named<QRadioButton>("RadioButton1", 1), Qt::LeftButton);
    EXPECT_EQ(M.plottype, 38);
    EXPECT_EQ(M.plotstyle(1), 1);
    EXPECT_TRUE(shownnow("EditField7"));
    EXPECT_GT(plotrepaints, before) << "the switch is applied";
    QTest::mouseClick(named<QRadioButton>("RadioButton1", 0), Qt::LeftButton);
    EXPECT_EQ(M.plottype, 37);
    EXPECT_EQ(M.plotstyle(1), -1);
    EXPECT_FALSE(shownnow("EditField7"));
    EXPECT_FALSE(shownnow("Label7"));
}

TEST_F(EHandlers, MolPerLitreRequiredOnlyWhereTheFieldShows)
{
    struct Case {
        int type;
        int style; // plotstyle of the series: -1 distribution, 1 log conc
        const char* conc;
        bool warned;
    };
    const Case cases[] = { { 32, -1, "", true }, { 32, 1, "0.1", false }, { 32, 1, "abc", true },
        { 32, 1, "-1", true }, { 32, 1, "1e39", true }, { 31, 1, "", false }, { 35, 1, "", false },
        { 37, -1, "", false }, { 37, 1, "", false }, { 38, -1, "", true },
        { 38, 1, "0.1", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.style) + " " + c.conc);
        M.conc(1) = 0.0f;
        M.plotstyle(1) = c.style;
        openE(c.type);
        named<QLineEdit>("EditField7")->setText(QString::fromLatin1(c.conc));
        press("PushButton4");
        EXPECT_EQ(shownnow("Label7"), c.warned);
        WindowE::closeifopen();
    }
}

TEST_F(EHandlers, SeriesNavigationAndTheElementOfEachSeries)
{
    WindowE* w = openE(35);
    example(5); // Chlorine, element Cl2
    M.seriescount = 3;
    M.editseries = 3;
    M.overlaymode = 1;
    w->repaintdialog();
    example(3); // Manganese, element Mn(s)
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Overlay series 3 of 3");
    EXPECT_TRUE(shownnow("PushButton2"));
    EXPECT_FALSE(shownnow("PushButton3"));
    press("PushButton2");
    press("PushButton2");
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Overlay series 1 of 3");
    EXPECT_FALSE(shownnow("PushButton2"));
    EXPECT_TRUE(shownnow("PushButton3"));
    // The mark follows the series shown: Cl2 for series 1.
    EXPECT_EQ(text("EditField1", 2), "Cl2");
    EXPECT_TRUE(elementchecked(1));
    EXPECT_EQ(M.elementspecies(1), 1);
    EXPECT_EQ(M.elementspecies(3), 0);
    // Typed on series 1, then ">": series 1 keeps what was typed.
    type("EditField4", "1.5", 1);
    press("PushButton3");
    EXPECT_EQ(M.redoxtext(4, 1, 1), "1.5");
    EXPECT_EQ(M.editseries, 2);
    EXPECT_TRUE(elementchecked(0)) << "series 2 has its own element";

    // Run: one series, no navigation.
    M.seriescount = 1;
    M.editseries = 1;
    M.overlaymode = 0;
    w->repaintdialog();
    EXPECT_FALSE(shownnow("LabelOverlay"));
    EXPECT_FALSE(shownnow("GroupBox2"));
}

TEST_F(EHandlers, FrostMarksOnlyUnderSpeciesThatAreComputed)
{
    openE(35);
    EXPECT_EQ(named<QLabel>("Label1")->text(),
        "List species from lowest to highest oxidation state and select the element to be (0,0).");
    example(1); // Fe(s), Fe+2, Fe+3
    for (int k = 0; k <= 8; ++k)
        EXPECT_EQ(elementshown(k), k <= 2) << k;
    // Typing a fourth species offers its mark at once.
    type("EditField1", "FeO4-2", 4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(elementshown(3));
    QTest::mouseClick(named<QRadioButton>("RadioButton2", 3), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(M.elementspecies(1), 3);
    // Species nine is never computed.
    example(4);
    EXPECT_TRUE(elementshown(7));
    EXPECT_FALSE(elementshown(8));
    EXPECT_TRUE(elementchecked(3));
}

TEST_F(EHandlers, AnElementBeyondTheSpeciesFallsBackToTheFirst)
{
    openE(35);
    example(2); // vanadium, five species
    QTest::mouseClick(named<QRadioButton>("RadioButton2", 4), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(M.elementspecies(1), 4);
    type("EditField1", "", 5);
    press("PushButton4");
    EXPECT_EQ(M.nsteps(1), 3);
    EXPECT_EQ(M.elementspecies(1), 0);
    EXPECT_TRUE(elementchecked(0));
    EXPECT_FALSE(elementshown(4));
}

TEST_F(EHandlers, ClearEmptiesTheDialogAndTheFamilyTitle)
{
    openE(32);
    example(5);
    press("BevelButtonClear");
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(text("EditField1", i), "");
    EXPECT_EQ(text("EditField5"), "0");
    EXPECT_EQ(text("EditField6"), "");
    EXPECT_EQ(text("EditField7"), "");
    EXPECT_EQ(M.elementspecies(1), 0);
    EXPECT_EQ(M.datanote(3), "");
    EXPECT_EQ(M.plottitle(3), "");
    EXPECT_EQ(M.nsteps(1), 0);
    EXPECT_TRUE(shownnow("Label7")) << "the log plot needs a concentration";
}

TEST_F(EHandlers, ShowTableOpensTheSpeciesTableOnceAndHelpTheHelp)
{
    openE(37);
    example(2);
    type("EditField6", "0.3");
    press("PushButton6");
    EXPECT_EQ(M.answer, "0.3") << "the typed potential is taken first";
    press("PushButton6");
    EXPECT_EQ(count(dialogs::Window::Fraction, dialogs::Action::Show), 1);
    press("BevelButtonHelp");
    EXPECT_EQ(count(dialogs::Window::Message, dialogs::Action::Show), 1);
}

TEST_F(EHandlers, TypingANameRedrawsOnlyTheDialogAndEnterApplies)
{
    openE(31);
    example(1);
    const int before = plotrepaints;
    type("EditField1", "Fe+4", 4);
    EXPECT_EQ(plotrepaints, before);
    EXPECT_EQ(M.redoxtext(1, 4, 1), "");
    QTest::keyClick(named<QLineEdit>("EditField4", 3), Qt::Key_Return);
    EXPECT_EQ(M.redoxtext(1, 4, 1), "Fe+4");
    EXPECT_EQ(M.nsteps(1), 3);
    EXPECT_GT(plotrepaints, before);
}

// The element marks and the plot-style pair are two groups of their own:
// choosing in one leaves the other as it was.
TEST_F(EHandlers, ElementMarksAndPlotStyleAreIndependentGroups)
{
    openE(38);
    example(5); // Cl2 as the element
    const auto checked = [this] {
        QString s;
        for (int k = 0; k <= 8; ++k)
            s += named<QRadioButton>("RadioButton2", k)->isChecked() ? 'X' : '.';
        return s;
    };
    EXPECT_EQ(checked(), ".X.......");
    EXPECT_TRUE(named<QRadioButton>("RadioButton1", 1)->isChecked());
    example(4); // N2
    EXPECT_EQ(checked(), "...X.....");
    EXPECT_TRUE(named<QRadioButton>("RadioButton1", 1)->isChecked());
    QTest::mouseClick(named<QRadioButton>("RadioButton1", 0), Qt::LeftButton);
    EXPECT_EQ(checked(), "...X.....");
    EXPECT_EQ(M.plottype, 37);
}
