// The metal-ligand dialog and its companions as a user meets them: the
// pMetal titration chosen with its key, the buffer dialog and the ligand's
// acid opened with "Calc", boxes clicked and Enter pressed. The Log K flag
// of the series is one fact shown by two boxes, and a refused ionic
// strength, which every open dialog stores from its own field, is told once.
#include "../activate.h"
#include "metalligand_fixture.h"

#include "core/numtext.h"
#include "ui/controls.h"
#include "ui/dialogs/fractions/windowbufferkf.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

class KfCompanionsRoad : public RoadFixture<KfDialogTest> {
protected:
    // Plot > pMetal titration, by its key, from a menu with no check mark.
    WindowKf* titration()
    {
        uncheckmenu();
        EXPECT_TRUE(activate(main));
        QTest::keyClick(main, Qt::Key_6, Qt::ControlModifier);
        EXPECT_EQ(M.plottype, plottypes::TitrateKf);
        return WindowKf::ifopen();
    }

    // "Calc" beside "Buffer formation function".
    WindowBufferKf* buffer()
    {
        press("PushButton5");
        return WindowBufferKf::ifopen();
    }

    static void click(QWidget* window, const char* name)
    {
        auto* b = control<QAbstractButton>(window, QString::fromLatin1(name));
        ASSERT_TRUE(b && b->isVisibleTo(window)) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    static void typein(QWidget* window, const char* field, const char* text)
    {
        auto* f = control<QLineEdit>(window, QString::fromLatin1(field));
        ASSERT_NE(f, nullptr);
        f->selectAll();
        QTest::keyClicks(f, QString::fromLatin1(text));
    }

    static void enter(QWidget* window, const char* field)
    {
        QTest::keyClick(control<QLineEdit>(window, QString::fromLatin1(field)), Qt::Key_Return);
    }

    static bool logk(QWidget* window)
    {
        return control<QCheckBox>(window, QStringLiteral("CheckboxLogK"))->isChecked();
    }

    // The number after "words = " in a label ("Buffer pH = 9.244").
    static double labelled(QWidget* window, const char* label)
    {
        const QString text = control<QLabel>(window, QString::fromLatin1(label))->text();
        return numtext::val(text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed());
    }

    // The formation function as both dialogs show it and the series holds it.
    static void formationfunction(WindowBufferKf* b, WindowKf* kf, double fo)
    {
        EXPECT_NEAR(labelled(b, "StaticText13"), fo, 1e-5 * fo);
        EXPECT_NEAR(numtext::val(control<QLineEdit>(kf, "EditField10")->text()), fo, 1e-5 * fo);
        EXPECT_NEAR(M.sidefactor(1), fo, 1e-5 * fo);
    }
};

TEST_F(KfCompanionsRoad, LogKClearedInTheBufferDialog)
{
    // The buffer's box cleared: the "Co+2 with NH3" example in K form.
    // Fo = 1 + sum beta_i [NH3]^i at [NH3] = 0.1 mol/L with K1..K6 = 98, 32,
    // 8.5, 4.4, 1.2, 0.18: beta = 98, 3136, 26656, 117286.4, 140743.68,
    // 25333.86; terms 9.8 + 31.36 + 26.656 + 11.72864 + 1.407437 + 0.025334,
    // Fo = 81.977411. pH = -log10(5.70e-10 x 0.1 / 0.1) = 9.244.
    WindowKf* kf = titration();
    ASSERT_NE(kf, nullptr);
    WindowBufferKf* b = buffer();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(logk(kf));
    ASSERT_TRUE(logk(b));
    click(b, "CheckboxLogK");
    EXPECT_FALSE(logk(b));
    EXPECT_FALSE(logk(kf)) << "the other box shows the flag at once";
    EXPECT_EQ(control<QLabel>(kf, "StaticText8")->text(),
        "K values (may use E notation, leave blank if no value)");
    click(b, "BevelButtonExample");
    for (int apply = 1; apply <= 2; ++apply) {
        SCOPED_TRACE(apply);
        formationfunction(b, kf, 81.977411);
        EXPECT_EQ(control<QLabel>(b, "StaticText10")->text(), "Buffer pH = 9.244");
        EXPECT_EQ(M.kflog(1), 0);
        enter(b, "EditField1");
    }
}

TEST_F(KfCompanionsRoad, LogKTickedInTheBufferDialogThenClearedInTheMetalDialog)
{
    // The metal-ligand box cleared, the buffer's ticked; one step log K1 = 2
    // of a ligand at 0.1 mol/L: Fo = 1 + 10^2 x 0.1 = 11.
    WindowKf* kf = titration();
    ASSERT_NE(kf, nullptr);
    click(kf, "CheckboxLogK");
    ASSERT_FALSE(logk(kf));
    WindowBufferKf* b = buffer();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(logk(b));
    click(b, "CheckboxLogK");
    EXPECT_TRUE(logk(kf)) << "the other box shows the flag at once";
    typein(b, "EditField1", "0.1");
    typein(b, "EditField4", "2");
    for (int apply = 1; apply <= 2; ++apply) {
        SCOPED_TRACE(apply);
        enter(b, "EditField4");
        formationfunction(b, kf, 11.0);
        EXPECT_EQ(M.kflog(1), 1);
    }

    // A change in the metal-ligand box reaches the buffer's at once, and
    // its Apply reads the buffer's constant in the new sense: K1 = 2,
    // Fo = 1 + 2 x 0.1 = 1.2, the same on every Apply.
    click(kf, "CheckboxLogK");
    EXPECT_FALSE(logk(b));
    formationfunction(b, kf, 1.2);
    for (int apply = 1; apply <= 2; ++apply) {
        SCOPED_TRACE(apply);
        enter(kf, "EditField1");
        formationfunction(b, kf, 1.2);
        EXPECT_FALSE(logk(b));
        EXPECT_FALSE(logk(kf));
    }
}

// An empty Ka field is no Ka, as an empty Kf field is no step: the same
// fields give the same result whether the dialog starts fresh or shows its
// example first and is cleared. Base and acid forms 0.1 mol/L, log Kf1 = 2:
// Fo = 1 + 10^2 x 0.1 = 11, and no buffer pH without a Ka (the example's
// Ka, 5.702e-10, would give 9.244); the series keeps its [H+].
TEST_F(KfCompanionsRoad, ClearedBufferDialogComputesFromWhatItsFieldsShow)
{
    for (const bool cleared : { false, true }) {
        SCOPED_TRACE(cleared ? "example, then clear" : "fresh start");
        closewindows();
        restart();
        WindowKf* kf = titration();
        ASSERT_NE(kf, nullptr);
        WindowBufferKf* b = buffer();
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(logk(b));
        if (cleared) {
            click(b, "BevelButtonExample");
            EXPECT_EQ(control<QLabel>(b, "StaticText10")->text(), "Buffer pH = 9.244");
            click(b, "BevelButtonClear");
            for (const char* f : { "EditField1", "EditField2", "EditField3", "EditField4" })
                EXPECT_TRUE(control<QLineEdit>(b, QString::fromLatin1(f))->text().isEmpty()) << f;
        }
        EXPECT_FALSE(control<QLabel>(b, "LabelpH")->isVisibleTo(b))
            << "no warning before the user applies";
        const double h = M.hchosen(1);
        typein(b, "EditField1", "0.1");
        typein(b, "EditField2", "0.1");
        typein(b, "EditField4", "2");
        click(b, "PushButton4");
        formationfunction(b, kf, 11.0);
        EXPECT_EQ(control<QLabel>(b, "StaticText10")->text(), "Buffer pH =");
        EXPECT_TRUE(control<QLabel>(b, "LabelpH")->isVisibleTo(b)) << "the warning";
        EXPECT_FALSE(control<QLabel>(b, "Label9")->isVisibleTo(b));
        EXPECT_EQ(M.hchosen(1), h) << "no pH passed on";
    }
}

TEST_F(KfCompanionsRoad, IonicStrengthRefusedOnceWhereverTyped)
{
    // The ionic strength is typed into one of the mirrored fields and Enter
    // applies every open dialog, each storing its own copy: -0.1 is refused
    // with one message and the series keeps 0.1; 0.7 is used and its
    // warning told once, and not again on the next Apply of the same value.
    struct Case {
        bool buffer; // the buffer dialog open too
        const char* window;
        const char* field;
    };
    const Case cases[] = {
        { false, "WindowKa", "EditField13" },
        { false, "WindowKf", "EditField16" },
        { true, "WindowKa", "EditField13" },
        { true, "WindowBufferKf", "EditField12" },
        { true, "WindowKf", "EditField16" },
    };
    const QString refused = QStringLiteral("Ionic strength must be a number of 0 or more (mol/L).");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.buffer ? " with the buffer" : ""));
        closewindows();
        restart();
        WindowKf* kf = titration();
        ASSERT_NE(kf, nullptr);
        click(kf, "Checkboxf");
        press("PushButton6");
        if (c.buffer)
            buffer();
        QWidget* w = opendialog(c.window);
        ASSERT_NE(w, nullptr);
        const auto apply = [&](const char* text) {
            boxes.clear();
            typein(w, c.field, text);
            enter(w, c.field);
        };

        apply("0.1");
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
        apply("-0.1");
        EXPECT_EQ(boxes, QStringList { refused });
        EXPECT_EQ(M.ionicstrength(1), 0.1f);
        apply("0.7");
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith("An ionic strength above 0.5 mol/L"))
            << boxes[0].toStdString();
        EXPECT_EQ(M.ionicstrength(1), 0.7f);
        boxes.clear();
        enter(w, c.field);
        EXPECT_TRUE(boxes.isEmpty()) << "told once per new value";
    }
}
