// The activity corrections window: the Davies coefficients of the ionic
// strength typed, stored for the edited series.
#include "options_fixture.h"

#include "core/activity.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"
#include "ui/dialogs/options/windowdavies.h"

#include <QCheckBox>

namespace {

class DaviesRoad : public OptionsRoad {
protected:
    WindowDavies* open()
    {
        choose("OptionDavies");
        WindowDavies* w = WindowDavies::ifopen();
        EXPECT_NE(w, nullptr);
        use(w);
        return w;
    }
    double shown(int z)
    {
        return numtext::val(control<QLineEdit>(WindowDavies::ifopen(), "EditField1", z)->text());
    }
};

// Worked by hand: log10 f_z = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I).
// I = 0.1: bracket 0.107530, f1 0.78068, f2 0.37144, f3 0.10771,
// Kw' = 1e-14 / f1^2 = 1.6408e-14. I = 0.01: bracket 0.044864, f1 0.90185,
// f2 0.66152, f3 0.39466, Kw' 1.2295e-14. I = 0.5: bracket 0.13625,
// f1 0.73072, f2 0.28510, f3 0.05940, Kw' 1.8728e-14.
TEST_F(DaviesRoad, ShowsTheCoefficientsOfTheIonicStrengthTyped)
{
    const struct {
        const char* text;
        float I;
        double f1, f2, f3, kw;
    } cases[] = {
        { "0.1", 0.1f, 0.78068, 0.37144, 0.10771, 1.6408e-14 },
        { "0.01", 0.01f, 0.90185, 0.66152, 0.39466, 1.2295e-14 },
        { "0.5", 0.5f, 0.73072, 0.28510, 0.05940, 1.8728e-14 },
        { "0", 0.0f, 1, 1, 1, 1e-14 },
        { "", 0.0f, 1, 1, 1, 1e-14 },
    };
    M.activity(1) = 0; // the window shows corrected values all the same
    WindowDavies* w = open();
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases) {
        type("EditField3", c.text);
        EXPECT_FLOAT_EQ(M.ionicstrength(1), c.I) << c.text;
        EXPECT_NEAR(shown(0), 1.0, 1e-12) << c.text;
        EXPECT_NEAR(shown(1), c.f1, 2e-5) << c.text;
        EXPECT_NEAR(shown(2), c.f2, 2e-5) << c.text;
        EXPECT_NEAR(shown(3), c.f3, 2e-5) << c.text;
        EXPECT_NEAR(numtext::val(control<QLineEdit>(w, "EditField4")->text()) / c.kw, 1.0, 1e-4)
            << c.text;
    }
    // The example and clear buttons set the field and the rest follows.
    press("BevelButtonExample");
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->text(), "0.1");
    EXPECT_NEAR(shown(1), 0.78068, 2e-5);
    press("BevelButtonClear");
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->text(), "0");
    EXPECT_NEAR(shown(5), 1.0, 1e-12);
    EXPECT_EQ(M.plottype, 0) << "the plot type is only borrowed for the computation";
    EXPECT_TRUE(boxes.isEmpty());
}

// A text that is no ionic strength is refused: the field is marked while
// typing, the series keeps its value and the coefficients theirs, and the
// user is told once the field is left, not at every keystroke. Above 0.5 M
// the value is used and the user told, once per value.
TEST_F(DaviesRoad, ReadsADecimalCommaAsEveryFieldDoes)
{
    // "0,1" where decimals are written so: I = 0.1, f1 0.78068 (above).
    const CommaDecimals comma;
    M.activity(1) = 1;
    WindowDavies* w = open();
    type("EditField3", "0,1");
    EXPECT_TRUE(fieldmark(control<QLineEdit>(w, "EditField3")).isEmpty());
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
    EXPECT_NEAR(shown(1), 0.78068, 2e-5);
}

TEST_F(DaviesRoad, RefusesBadIonicStrengthAndWarnsOutsideTheRange)
{
    M.ionicstrength(1) = 0.1f;
    WindowDavies* w = open();
    ASSERT_NE(w, nullptr);
    const QString belowzero
        = QStringLiteral("Ionic strength must be a number of 0 or more (mol/L).");
    const QString toolarge = QStringLiteral("Ionic strength is too large.");
    const struct {
        const char* bad;
        QString told;
    } refused[] = {
        { "-0.2", belowzero },
        { "-0", belowzero },
        { "abc", belowzero },
        { "1e400", toolarge },
        { "1e39", toolarge },
        { "1e-300", QStringLiteral("Ionic strength is too small to be kept; type 0 for none.") },
    };
    for (const auto& [bad, told] : refused) {
        boxes.clear();
        paste("EditField3", bad);
        EXPECT_TRUE(boxes.isEmpty()) << bad << ": no box while typing";
        EXPECT_FALSE(fieldmark(control<QLineEdit>(w, "EditField3")).isEmpty()) << bad;
        EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f) << bad;
        EXPECT_NEAR(shown(1), 0.78068, 2e-5) << bad;
        leave("EditField3");
        EXPECT_EQ(boxes, QStringList { told }) << bad;
    }
    // Typed key by key, no text on the way to a negative value is used, not
    // even "-0": the corrections stay those of the value the series held.
    type("EditField3", "-0.2");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
    EXPECT_NEAR(shown(1), 0.78068, 2e-5);
    // Typing an exponent passes through texts that are no number yet.
    boxes.clear();
    type("EditField3", "1e-3");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 1e-3f);
    EXPECT_TRUE(fieldmark(control<QLineEdit>(w, "EditField3")).isEmpty());
    leave("EditField3");
    EXPECT_TRUE(boxes.isEmpty());

    type("EditField3", "0.8");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.8f) << "used all the same";
    leave("EditField3");
    leave("EditField3");
    EXPECT_EQ(boxes, QStringList { ionicstrengthoutside() }) << "told once for the value";
}

// Opening shows the edited series' ionic strength and changes no series; the
// parameter dialogs take a new value when they next read the model.
TEST_F(DaviesRoad, EditsTheEditedSeriesOnly)
{
    choose("LogConcKa");
    use(WindowKa::ifopen());
    press("BevelButtonExample1");
    M.seriescount = 3;
    M.editseries = 2;
    for (int s = 1; s <= 3; ++s)
        M.ionicstrength(s) = 0.01f * float(s);
    WindowDavies* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->text(), "0.02");
    EXPECT_NEAR(
        shown(1), std::pow(10.0, -(0.51 * std::sqrt(0.02) / (1 + std::sqrt(0.02)) - 0.003)), 2e-6);
    type("EditField3", "0.25");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.01f);
    EXPECT_FLOAT_EQ(M.ionicstrength(2), 0.25f);
    EXPECT_FLOAT_EQ(M.ionicstrength(3), 0.03f);
}

// With "f" ticked in the acid-base dialog the series uses the ionic strength
// chosen here; that dialog's own field shows it when it next reads the
// series, not while it is being typed here.
// The ionic strength is one quantity however many dialogs show it: a value
// typed here shows at once in the open parameter dialogs, so their Apply
// keeps it instead of writing their old text back; a value typed there
// shows here.
TEST_F(DaviesRoad, TheOpenDialogsShowTheNewValueAndApplyKeepsIt)
{
    choose("LogConcKa");
    WindowKa* ka = WindowKa::ifopen();
    ASSERT_NE(ka, nullptr);
    use(ka);
    press("BevelButtonExample1");
    control<QCheckBox>(ka, "Checkboxf")->click();
    EXPECT_EQ(M.activity(1), 1);
    WindowDavies* davies = open();
    type("EditField3", "0.2");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.2f);
    EXPECT_EQ(control<QLineEdit>(ka, "EditField13")->text(), "0.2");

    use(ka);
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.2f) << "Apply keeps the value chosen";

    // A refused text in the activity window reaches no other dialog.
    use(davies);
    type("EditField3", "abc");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField13")->text(), "0.2");

    // The parameter dialog's Apply shows its value in the activity window.
    use(ka);
    type("EditField13", "0.05");
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.05f);
    EXPECT_EQ(control<QLineEdit>(davies, "EditField3")->text(), "0.05");
    // log f1 = -(0.51 x 0.22361 / 1.22361 - 0.0075) = -0.08570: f1 = 0.8209.
    EXPECT_NEAR(shown(1), 0.8209, 5e-4);
}

// The record states the coefficients of the ionic strength it states: keep
// computes them again for the edited series (another series may have been
// computed since), and the plot type is back afterwards.
TEST_F(DaviesRoad, KeepRecomputesForTheEditedSeries)
{
    M.ionicstrength(1) = 0.1f;
    WindowDavies* w = open();
    ASSERT_NE(w, nullptr);
    M.activity(4) = 1;
    M.ionicstrength(4) = 0.5f;
    davies(4); // a renderer drew series 4 meanwhile
    EXPECT_NEAR(M.gamma(1), 0.73072, 2e-5);
    press("BevelButtonKeep");
    EXPECT_NEAR(M.gamma(1), 0.78068, 2e-5);
    EXPECT_EQ(M.plottype, 0);
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->text(), "0.1");
}

TEST_F(DaviesRoad, MenuMarkFollowsTheWindow)
{
    WindowDavies* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(menuitem("OptionDavies")->isChecked());
    EXPECT_TRUE(M.windowdaviesopen);
    // The row names with their subscripts are painted, not shown as labels.
    EXPECT_TRUE(drawn(w).contains("f0f1f2f3f4f5Kw")) << drawn(w).toStdString();
    press("PushButton1");
    EXPECT_FALSE(M.windowdaviesopen);
    EXPECT_FALSE(menuitem("OptionDavies")->isChecked());
    // Chosen again it opens again; a plot command closes it with its mark.
    open();
    choose("TitrateAcid");
    EXPECT_FALSE(M.windowdaviesopen);
    EXPECT_FALSE(menuitem("OptionDavies")->isChecked());
}

} // namespace
