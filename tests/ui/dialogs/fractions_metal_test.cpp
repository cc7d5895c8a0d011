// The fraction table and the buffer dialog beside the metal-ligand dialog:
// the delta table at a chosen pL, the inputs kept in step both ways, the
// side reaction of a buffer reaching the series and the table, and the
// buffer dialog's manners toward the metal-ligand dialog.
#include "fractions_fixture.h"

#include "ui/controls.h"
#include "ui/dialogs/metalligand/windowkf.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>

#include <cmath>

class FractionsWithKf : public FractionsTest {
protected:
    void TearDown() override
    {
        WindowKf::closeifopen();
        FractionsTest::TearDown();
    }

    // The metal-ligand dialog for Solve delta with K1 = 1e4, K2 = 1e3,
    // 0.01 mol/L metal, at pL 3.5, applied.
    WindowKf* twostep(int plottype = 17)
    {
        M.plottype = plottype;
        M.seriescount = 1;
        M.editseries = 1;
        WindowKf* kf = WindowKf::instance();
        typein(kf, "EditField2", "4", 0);
        typein(kf, "EditField2", "3", 1);
        typein(kf, "EditField1", "0.01");
        typein(kf, "EditField13", "3.5");
        pressin(kf, "PushButton4");
        return kf;
    }

    // Any window of class WindowKf, open or not, among the top-level widgets.
    static bool anykfwindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qstrcmp(w->metaObject()->className(), "WindowKf") == 0 && w->isVisible())
                return true;
        return false;
    }
};

TEST_F(FractionsWithKf, DeltaTableBesideTheMetalDialog)
{
    WindowKf* kf = twostep();
    kf->move(600, 70);
    const QRect parent = kf->geometry();
    pressin(kf, "PushButton7"); // Show Table
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->geometry().left(), parent.left() - 370 - 4);
    EXPECT_EQ(t->geometry().top(), parent.top());
    EXPECT_EQ(control<QLabel>(t, "LabelExample")->text(),
        "See menu Definitions/Metal ligand fractions for details.");
    EXPECT_EQ(t->windowTitle(), "Metal Ligand Formation");

    // Worked by hand: 0.19371, 0.61257, 0.19371 at pL 3.5.
    EXPECT_EQ(textof(t, "EditField3"), "3.5");
    EXPECT_EQ(textof(t, "EditField4"), "0.01");
    const double delta[] = { 0.19371, 0.61257, 0.19371 };
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(number(t, "EditField1", i), delta[i], 1e-5) << i;
    EXPECT_NEAR(number(t, "EditField5"), 5.16228, 1e-4);

    // Both constants dialogs open: the table goes beside the metal-ligand one.
    WindowAlpha::closeifopen();
    WindowKa* ka = WindowKa::instance();
    ka->move(100, 300);
    pressin(kf, "PushButton7");
    ASSERT_NE(WindowAlpha::ifopen(), nullptr);
    EXPECT_EQ(WindowAlpha::ifopen()->geometry().left(), kf->geometry().left() - 374);

    // The acid-base dialog where it opens itself, beside the metal-ligand
    // one: the table goes beside it, not on top of it.
    WindowAlpha::closeifopen();
    kf->move(760, 40);
    ka->place();
    ASSERT_EQ(ka->geometry().left(), kf->geometry().left() - 374);
    pressin(kf, "PushButton7");
    ASSERT_NE(WindowAlpha::ifopen(), nullptr);
    EXPECT_EQ(WindowAlpha::ifopen()->geometry().left(), ka->geometry().left() - 374);
    EXPECT_EQ(WindowAlpha::ifopen()->geometry().top(), ka->geometry().top());
}

TEST_F(FractionsWithKf, InputsStayInStepWithTheMetalDialog)
{
    WindowKf* kf = twostep(18);
    pressin(kf, "PushButton7");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);

    // The table's pL reaches the dialog's chosen pL and the shared answer.
    typein(t, "EditField3", "4");
    EXPECT_EQ(control<QLineEdit>(kf, "EditField13")->text(), "4");
    EXPECT_EQ(M.answer, "4");
    EXPECT_FLOAT_EQ(M.lchosen(1), 1e-4f);
    // With [L] entry the dialog receives 10^-pL mol/L.
    control<QCheckBox>(kf, "CheckboxpL")->setChecked(false);
    typein(t, "EditField3", "3");
    EXPECT_DOUBLE_EQ(numtext::val(control<QLineEdit>(kf, "EditField13")->text()), 1e-3);
    // An emptied field is [L] = 1 mol/L in both.
    typein(t, "EditField3", "");
    EXPECT_EQ(control<QLineEdit>(kf, "EditField13")->text(), "1");
    EXPECT_FLOAT_EQ(M.lchosen(1), 1.0f);

    // Total metal, both ways.
    typein(t, "EditField4", "0.02");
    EXPECT_EQ(control<QLineEdit>(kf, "EditField1")->text(), "0.02");
    EXPECT_FLOAT_EQ(M.metalconc(1), 0.02f);
    typein(kf, "EditField1", "0.03");
    EXPECT_EQ(textof(t, "EditField4"), "0.03");

    // Ionic strength: the metal-ligand dialog first, then the acid-base one.
    WindowKa* ka = WindowKa::instance();
    M.activity(1) = 1;
    kf->wDavies(1);
    t->repaintdialog();
    ASSERT_TRUE(shownin(t, "Editfield10"));
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(),
        QStringLiteral("Chosen ") + QChar(0x2212) + "log[L]");
    typein(t, "Editfield10", "0.1");
    EXPECT_EQ(control<QLineEdit>(kf, "EditField16")->text(), "0.1");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField13")->text(), "0.1");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
    typein(kf, "EditField16", "0.2");
    EXPECT_EQ(textof(t, "Editfield10"), "0.2");

    // The dialog's Apply brings the table up to date.
    typein(kf, "EditField13", "3.5");
    control<QCheckBox>(kf, "CheckboxpL")->setChecked(true);
    pressin(kf, "PushButton4");
    EXPECT_EQ(textof(t, "EditField3"), "3.5");
}

TEST_F(FractionsWithKf, BufferSideReactionReachesTheSeriesAndTheTable)
{
    WindowKf* kf = twostep();
    kf->move(600, 70);
    pressin(kf, "PushButton5"); // Calc beside the formation function
    WindowBufferKf* b = WindowBufferKf::ifopen();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->geometry().left(), kf->geometry().left() - 374);
    EXPECT_EQ(b->windowTitle(), "Other Metal Formation Constants");

    // log Kf 2 and 1 at 0.1 mol/L: Fo' = 1 + 10 + 10 = 21.
    typein(b, "EditField4", "2");
    typein(b, "EditField5", "1");
    typein(b, "EditField1", "0.1");
    pressin(b, "PushButton4");
    EXPECT_NEAR(M.sidefactor(1), 21.0, 1e-5);
    EXPECT_NEAR(numtext::val(control<QLineEdit>(kf, "EditField10")->text()), 21.0, 1e-5);
    EXPECT_EQ(M.nsteps(0), 2);
    EXPECT_DOUBLE_EQ(M.kf(1, 0), 100.0);

    // The table with the buffer row: sum 21 + 3.16228 + 1 = 25.16228, the
    // metal bound by the buffer 20 / 25.16228 = 0.794841.
    pressin(kf, "PushButton7");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(number(t, "EditField1", 0), 0.039742, 1e-6);
    EXPECT_NEAR(number(t, "EditField1", 1), 0.125675, 1e-6);
    EXPECT_NEAR(number(t, "EditField1", 3), 0.794841, 1e-6);
    EXPECT_NEAR(number(t, "EditField5"), 25.16228, 1e-4);

    // The buffer's activity flag is the series': its f box moves the metal
    // dialog's, and its metal charge reaches the metal dialog's field.
    control<QCheckBox>(b, "Checkboxf")->setChecked(true);
    EXPECT_EQ(M.activity(1), 1);
    EXPECT_TRUE(control<QCheckBox>(kf, "Checkboxf")->isChecked());
    typein(b, "EditField10", "+3");
    EXPECT_EQ(control<QLineEdit>(kf, "EditField14")->text(), "+3");
}

TEST_F(FractionsWithKf, BufferNeverRecreatesAClosedMetalDialog)
{
    WindowKf* kf = twostep(15);
    pressin(kf, "PushButton5");
    WindowBufferKf* b = WindowBufferKf::ifopen();
    ASSERT_NE(b, nullptr);
    typein(b, "EditField4", "2");
    typein(b, "EditField1", "0.1");
    pressin(b, "PushButton4");
    const double side = M.sidefactor(1);
    ASSERT_NEAR(side, 11.0, 1e-5);

    pressin(kf, "PushButton1"); // the user closes the metal-ligand dialog
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(M.windowkfopen);

    typein(b, "EditField4", "3");
    pressin(b, "PushButton4");
    control<QCheckBox>(b, "Checkboxf")->setChecked(true);
    b->wDavies(1);
    pressin(b, "BevelButtonExample");
    pressin(b, "BevelButtonClear");
    EXPECT_FALSE(M.windowkfopen);
    EXPECT_FALSE(anykfwindow());
    EXPECT_EQ(M.sidefactor(1), side) << "only an open metal-ligand dialog takes the factor";
}

TEST_F(FractionsWithKf, TypedBufferTextSurvivesTheSeriesButtons)
{
    WindowKf* kf = twostep(15);
    M.overlaymode = 1;
    M.seriescount = 2;
    kf->repaintdialog();
    pressin(kf, "PushButton5");
    WindowBufferKf* b = WindowBufferKf::ifopen();
    ASSERT_NE(b, nullptr);
    typein(b, "EditField1", "0.3"); // typed, not applied
    typein(b, "EditField4", "1.5");

    pressin(kf, "PushButton3"); // ">"
    EXPECT_EQ(M.editseries, 2);
    EXPECT_EQ(M.buffertext(1, 1), "0.3");
    EXPECT_EQ(M.buffertext(4, 1), "1.5");
    EXPECT_TRUE(control<QLineEdit>(b, "EditField1")->text().isEmpty())
        << "series 2 has its own record";
    typein(b, "EditField1", "0.05");

    pressin(kf, "PushButton2"); // "<"
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(control<QLineEdit>(b, "EditField1")->text(), "0.3");
    EXPECT_EQ(control<QLineEdit>(b, "EditField4")->text(), "1.5");
    EXPECT_EQ(M.buffertext(1, 2), "0.05");
    // Back on series 1 its factor is computed from what was typed:
    // 1 + 10^1.5 x 0.3 = 10.48683.
    EXPECT_NEAR(M.sidefactor(1), 1 + std::pow(10.0, 1.5) * 0.3, 1e-4);
}

TEST_F(FractionsWithKf, PicturesBesideTheMetalDialog)
{
    WindowKf* kf = twostep();
    pressin(kf, "PushButton5");
    WindowBufferKf* b = WindowBufferKf::ifopen();
    ASSERT_NE(b, nullptr);
    pressin(b, "BevelButtonExample");
    b->repaintdialog();
    ASSERT_TRUE(besideeachother(b->grab().toImage(), kf->grab().toImage())
                    .save(testOutputDir() + "/fractions_buffer_beside_metalligand.png"));
    WindowBufferKf::closeifopen();

    pressin(kf, "PushButton7");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    const QImage table = t->grab().toImage();
    ASSERT_TRUE(besideeachother(table, kf->grab().toImage())
                    .save(testOutputDir() + "/fractions_table_beside_metalligand.png"));
    // The side-reaction row (Cl- binds some of the copper): a label on row 3.
    int ink = 0;
    for (int y = 77 + 90; y < 77 + 90 + 22; ++y)
        for (int x = 140; x < 226; ++x)
            ink += qGray(table.pixel(x, y)) < 128;
    EXPECT_GT(ink, 20) << "[MBuffer] on the row after the last complex";
}
