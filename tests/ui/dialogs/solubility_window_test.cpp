// The solubility dialog as a window: its controls, the first opening, how
// typed constants are stored, the examples, the series navigation and the
// plausibility question, checked against hand-worked values.
#include "common/modelplot.h"
#include "solubility_fixture.h"

#include "core/curvemath.h"
#include "core/stacked.h"
#include "ui/common/door.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QPushButton>

#include <cmath>

namespace {

// The free titrant pT at which series s reaches x moles of titrant per mole
// of analyte (x falls as pT rises), by bisection.
double ptat(double x, int s = 1)
{
    // x has a pole where [T]^2 - CT [T] - Ks = 0 (titrant and no analyte);
    // the titration lies above that pT, and the search starts just there.
    const double CT = M.titrantconc(s);
    double lo
        = -std::log10((CT + std::sqrt(CT * CT + 4 * double(M.masternum(1, 1, s)))) / 2) + 1e-9;
    double hi = 25.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (precipitationpoint(M, std::pow(10.0, -mid), s).x > x)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace

class KsWindow : public KsDialogTest { };

// Its controls as its table gives them: a test over every window
// (everywindow_test.cpp).
TEST_F(KsWindow, CreationStatesAndTabOrder)
{
    WindowKs w; // built, not opened: the creation states
    EXPECT_EQ(w.windowTitle(), "Solubility Constant");
    EXPECT_EQ(w.size(), QSize(370, 275));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(control<QPushButton>(&w, "PushButton4")->isDefault());
    EXPECT_EQ(control<QPushButton>(&w, "PushButton2")->parentWidget(),
        control<QGroupBox>(&w, "GroupBox2"));

    // Tab: constant, analyte, titrant; the volume only while it is shown.
    QStringList seen;
    QWidget* at = control<QLineEdit>(&w, "EditField2");
    for (int i = 0; i < 3; ++i) {
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || at->isHidden())
            at = at->nextInFocusChain();
        seen << at->objectName();
    }
    EXPECT_EQ(seen, QStringList({ "EditField1", "EditField8", "EditField2" }));
}

TEST_F(KsWindow, FirstOpeningAsTheProgramStarts)
{
    openks();
    EXPECT_TRUE(M.windowksopen);
    EXPECT_TRUE(ticked("CheckboxLogK"));
    EXPECT_EQ(caption("StaticText8"), "Log K values");
    EXPECT_EQ(caption("StaticText2"), "Log K");
    EXPECT_TRUE(ticked("CheckboxAnalyte"));
    EXPECT_FALSE(ticked("CheckboxTitrant"));
    EXPECT_FALSE(ticked("CheckboxmL"));
    EXPECT_TRUE(shownnow("Label9"));
    EXPECT_FALSE(shownnow("EditField12"));
    EXPECT_FALSE(shownnow("GroupBox2"));
    // The store at the end of the opening leaves nothing to titrate; before
    // anything was typed the dialog warns of nothing.
    EXPECT_EQ(M.masternum(1, 1, 1), 0.0f);
    EXPECT_EQ(M.conc(1), 0.0f);
    EXPECT_FALSE(shownnow("LabelWarning"));
    EXPECT_TRUE(WindowKs::ifopen()->grab().save(testOutputDir() + "/solubility_first_opening.png"));
    EXPECT_GE(plotrepaints, 1);

    // The plot of that state draws the frame only, and no non-finite point.
    const auto lines = [] {
        RecordingSurface g;
        setgeometry(600, 450);
        drawplot(g, modelinput());
        for (const auto& op : g.ops())
            for (double v : { op.x1, op.y1, op.x2, op.y2 })
                EXPECT_TRUE(std::isfinite(v));
        return g.ofKind(RecordingSurface::Kind::Line).size();
    };
    const std::size_t frame = lines();

    // Concentrations without a Ks: still nothing to titrate.
    type("EditField1", "0.1");
    type("EditField8", "0.1");
    press("PushButton4");
    EXPECT_EQ(caption("LabelWarning"), "Ks required");
    EXPECT_EQ(lines(), frame);

    type("EditField2", "-9.7");
    press("PushButton4");
    EXPECT_FALSE(shownnow("LabelWarning"));
    EXPECT_GT(lines(), frame + 20) << "the titration curve";

    type("EditField8", "");
    press("PushButton4");
    EXPECT_EQ(caption("LabelWarning"), "mol/L required");
}

TEST_F(KsWindow, ConstantEntries)
{
    // Ks as typed in either mode; an empty field is no constant.
    struct Case {
        const char* text;
        bool logk;
        double ks;
    };
    const Case cases[] = {
        { "1.8e-10", false, 1.8e-10 },
        { "-9.7", true, 1.9953e-10 },
        { "-16.08", true, 8.318e-17 },
        { "", true, 0.0 },
        { "", false, 0.0 },
    };
    openks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(c.logk ? " log" : " K"));
        named<QCheckBox>("CheckboxLogK")->setChecked(c.logk);
        type("EditField2", QString::fromLatin1(c.text));
        press("PushButton4");
        EXPECT_EQ(M.klog(1), c.logk ? 1 : 0);
        EXPECT_NEAR(M.masternum(1, 1, 1), c.ks, c.ks * 1e-4);
        EXPECT_EQ(M.kstext(4, 1), QString::fromLatin1(c.text));
        EXPECT_EQ(M.ionicstrength(1), 0.0f);
    }
    EXPECT_TRUE(questions.isEmpty()) << "plausible constants ask nothing";

    // A text that is no number keeps its text and stores 0.
    type("EditField1", "abc");
    press("PushButton4");
    EXPECT_EQ(M.conc(1), 0.0f);
    EXPECT_EQ(M.kstext(1, 1), "abc");
}

TEST_F(KsWindow, SilverChlorideExample)
{
    // Ag+ titrated with Cl-: equivalence at pCl = pKs / 2, half-way at
    // pCl = pKs - log(1 / 0.0333) = pKs - 1.477.
    struct Case {
        bool logk;
        const char* k;
        double equivalence, halfway;
    };
    for (const Case& c :
        { Case { false, "1.8e-10", 4.872, 8.268 }, Case { true, "-9.7", 4.850, 8.223 } }) {
        SCOPED_TRACE(c.k);
        openks();
        named<QCheckBox>("CheckboxLogK")->setChecked(c.logk);
        press("BevelButtonExample");
        EXPECT_EQ(named<QLineEdit>("EditField2")->text(), c.k);
        EXPECT_EQ(named<QLineEdit>("EditField1")->text(), "0.1");
        EXPECT_EQ(named<QLineEdit>("EditField8")->text(), "0.1");
        EXPECT_EQ(named<QLineEdit>("EditField12")->text(), "50");
        EXPECT_EQ(M.datanote(4), "0.1 M Ag+ titrated with 0.1 M Cl-");
        EXPECT_EQ(M.plottitle(4), M.datanote(4));
        EXPECT_TRUE(ticked("CheckboxAnalyte"));
        EXPECT_FALSE(shownnow("LabelWarning"));
        EXPECT_NEAR(ptat(1.0), c.equivalence, 0.001);
        EXPECT_NEAR(ptat(0.5), c.halfway, 0.001);
        WindowKs::closeifopen();
    }
}

TEST_F(KsWindow, VolumeAxis)
{
    // With V0 = 50 mL and equal concentrations the equivalence point lies at
    // 50 mL and the axis runs to twice that.
    openks();
    named<QCheckBox>("CheckboxmL")->setChecked(true);
    EXPECT_EQ(M.xinml, 1);
    EXPECT_TRUE(shownnow("EditField12"));
    EXPECT_TRUE(shownnow("StaticText15"));
    press("BevelButtonExample");
    EXPECT_FALSE(shownnow("Label9"));
    EXPECT_EQ(M.volume0(1), 50.0f);
    const float ks = M.masternum(1, 1, 1);
    const double x = precipitationpoint(M, std::sqrt(double(ks)), 1).x;
    EXPECT_NEAR(x * M.volume0(1) * M.conc(1) / M.titrantconc(1), 50.0, 1e-6);
    RecordingSurface g;
    setgeometry(600, 450);
    EXPECT_EQ(drawplot(g, modelinput()).xmax, 100.0f);
}

TEST_F(KsWindow, StackedSilverIodide)
{
    // AgI, log Ks -16.08: every titration of the stack, 1 down to 1e-7 mol/L,
    // reaches equivalence at pI = 8.04.
    openks(plottypes::StackedTitrationKs);
    EXPECT_EQ(
        caption("StaticText1"), "Titrant and analyte\nwill have same mol/L\n(see key on plot)");
    EXPECT_FALSE(shownnow("EditField1"));
    EXPECT_FALSE(shownnow("StaticText9"));
    EXPECT_FALSE(shownnow("EditField8"));
    press("BevelButtonExample");
    EXPECT_EQ(named<QLineEdit>("EditField2")->text(), "-16.08");
    EXPECT_EQ(M.datanote(4), "Ag+ with I-");
    EXPECT_FALSE(shownnow("LabelWarning")) << "the stack brings its own concentrations";
    RecordingSurface g;
    setgeometry(600, 450);
    drawplot(g, modelinput());
    EXPECT_EQ(M.seriescount, 1) << "the stack is drawn, never stored over the user's series";
    M = stacked::derived(M, plottypes::StackedTitrationKs);
    ASSERT_EQ(M.seriescount, 15);
    for (int s = 1; s <= 15; ++s)
        EXPECT_NEAR(ptat(1.0, s), 8.04, 0.001) << s;

    // Fifteen series in the model, and a left-over overlay mode: still no
    // navigation, as the stack draws series of its own.
    M.overlaymode = 1;
    dialogs::act(dialogs::Window::Ks, dialogs::Action::Repaint);
    EXPECT_FALSE(shownnow("GroupBox2"));
    EXPECT_FALSE(shownnow("PushButton3"));
}

TEST_F(KsWindow, NavigationAndTheLogKBox)
{
    // Series 1 typed as K; Overlay adds series 2, whose flag is still the
    // start value (log K): the series takes the form of the K on screen,
    // which the next Apply stores there.
    openks();
    named<QCheckBox>("CheckboxLogK")->setChecked(false);
    press("BevelButtonExample");
    EXPECT_EQ(M.klog(1), 0);
    M.seriescount = 2;
    M.editseries = 2;
    M.overlaymode = 1;
    dialogs::act(dialogs::Window::Ks, dialogs::Action::Repaint);
    EXPECT_FALSE(ticked("CheckboxLogK"));
    EXPECT_EQ(M.klog(2), 0);
    EXPECT_EQ(caption("StaticText2"), "K");
    EXPECT_TRUE(shownnow("GroupBox2"));
    EXPECT_EQ(caption("LabelOverlay"), "Overlay series 2 of 2");
    EXPECT_TRUE(shownnow("PushButton2"));
    EXPECT_FALSE(shownnow("PushButton3"));

    // A K typed on series 2: stored as K, never as 10^K.
    type("EditField2", "5e-13");
    press("PushButton4");
    EXPECT_NEAR(M.masternum(1, 1, 2), 5e-13, 1e-17);

    // Back on series 1 and forth: each shows its own flag and texts, and
    // neither move redraws the plot.
    named<QCheckBox>("CheckboxLogK")->setChecked(true); // series 2 now log
    const int before = plotrepaints;
    press("PushButton2");
    EXPECT_EQ(M.editseries, 1);
    EXPECT_FALSE(ticked("CheckboxLogK"));
    EXPECT_EQ(named<QLineEdit>("EditField2")->text(), "1.8e-10");
    EXPECT_NEAR(M.masternum(1, 1, 1), 1.8e-10, 1e-14);
    EXPECT_FALSE(shownnow("PushButton2"));
    EXPECT_TRUE(shownnow("PushButton3"));
    press("PushButton3");
    EXPECT_EQ(M.editseries, 2);
    EXPECT_TRUE(ticked("CheckboxLogK"));
    EXPECT_EQ(plotrepaints, before);
}

TEST_F(KsWindow, ImplausibleConstantAsksFirst)
{
    // A log K typed while the box says K: Ks = -9.7 is no constant.
    QStringList texts;
    userio::setAnswerer([&](const userio::Request& r) {
        texts << r.text << r.explanation << r.buttons.join('|');
        userio::Answer a;
        a.button = questionanswer;
        return a;
    });
    WindowKs* w = openks();
    named<QCheckBox>("CheckboxLogK")->setChecked(false);
    type("EditField2", "1.8e-10");
    press("PushButton4");
    ASSERT_TRUE(texts.isEmpty());

    type("EditField2", "-9.7");
    questionanswer = 1; // Edit
    press("PushButton4");
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "Equilibrium constants are always greater than zero");
    EXPECT_EQ(texts[1],
        "Your calculation is likely incorrect.\r\nEdit values or continue with these values?");
    EXPECT_EQ(texts[2], "Edit||Continue");
    EXPECT_NEAR(M.masternum(1, 1, 1), 1.8e-10, 1e-14) << "Edit keeps the series as it was";
    EXPECT_EQ(w->focusWidget(), named<QLineEdit>("EditField2"));

    // A K typed as log K while the box says log: Ks = 10^1.8e-10 = 1.
    named<QCheckBox>("CheckboxLogK")->setChecked(true);
    type("EditField2", "1.8e-10");
    texts.clear();
    questionanswer = 3; // Continue
    press("PushButton4");
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "Normally Ks are smaller than 1 or log Ks <= 0.");
    EXPECT_NEAR(M.masternum(1, 1, 1), 1.0, 1e-6) << "Continue stores what was typed";
}

TEST_F(KsWindow, PlausibilityQuestionOnlyWhenTheRuleIsBroken)
{
    // "Normally Ks are smaller than 1 or log Ks <= 0": log Ks = 0 and
    // Ks = 1 meet it; only a larger constant asks before it is applied.
    struct Case {
        bool logk;
        const char* typed;
        bool asks;
        double ks; // what Continue (or no question) stores
    };
    const Case cases[] = {
        { true, "0", false, 1.0 },
        { true, "-9.7", false, 1.99526e-10 },
        { true, "0.5", true, 3.16228 },
        { true, "1e-20", true, 1.0 }, // log Ks above 0, though 10^1e-20 rounds to 1
        { false, "1", false, 1.0 },
        { false, "1.8e-10", false, 1.8e-10 },
        { false, "1.5", true, 1.5 },
    };
    openks();
    questionanswer = 3; // Continue
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.logk ? " log" : " K"));
        if (ticked("CheckboxLogK") != c.logk)
            QTest::mouseClick(named<QCheckBox>("CheckboxLogK"), Qt::LeftButton);
        type("EditField2", QString::fromLatin1(c.typed));
        questions.clear();
        press("PushButton4");
        if (c.asks) {
            EXPECT_EQ(questions, QStringList { "Normally Ks are smaller than 1 or log Ks <= 0." });
        } else {
            EXPECT_TRUE(questions.isEmpty());
        }
        EXPECT_NEAR(M.masternum(1, 1, 1), c.ks, c.ks * 1e-5);
    }
}

TEST_F(KsWindow, ClearEmptiesEverything)
{
    openks();
    press("BevelButtonExample");
    named<QCheckBox>("CheckboxTitrant")->setChecked(true);
    press("BevelButtonClear");
    for (const char* f : { "EditField1", "EditField2", "EditField8", "EditField12" })
        EXPECT_TRUE(named<QLineEdit>(f)->text().isEmpty()) << f;
    EXPECT_TRUE(M.datanote(4).isEmpty());
    EXPECT_TRUE(M.plottitle(4).isEmpty());
    EXPECT_EQ(M.masternum(1, 1, 1), 0.0f);
    EXPECT_EQ(M.titrantconc(1), 0.0f);
    EXPECT_EQ(M.volume0(1), 0.0f);
    EXPECT_TRUE(ticked("CheckboxTitrant")) << "the boxes stay";
    EXPECT_FALSE(shownnow("LabelWarning")) << "nothing applied yet";
    press("PushButton4");
    EXPECT_EQ(caption("LabelWarning"), "Ks and mol/L required");
}

TEST_F(KsWindow, WarningOnlyAfterTheUserAppliedItsValues)
{
    // The dialog says what the titration still needs (and the plot leaves
    // the series out) only for values the user applied: not on opening, nor
    // after an example or clear, nor for a series not yet applied.
    openks();
    EXPECT_FALSE(shownnow("LabelWarning")) << "opened empty";
    press("PushButton4");
    EXPECT_TRUE(shownnow("LabelWarning"));
    EXPECT_EQ(caption("LabelWarning"), "Ks and mol/L required");

    press("BevelButtonExample");
    EXPECT_FALSE(shownnow("LabelWarning"));
    type("EditField8", "");
    press("BevelButtonKeep"); // keep applies too; its save is not answered
    EXPECT_EQ(caption("LabelWarning"), "mol/L required");
    EXPECT_TRUE(shownnow("LabelWarning"));

    // Series 2, never applied: no warning, though its model is still empty.
    M.seriescount = 2;
    M.editseries = 2;
    M.overlaymode = 1;
    dialogs::act(dialogs::Window::Ks, dialogs::Action::Repaint); // as Overlay does
    EXPECT_FALSE(shownnow("LabelWarning"));
    press("PushButton2");
    EXPECT_EQ(caption("LabelWarning"), "mol/L required") << "series 1 was applied";
    EXPECT_TRUE(shownnow("LabelWarning"));

    // The next opening starts with nothing applied again.
    WindowKs::closeifopen();
    openks();
    EXPECT_FALSE(shownnow("LabelWarning"));
}

TEST_F(KsWindow, HostileTextNeverReachesThePlot)
{
    // Whatever is typed, Apply stores finite numbers and the plot draws
    // only finite points; a series it cannot titrate is left out and named.
    const char* texts[] = { "abc", "1e400", "-1e400", "-1", "0", "nan", "inf", "4,76", "" };
    const char* fields[] = { "EditField2", "EditField1", "EditField8", "EditField12" };
    questionanswer = 3; // Continue past the plausibility question
    for (int t : { int(plottypes::TitrateKs), int(plottypes::StackedTitrationKs) }) {
        openks(t);
        named<QCheckBox>("CheckboxmL")->setChecked(true);
        for (const char* field : fields)
            for (const char* text : texts) {
                SCOPED_TRACE(std::string(field) + " " + text + " type " + std::to_string(t));
                press("BevelButtonExample");
                if (named<QLineEdit>(field)->isVisibleTo(dialog()))
                    type(QString::fromLatin1(field), QString::fromLatin1(text));
                press("PushButton4");
                for (float v : { M.masternum(1, 1, 1), M.conc(1), M.titrantconc(1), M.volume0(1) })
                    EXPECT_TRUE(std::isfinite(v));
                RecordingSurface g;
                setgeometry(600, 450);
                const PlotLayout l = drawplot(g, modelinput());
                for (const auto& op : g.ops())
                    for (double v : { op.x1, op.y1, op.x2, op.y2 })
                        ASSERT_TRUE(std::isfinite(v));
                EXPECT_TRUE(std::isfinite(l.xmax) && std::isfinite(l.ymax));
            }
        WindowKs::closeifopen();
    }
}
