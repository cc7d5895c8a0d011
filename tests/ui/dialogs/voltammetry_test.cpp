// The electrochemical parameters dialog and the data window in the running
// program: the menu opens them, the examples fill and draw, the warnings
// follow the stored texts, the slider drives the C(x) view.
#include "voltammetry_fixture.h"

#include "core/numtext.h"
#include "core/voltammetry.h"
#include "ui/controls.h"
#include "ui/dialogs/voltammetry/windowcyclic.h"
#include "ui/dialogs/voltammetry/windowedata.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>

namespace {

class CyclicRoad : public RoadFixture<CyclicDialogTest> {
protected:
    void SetUp() override
    {
        RoadFixture<CyclicDialogTest>::SetUp();
        // Count the plot's repaint requests and still let the main window
        // bring its slider up to date, as it does before every repaint.
        hooks::setRepaint([this] {
            ++plotrepaints;
            main->repaintlater();
        });
    }
    WindowCyclic* open()
    {
        choose("CyclicVoltammetry");
        WindowCyclic* w = WindowCyclic::ifopen();
        EXPECT_NE(w, nullptr);
        EXPECT_EQ(M.plottype, 36);
        return w;
    }
    QString warning() const
    {
        auto* l = control<QLabel>(WindowCyclic::ifopen(), "Label3");
        return l->isVisibleTo(l->window()) ? l->text() : QString();
    }
    QSlider* slider() const { return main->findChild<QSlider*>(QStringLiteral("Slider1")); }
    QLabel* readout() const { return main->findChild<QLabel*>(QStringLiteral("Label1")); }
    void save(const QImage& image, const QString& name)
    {
        QDir().mkpath(testOutputDir());
        image.save(
            testOutputDir() + QStringLiteral("/cyclic_dialog_") + name + QStringLiteral(".png"));
    }
};

// The largest current of the first wave of series s, µA, by the sign of
// the first scan: positive for net reduction.
double firstwave(int s, int lastwavestep)
{
    const auto run = voltammetry::series(s);
    double best = 0;
    for (int k = 1; k <= lastwavestep; ++k)
        if (std::abs(run->current[size_t(k)]) > std::abs(best))
            best = run->current[size_t(k)];
    return best;
}

} // namespace

TEST_F(CyclicRoad, ExamplesFillTheFieldsAndDrawTheirFirstWave)
{
    open();
    struct Case {
        const char* button;
        const char* initial;
        const char* direction;
        int lastwavestep; // before the second couple's wave
        double sign; // oxidation (rising) negative, reduction positive
    };
    const Case cases[] = { { "BevelButtonExample1", "-0.7", "rising", 74, -1 },
        { "BevelButtonExample2", "0.7", "falling", 66, +1 },
        { "BevelButtonExample3", "0", "rising", 100, -1 },
        { "BevelButtonExample4", "0", "falling", 100, +1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(QString::fromLatin1(c.button));
        EXPECT_EQ(M.cvparams(13, 1), QString::fromLatin1(c.initial));
        EXPECT_EQ(M.cvparams(16, 1), QString::fromLatin1(c.direction));
        EXPECT_EQ(M.cvparams(1, 1), QStringLiteral(".337"));
        EXPECT_EQ(M.plottitle(6), M.datanote(3));
        EXPECT_EQ(warning(), QString());
        // Randles-Sevcik at 293 K: 85.1 µA for one electron at 10 mM.
        EXPECT_NEAR(firstwave(1, c.lastwavestep), c.sign * 85.1, 0.01 * 85.1);
        EXPECT_GT(plotink(), 500);
    }
}

TEST_F(CyclicRoad, WarningRulesFollowTheStoredTexts)
{
    open();
    press("BevelButtonExample3");
    struct Case {
        const char* field;
        const char* text;
        const char* first;
    };
    const Case cases[] = {
        { "EditField12", "", "Scan rate is required." },
        { "EditField12", "-0.1", "Scan rate is required." },
        // Equal limits with the initial potential outside them: that first.
        { "EditField14", "-1", "Initial cannot be outside" },
        { "EditField14", "-3", "Upper must be more positive than lower volts." },
        { "EditField13", "1.5", "Initial cannot be outside" },
        { "EditField14", "2.5", "Upper volts is too large" },
        { "EditField15", "-3", "Lower volts is too small" },
        { "EditField13", "0.3", "Initial volts should not be" },
        { "EditField5", "", "Concentration is required." },
        { "EditField7", "0", "Diffusion coefficient is required." },
        { "EditField9", "-1", "Rate constants cannot" },
        // A typed E° without its n: the couple gives no current.
        { "EditField2", "", "n1 is empty: couple 1" },
        { "Editfield4", "", "n2 is empty: couple 2" },
        // Currents the plot could not scale.
        { "EditField5", "1e30", "A value is too large" },
        { "EditField5", "1e34", "A value is too large" },
        { "EditField6", "1e30", "A value is too large" },
        { "EditField2", "1e30", "A value is too large" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        press("BevelButtonExample3");
        type(QString::fromLatin1(c.field), QString::fromLatin1(c.text));
        press("PushButton4");
        EXPECT_TRUE(warning().startsWith(QString::fromLatin1(c.first))) << warning().toStdString();
        // Never a curve of numbers that are not numbers.
        EXPECT_GT(plotink(), 100);
    }
    // Both limits empty: refused too.
    press("BevelButtonExample3");
    type("EditField14", "");
    type("EditField15", "");
    press("PushButton4");
    EXPECT_TRUE(warning().startsWith(QStringLiteral("Upper must be")));
    // Fixed again: the warning goes.
    press("BevelButtonExample3");
    EXPECT_EQ(warning(), QString());
}

TEST_F(CyclicRoad, ADecimalCommaGivesTheRunOfItsNumber)
{
    // Where decimals are written with a comma, "0,05" V/s is the rate
    // "0.05" is: no warning, and the same currents step for step.
    open();
    press("BevelButtonExample3");
    type("EditField12", "0.05");
    press("PushButton4");
    const std::vector<float> pointed = voltammetry::series(1)->current;
    const CommaDecimals comma;
    press("BevelButtonExample3");
    type("EditField12", "0,05");
    press("PushButton4");
    EXPECT_EQ(warning(), QString());
    EXPECT_EQ(M.cvparams(12, 1), "0.05");
    EXPECT_EQ(voltammetry::series(1)->current, pointed);
}

TEST_F(CyclicRoad, MissingValuesAreWarnedOfOnlyOnceTheUserApplies)
{
    // The dialog opens on the start values: no range and no concentration
    // yet, and nothing to warn of before the user has typed anything.
    open();
    EXPECT_EQ(M.cvparams(14, 1), M.cvparams(15, 1));
    EXPECT_EQ(warning(), QString());
    press("BevelButtonClear");
    EXPECT_EQ(warning(), QString());
    // Applied as they are, they are pointed out one after the other.
    press("PushButton4");
    EXPECT_EQ(warning(), QStringLiteral("Upper must be more positive than lower volts."));
    type("EditField14", "1");
    type("EditField15", "-1");
    QTest::keyClick(control<QLineEdit>(WindowCyclic::ifopen(), "EditField15"), Qt::Key_Return);
    EXPECT_TRUE(warning().startsWith(QStringLiteral("Concentration is required.")))
        << warning().toStdString();
    // Reopened on the same stored values: quiet again until the next Apply.
    WindowCyclic::closeifopen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowCyclic::instance();
    EXPECT_EQ(M.cvparams(5, 1), QString());
    EXPECT_EQ(warning(), QString());
    press("PushButton4");
    EXPECT_TRUE(warning().startsWith(QStringLiteral("Concentration is required.")));
    // Limits typed the wrong way round are a mistake in what was typed:
    // warned of whenever they are stored, here by the scan direction.
    press("BevelButtonClear");
    type("EditField14", "-1");
    type("EditField15", "1");
    QTest::mouseClick(
        control<QRadioButton>(WindowCyclic::ifopen(), "RadioButton1", 1), Qt::LeftButton);
    EXPECT_EQ(M.cvparams(16, 1), QStringLiteral("falling"));
    EXPECT_EQ(warning(), QStringLiteral("Upper must be more positive than lower volts."));
}

TEST_F(CyclicRoad, DataWindowListsEverySeriesFromTheModel)
{
    WindowCyclic* w = open();
    press("BevelButtonExample1");
    press("PushButton7");
    WindowEData* data = WindowEData::ifopen();
    ASSERT_NE(data, nullptr);
    // Under the dialog, its left edge aligned.
    EXPECT_EQ(data->geometry().x(), std::max(w->geometry().x(), 0));
    QCoreApplication::processEvents();
    QAbstractItemModel* model = control<QTableView>(data, "Listbox1")->model();
    EXPECT_EQ(model->rowCount(), 402);
    EXPECT_EQ(model->index(0, 3).data().toString(), QStringLiteral("Microamps"));
    EXPECT_EQ(model->index(201, 2).data().toString(), QStringLiteral("0.7"));

    // A second series starts at the 403rd row.
    menuitem(QStringLiteral("FileOverlay"))->trigger();
    press("BevelButtonExample2");
    QCoreApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 804);
    EXPECT_EQ(model->index(402, 0).data().toString(), QStringLiteral("Index2"));
    // Rows are not widgets.
    EXPECT_LT(data->findChildren<QWidget*>().size(), 30);

    // Choosing C(x) closes the data window.
    control<QRadioButton>(w, "RadioButton2", 2)->click();
    EXPECT_FALSE(M.windowedataopen);
}

TEST_F(CyclicRoad, SliderChoosesTheMomentWithoutActivatingTheDialog)
{
    WindowCyclic* w = open();
    press("BevelButtonExample1");
    control<QRadioButton>(w, "RadioButton2", 2)->click();
    EXPECT_EQ(M.cvplot, 2);
    ASSERT_TRUE(slider()->isVisible());
    EXPECT_EQ(slider()->maximum(), 400);
    slider()->setFocus();
    slider()->setValue(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(readout()->text(), QStringLiteral("20 seconds, 0.7 volts"));
    EXPECT_EQ(M.slidervalue, 200);
    EXPECT_TRUE(w->isVisible());
    // Captions name the species of this start case (bulk V+2, IUPAC axes).
    EXPECT_EQ(control<QRadioButton>(w, "RadioButton3", 0)->text(), QStringLiteral("Initial"));
    EXPECT_EQ(
        control<QRadioButton>(w, "RadioButton3", 2)->text(), QStringLiteral("Twice oxidized"));
    // Saving a picture of the plot leaves the slider where it was.
    const QImage plot = renderedplot(QSize(1000, 750));
    setgeometry();
    EXPECT_EQ(slider()->value(), 200);
    save(besideeachother(plot, w->grab().toImage()), QStringLiteral("Cx"));
    // Back to i(V): slider and readout hidden.
    control<QRadioButton>(w, "RadioButton2", 0)->click();
    EXPECT_FALSE(slider()->isVisible());
    EXPECT_FALSE(readout()->isVisible());
}

TEST_F(CyclicRoad, ClearWritesAnEmptyNoteAndKeepsTheChoices)
{
    WindowCyclic* w = open();
    press("BevelButtonExample2");
    EXPECT_EQ(M.datanote(3), QStringLiteral("VO+2 as bulk solution, falling"));
    press("BevelButtonClear");
    EXPECT_EQ(M.datanote(3), QString());
    EXPECT_EQ(M.plottitle(6), QString());
    EXPECT_EQ(M.cvparams(12, 1), QStringLiteral("0.1"));
    EXPECT_EQ(M.cvparams(2, 1), QStringLiteral("1"));
    EXPECT_EQ(M.cvparams(16, 1), QStringLiteral("falling"));
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton1", 1)->isChecked());
    save(besideeachother(renderedplot(QSize(800, 600)), w->grab().toImage()),
        QStringLiteral("cleared"));
    setgeometry();
}

TEST_F(CyclicRoad, IupacBoxStoresAndRepaintsAtOnce)
{
    WindowCyclic* w = open();
    press("BevelButtonExample1");
    EXPECT_EQ(M.iupac, 1);
    const int before = plotrepaints;
    control<QCheckBox>(w, "CheckBoxIUPAC")->click();
    EXPECT_EQ(M.iupac, 0);
    EXPECT_GT(plotrepaints, before);
    save(besideeachother(renderedplot(QSize(1000, 750)), w->grab().toImage()),
        QStringLiteral("iV_polarographic"));
    setgeometry();
}
