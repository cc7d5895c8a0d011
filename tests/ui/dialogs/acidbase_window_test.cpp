// The acid-base dialog as a window: its creation states, placement, layout
// by plot type, the navigation on repaint and what its paint draws.
#include "acidbase_fixture.h"

#include "ui/common/fieldsguard.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class KaWindow : public KaDialogTest { };

// The generic checks of the window (its controls as its table gives them,
// the accessor, Tab, a paint that only paints) are tests over every window
// (everywindow_test.cpp); what only this dialog shows stays here.

// A window opened again is a new one, in the creation states before its
// opening runs.
TEST_F(KaWindow, ReopensWithTheCreationStates)
{
    openfor(2);
    press("PushButton1");
    ASSERT_EQ(WindowKa::ifopen(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    M.plottype = 1;
    WindowKa* again = WindowKa::instance();
    EXPECT_EQ(
        control<QLabel>(again, "StaticText8")->text(), "Log K values (leave blank if no value)");
    EXPECT_TRUE(control<QRadioButton>(again, "RadioButton1", 0)->isChecked());
    EXPECT_EQ(control<QLineEdit>(again, "EditField9")->text(), "0");
}

TEST_F(KaWindow, CreationStates)
{
    // A window built but not opened shows the creation states.
    WindowKa w;
    // Members are the controls of the same name.
    EXPECT_EQ(control<QLineEdit>(&w, "EditField2", 3)->objectName(), "EditField2");
    EXPECT_EQ(control<QLineEdit>(&w, "EditField2", 3)->property("index").toInt(), 3);
    EXPECT_EQ(control<QPushButton>(&w, "PushButton6")->objectName(), "PushButton6");
    EXPECT_EQ(control<QPushButton>(&w, "PushButton2")->parentWidget(),
        control<QGroupBox>(&w, "GroupBox2"));
    EXPECT_EQ(control<QRadioButton>(&w, "RadioButton1", 1)->parentWidget(),
        control<QGroupBox>(&w, "GroupBox1"));

    // Creation states.
    EXPECT_TRUE(control<QRadioButton>(&w, "RadioButton1", 0)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(&w, "RadioButton1", 1)->isChecked());
    for (QCheckBox* b : { control<QCheckBox>(&w, "CheckboxKw"), control<QCheckBox>(&w, "Checkboxf"),
             control<QCheckBox>(&w, "CheckboxLogK"), control<QCheckBox>(&w, "CheckboxBuffer"),
             control<QCheckBox>(&w, "CheckboxmL") })
        EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(control<QLineEdit>(&w, "EditField9")->text(), "0");
    EXPECT_EQ(control<QLineEdit>(&w, "EditField10")->text(), "0");
    EXPECT_EQ(control<QLineEdit>(&w, "EditField13")->text(), "0");
    EXPECT_TRUE(control<QLineEdit>(&w, "EditField1")->text().isEmpty());
    EXPECT_EQ(
        control<QLabel>(&w, "StaticText11")->text(), "Charge on the fully \nprotonated species");
    EXPECT_TRUE(control<QPushButton>(&w, "PushButton4")->isDefault());
    EXPECT_TRUE(control<QCheckBox>(&w, "Checkboxf")->font().italic());
    EXPECT_TRUE(control<QLabel>(&w, "Label4")->font().bold());
    EXPECT_EQ(
        control<QLabel>(&w, "Label4")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(control<QLineEdit>(&w, "EditField1")->palette().color(QPalette::Base),
        QColor(255, 255, 255));
}

TEST_F(KaWindow, PlacementRules)
{
    // Beside the main window, or against the display's right edge.
    EXPECT_EQ(besidemainleft(0, 1000, 1280, 370), 910);
    EXPECT_EQ(besidemainleft(0, 800, 1280, 370), 800);
    EXPECT_EQ(besidemainleft(2000, 800, 1280, 370), 910) << "no lower bound is needed here";
    // Left of a companion dialog with the gap, never left of 0.
    EXPECT_EQ(besidedialogleft(200, 370, 4), 0);
    EXPECT_EQ(besidedialogleft(600, 370, 4), 226);
}

namespace {

struct LayoutCase {
    int type;
    QStringList shown;
    QStringList hidden;
    const char* group; // GroupBox1 title, when shown
    int groupwidth;
};

} // namespace

TEST_F(KaWindow, LayoutByPlotType)
{
    const LayoutCase cases[] = {
        { 1, {},
            { "StaticText13", "EditField11", "StaticText11", "EditField9", "EditField1",
                "GroupBox1" },
            nullptr, 0 },
        { 2, { "StaticText1", "EditField1", "CheckboxKw" },
            { "StaticText13", "EditField9", "CheckboxmL" }, nullptr, 0 },
        { 3, { "EditField1", "EditField8", "EditField9", "EditField10", "CheckboxmL", "GroupBox1" },
            { "EditField11", "CheckboxKw", "EditField12" }, "Titrate with", 205 },
        { 9, { "StaticText1", "EditField9", "EditField10", "GroupBox1" },
            { "EditField1", "EditField8" }, "Titrate with", 205 },
        { 10, { "EditField1", "EditField8", "CheckboxKw" }, { "EditField11" }, "Titrate with",
            205 },
        { 5, { "EditField1", "EditField9", "EditField10", "GroupBox1" },
            { "StaticText13", "EditField8" }, "Plot style", 190 },
        { 7, { "PushButton6", "EditField9", "StaticText13", "EditField11" },
            { "EditField1", "EditField10" }, "Plot style", 190 },
        { 8, { "PushButton6", "EditField1", "EditField11" }, {}, "Plot style", 190 },
        { 13, { "StaticText13", "EditField11", "StaticText14" },
            { "BevelButtonHelp", "CheckboxBuffer" }, nullptr, 0 },
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.type);
        resetmodel();
        M.fieldsready = true;
        // The Solve commands pick the variant from the plot style: "distribution" for 7.
        M.plotstyle(1) = c.type == 7 ? -1 : 1;
        WindowKa* w = openfor(c.type);
        EXPECT_EQ(M.plottype, c.type == 5 ? 6 : c.type);
        for (const QString& n : c.shown)
            EXPECT_TRUE(shownnow(n)) << n.toStdString();
        for (const QString& n : c.hidden)
            EXPECT_FALSE(shownnow(n)) << n.toStdString();
        if (c.group) {
            EXPECT_EQ(control<QGroupBox>(w, "GroupBox1")->title(), c.group);
            EXPECT_EQ(control<QGroupBox>(w, "GroupBox1")->width(), c.groupwidth);
        }
        EXPECT_EQ(w->windowTitle(),
            c.type == 13 ? "Ligand Acid Dissociation Constants" : "Acid Dissociation Constants");
        WindowKa::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KaWindow, CaptionsOfTheSolveAndStackedTypes)
{
    WindowKa* w = openfor(9);
    EXPECT_EQ(control<QLabel>(w, "StaticText1")->text(),
        "Titrant and analyte\nwill have same mol/L\n(see key on plot)");
    EXPECT_TRUE(shownnow("Label9")) << "the x axis is the fraction titrated";
    WindowKa::closeifopen();
    w = openfor(6);
    EXPECT_EQ(control<QRadioButton>(w, "RadioButton1", 0)->text(), "distribution");
    EXPECT_EQ(control<QRadioButton>(w, "RadioButton1", 1)->text(), "log conc");
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton1", 1)->isChecked()) << "plotstyle 1 at start";
    EXPECT_EQ(M.plottype, 6);
}

// The series navigation follows the model when the dialog is asked to
// repaint (a paint alone changes nothing: everywindow_test.cpp).
TEST_F(KaWindow, RepaintShowsTheNavigation)
{
    WindowKa* w = openfor(2);
    ASSERT_FALSE(shownnow("LabelOverlay"));
    M.overlaymode = 1;
    M.seriescount = 3;
    w->repaintdialog();
    EXPECT_TRUE(shownnow("LabelOverlay"));
    EXPECT_EQ(control<QLabel>(w, "LabelOverlay")->text(), "Equilibrium series 1 of 3");
    EXPECT_FALSE(shownnow("PushButton2"));
    EXPECT_TRUE(shownnow("PushButton3"));
}

TEST_F(KaWindow, PaintDrawsLabelsAndTheExampleKey)
{
    // Dark pixels in a rectangle of the dialog, painted without its controls.
    const auto ink = [](const QImage& img, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    const auto paintonly = [](WindowKa* w) {
        QImage img(w->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        w->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return img;
    };
    M.datanote(0) = QStringLiteral("CH3COOH");
    M.katext(0, 1) = M.datanote(0);
    M.katext(14, 1) = QStringLiteral("4");
    WindowKa* w = openfor(3);
    QImage img = paintonly(w);
    img.save(testOutputDir() + "/acidbase_paint_type3.png");
    EXPECT_GT(ink(img, QRect(15, 37, 50, 20)), 10) << "label of Ka1";
    EXPECT_GT(ink(img, QRect(15, 246, 50, 20)), 10) << "label of Kw";
    EXPECT_GT(ink(img, QRect(214, 325, 140, 100)), 50) << "example key";
    EXPECT_GT(ink(img, QRect(4, 495, 80, 14)), 10) << "data note";
    WindowKa::closeifopen();

    w = openfor(1);
    img = paintonly(w);
    EXPECT_EQ(ink(img, QRect(214, 325, 140, 100)), 0) << "no key in type 1";
}
