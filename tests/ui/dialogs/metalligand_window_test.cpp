// The metal-ligand dialog as a window: its creation states, placement,
// layout by plot type, opening, the navigation on repaint and what its paint
// draws.
#include "metalligand_fixture.h"
#include "ui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// These tests drive the metal-ligand dialog through the shared model M and check what its widgets
// show and what the model holds afterwards. Most set fields of M, open the dialog for a plot type
// with openkf, and then look controls up by name. The order matters: opening reads the model, so
// stored texts and styles go in first. Changes made to M later reach the captions and the
// navigation through repaintdialog. Tests that go through several cases call restart before each
// one, or put one open window through them in turn.
class KfWindow : public KfDialogTest { };

// The generic checks of the window (its controls as its table gives them,
// the accessor, Tab, the Enter hint, a paint that only paints) are tests
// over every window (everywindow_test.cpp); what only this dialog shows
// stays here.

TEST_F(KfWindow, CreationStates)
{
    // A window built but not opened shows the creation states.
    WindowKf w;
    // One name is collected per visible row of the table, so a control array contributes its name
    // once for each visible member.
    QStringList visibles;
    for (const ControlSpec& row : WindowKf::controltable())
        if (row.visible)
            visibles << QString::fromLatin1(row.name);
    // Both lists are sorted, so the order of the table's rows does not matter, while duplicates
    // still count.
    visibles.sort();
    // EditField2 stands here six times, for indexes 0 to 5; a member missing or added makes the
    // lists differ.
    QStringList expected = { "StaticText8", "EditField2", "EditField2", "EditField2", "EditField2",
        "EditField2", "EditField2", "EditField10", "CheckboxLogK", "StaticText11", "Checkboxf",
        "BevelButtonClear", "BevelButtonHelp", "BevelButtonKeep", "BevelButtonExample1",
        "BevelButtonExample2", "BevelButtonExample3", "BevelButtonExample4", "BevelButtonExample5",
        "PushButton1", "PushButton4", "LabelEnter" };
    expected.sort();
    EXPECT_EQ(visibles, expected);

    // Members and groups.
    EXPECT_EQ(control<QLineEdit>(&w, "EditField2", 5)->objectName(), "EditField2");
    // Members of a control array share one object name, so the index property tells them apart. It
    // counts from 0, which makes 5 the sixth field.
    EXPECT_EQ(control<QLineEdit>(&w, "EditField2", 5)->property("index").toInt(), 5);
    // The parent matters because Qt hides the children with their group box.
    EXPECT_EQ(control<QPushButton>(&w, "PushButton3")->parentWidget(),
        control<QGroupBox>(&w, "GroupBox2"));
    EXPECT_EQ(control<QRadioButton>(&w, "RadioButton1", 1)->parentWidget(),
        control<QGroupBox>(&w, "GroupBox1"));

    // Creation states.
    EXPECT_TRUE(control<QRadioButton>(&w, "RadioButton1", 0)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(&w, "RadioButton1", 1)->isChecked());
    for (QCheckBox* b :
        { control<QCheckBox>(&w, "CheckboxLogK"), control<QCheckBox>(&w, "CheckboxpL"),
            control<QCheckBox>(&w, "Checkboxf"), control<QCheckBox>(&w, "CheckboxmL") })
        EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(control<QLineEdit>(&w, "EditField9")->text(), "1");
    // This is the side-reaction factor. A formation function is 1 plus a sum over the ligand
    // terms, so 1 stands for no side reaction.
    EXPECT_EQ(control<QLineEdit>(&w, "EditField10")->text(), "1");
    for (QLineEdit* f : { control<QLineEdit>(&w, "EditField14"),
             control<QLineEdit>(&w, "EditField15"), control<QLineEdit>(&w, "EditField16") })
        EXPECT_EQ(f->text(), "0");
    EXPECT_TRUE(control<QLineEdit>(&w, "EditField1")->text().isEmpty());
    EXPECT_EQ(control<QLabel>(&w, "StaticText19")->text(), "Chosen ionic\nstrength");
    // The x of x is a placeholder; repaintdialog writes the real numbers, such as 1 of 3, once
    // there are series to step through.
    EXPECT_EQ(control<QLabel>(&w, "LabelOverlay")->text(), "Equilibrium \nseries x of x");
    EXPECT_TRUE(control<QPushButton>(&w, "PushButton4")->isDefault());
    EXPECT_TRUE(control<QCheckBox>(&w, "Checkboxf")->font().italic());
    EXPECT_TRUE(control<QPushButton>(&w, "PushButton7")->font().bold());
    EXPECT_FALSE(control<QLabel>(&w, "StaticText15")->isEnabled()) << "drawn dimmed";
    EXPECT_FALSE(control<QLabel>(&w, "StaticText20")->isEnabled());
    for (QLabel* l : { control<QLabel>(&w, "Label4"), control<QLabel>(&w, "Label5") }) {
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    EXPECT_EQ(control<QLineEdit>(&w, "EditField16")->palette().color(QPalette::Base),
        QColor(255, 255, 255));
    EXPECT_EQ(
        control<QLineEdit>(&w, "EditField2", 0)->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(KfWindow, EnterAppliesFromAField)
{
    openkf(12);
    type("EditField1", "0.1");
    type("EditField2", "4", 0);
    // The key goes to the field and not to the button, so the test covers the whole way from a
    // field to the applied values.
    QTest::keyClick(named<QLineEdit>("EditField2", 0), Qt::Key_Return);
    // The typed 4 is taken as a logarithm and stored as 10^4. The field's index counts from 0, the
    // model's from 1.
    EXPECT_EQ(M.kf(1, 1), 1e4);
    // The model holds this concentration in single precision, so it is compared with 0.1f and a
    // float tolerance.
    EXPECT_FLOAT_EQ(M.metalconc(1), 0.1f);
}

namespace {

// One plot type with the controls it must show and those it must hide. A control in neither list
// is not checked for that type.
struct LayoutCase {
    int type;
    QStringList shown;
    QStringList hidden;
};

} // namespace

TEST_F(KfWindow, LayoutByPlotType)
{
    // These five go together: hidden for types 11 and 12, shown for each later type in the table.
    const QStringList calc
        = { "StaticText10", "EditField9", "PushButton6", "StaticText20", "Label9" };
    const LayoutCase cases[] = {
        { 11, { "StaticText15", "PushButton5", "EditField10" },
            QStringList { "StaticText1", "EditField1", "EditField8", "EditField13", "CheckboxmL",
                "GroupBox1", "PushButton7" }
                + calc },
        { 12, { "StaticText1", "EditField1", "PushButton5" },
            QStringList { "EditField8", "EditField13", "GroupBox1" } + calc },
        { 13,
            QStringList {
                "StaticText1", "EditField1", "StaticText9", "EditField8", "CheckboxmL", "Label10" }
                + calc,
            { "EditField12", "StaticText13", "EditField13", "GroupBox1", "PushButton7" } },
        { 14, QStringList { "EditField1", "EditField8", "CheckboxmL" } + calc,
            { "EditField13", "GroupBox1" } },
        { 15,
            QStringList { "StaticText1", "EditField1", "StaticText9", "EditField8", "GroupBox1",
                "RadioButton1" }
                + calc,
            { "EditField13", "CheckboxpL", "CheckboxmL", "PushButton7", "Label10" } },
        { 17,
            QStringList { "StaticText14", "CheckboxpL", "EditField13", "GroupBox1", "PushButton7" }
                + calc,
            { "StaticText1", "EditField1", "EditField8", "CheckboxmL" } },
        { 18, QStringList { "StaticText1", "EditField1", "EditField13", "PushButton7" } + calc,
            { "EditField8", "CheckboxmL" } },
        { 19, QStringList { "StaticText1", "CheckboxmL", "Label10" } + calc,
            { "EditField1", "EditField8", "EditField13", "GroupBox1", "PushButton7" } },
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.type);
        restart();
        // The Solve commands pick the variant from the plot style.
        M.plotstyle(1) = (c.type == 15 || c.type == 17) ? -1 : 1;
        WindowKf* w = openkf(c.type);
        // Opening can change the type. With style 1, type 15 would become 16 and 17 would become
        // 18, so those two cases are opened with style -1.
        EXPECT_EQ(M.plottype, c.type);
        // RadioButton1 is a control array, so its member 1 is asked for; the other names are
        // looked up with -1.
        for (const QString& n : c.shown)
            EXPECT_TRUE(shownnow(n, n == "RadioButton1" ? 1 : -1)) << n.toStdString();
        for (const QString& n : c.hidden)
            EXPECT_FALSE(shownnow(n)) << n.toStdString();
        EXPECT_EQ(control<QLabel>(w, "StaticText11")->text(),
            c.type <= 12 ? "Other formation function" : "Buffer formation function");
        if (c.type == 13 || c.type == 14) {
            EXPECT_EQ(control<QLabel>(w, "StaticText1")->text(), "Initial metal, mol/L");
        }
        if (c.type == 15) {
            EXPECT_EQ(control<QLabel>(w, "StaticText9")->text(), "Total ligand, mol/L");
        }
        // The label carries a note here, not a caption, since type 19 hides EditField1.
        if (c.type == 19) {
            EXPECT_EQ(control<QLabel>(w, "StaticText1")->text(),
                "Titrant and analyte\nwill have same mol/L\n(see key on plot)");
        }
        EXPECT_EQ(w->windowTitle(), "Metal Ligand Formation Constants");
    }
}

TEST_F(KfWindow, InitialVolumeFollowsTheMillilitreAxis)
{
    M.xinml = 1;
    WindowKf* w = openkf(13);
    EXPECT_TRUE(control<QCheckBox>(w, "CheckboxmL")->isChecked());
    EXPECT_TRUE(shownnow("EditField12"));
    EXPECT_FALSE(shownnow("Label10"));
    // A click sends the signals a user's click would; setChecked would not emit clicked.
    control<QCheckBox>(w, "CheckboxmL")->click();
    EXPECT_EQ(M.xinml, 0);
    EXPECT_FALSE(shownnow("EditField12"));
    EXPECT_TRUE(shownnow("Label10")) << "the note takes the place of the volume";
}

TEST_F(KfWindow, OpeningFollowsTheStoredPlotStyle)
{
    struct Case {
        int style, type, becomes;
    };
    // Style 1 moves 15 to 16 and 17 to 18. Styles -1 and 0 leave the type alone, and type 12 does
    // not change even with style 1.
    for (const Case c : { Case { 1, 15, 16 }, Case { 1, 17, 18 }, Case { -1, 17, 17 },
             Case { 0, 15, 15 }, Case { 1, 12, 12 } }) {
        // Type and style make one number for the failure message: type 17 with style -1 gives 169,
        // type 15 with style 1 gives 151.
        SCOPED_TRACE(c.type * 10 + c.style);
        restart();
        M.plotstyle(1) = c.style;
        WindowKf* w = openkf(c.type);
        EXPECT_EQ(M.plottype, c.becomes);
        if (c.type >= 15 && c.type <= 18) {
            EXPECT_EQ(control<QRadioButton>(w, "RadioButton1", 1)->isChecked(),
                c.becomes == 16 || c.becomes == 18);
        }
        // Type 17 hides this field, so seeing it proves the layout was made for the changed type
        // and not for the one asked for.
        if (c.becomes == 18) {
            EXPECT_TRUE(shownnow("EditField1")) << "the total metal of type 18";
        }
    }
}

TEST_F(KfWindow, OpeningRepairsTheLigandPh)
{
    // A stored pH that is no number is replaced by 14.000 in the model itself, and the caption
    // then shows the replaced text.
    M.kftext(11, 1) = QStringLiteral("NaN");
    WindowKf* w = openkf(13);
    EXPECT_EQ(M.kftext(11, 1), "14.000");
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(),
        "Fraction of free ligand fully deprotonated at pH 14.000");

    restart();
    M.kftext(11, 1) = QStringLiteral("7.250");
    w = openkf(11);
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(),
        "Fraction of free ligand fully deprotonated at pH 14.000")
        << "types 11 and 12 keep the caption the dialog opens with";

    restart();
    M.kftext(11, 1) = QStringLiteral("7.250");
    // The model keeps the chosen pH twice, as text and as a concentration, so both are set to
    // agree: 10^-7.25 for 7.250.
    M.hchosen(1) = std::pow(10.0, -7.25);
    w = openkf(14);
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(),
        "Fraction of free ligand fully deprotonated at pH 7.250");
}

TEST_F(KfWindow, OpeningBuildsThePlotTitle)
{
    M.kftext(0, 1) = QStringLiteral("Cu+2 with NH3");
    M.datanote(0) = QStringLiteral("NH3");
    M.datanote(5) = QStringLiteral("Co+2 with NH3");
    M.kftext(9, 1) = QStringLiteral("0.5");
    M.kftext(10, 1) = QStringLiteral("2");
    // The two factors are also stored as text and as number: 0.5 and 2 match the texts above. With
    // them the title gains its protonation and complexation parts.
    M.alphan(1) = 0.5f;
    M.sidefactor(1) = 2.0;
    openkf(11);
    EXPECT_EQ(M.plottitle(1),
        "Cu+2 with NH3, NH3 titrant protonation, Co+2 with NH3 buffer complexation");
    // Opening also copies the equilibrium's name into the note of series 1.
    EXPECT_EQ(M.datanote(1), "Cu+2 with NH3");

    restart();
    M.kftext(0, 1) = QStringLiteral("Cu+2 with NH3");
    openkf(12);
    EXPECT_EQ(M.plottitle(1), "Cu+2 with NH3");
}

TEST_F(KfWindow, Placement)
{
    // Against the main window's right edge, or the display's; the rule is
    // shared with the acid-base dialog (no lower bound).
    EXPECT_EQ(besidemainleft(100, 800, 1920, 370), 900);
    // 1400 + 400 + 370 = 2170 passes the display's edge, so the dialog goes to 1920 - 370 = 1550.
    EXPECT_EQ(besidemainleft(1400, 400, 1920, 370), 1550);
    // A display narrower than the dialog gives 300 - 370 = -70, which is not raised to 0.
    EXPECT_EQ(besidemainleft(0, 800, 300, 370), -70);
}

TEST_F(KfWindow, ChosenLigandCaptionFollowsTheSeries)
{
    struct Case {
        int activity, plentry;
        const char* caption;
    };
    WindowKf* w = openkf(17);
    // The activity setting matters only when the value is entered as pL; with plentry 0 both cases
    // read Chosen [L].
    for (const Case c : { Case { 1, 1, "Chosen -log[L]" }, Case { 1, 0, "Chosen [L]" },
             Case { 0, 1, "Chosen pL" }, Case { 0, 0, "Chosen [L]" } }) {
        M.activity(1) = c.activity;
        M.plentry(1) = c.plentry;
        w->repaintdialog();
        EXPECT_EQ(control<QLabel>(w, "StaticText14")->text(), c.caption);
    }
}

// The series navigation and the chosen value's caption follow the model
// when the dialog is asked to repaint (a paint alone changes nothing:
// everywindow_test.cpp).
TEST_F(KfWindow, RepaintShowsTheNavigationAndTheChosenValue)
{
    WindowKf* w = openkf(12);
    // The navigation must be hidden at the start, or finding it shown later would prove nothing.
    ASSERT_FALSE(shownnow("LabelOverlay"));
    EXPECT_EQ(control<QLabel>(w, "StaticText14")->text(), "Chosen pL");
    M.overlaymode = 1;
    M.seriescount = 3;
    M.plentry(1) = 0;
    w->repaintdialog();
    EXPECT_TRUE(shownnow("LabelOverlay"));
    EXPECT_EQ(control<QLabel>(w, "LabelOverlay")->text(), "Equilibrium series 1 of 3");
    EXPECT_FALSE(shownnow("PushButton2"));
    EXPECT_TRUE(shownnow("PushButton3"));
    EXPECT_EQ(control<QLabel>(w, "StaticText14")->text(), "Chosen [L]");

    // No navigation in the stacked titration, nor without Overlay.
    M.plottype = 19;
    // Overlay and the three series are still set, so the plot type alone hides the navigation.
    w->repaintdialog();
    EXPECT_FALSE(shownnow("LabelOverlay"));
    EXPECT_FALSE(shownnow("GroupBox2"));
    M.plottype = 12;
    M.overlaymode = 0;
    // The type is back at 12, so this time it is the missing Overlay that hides it.
    w->repaintdialog();
    EXPECT_FALSE(shownnow("PushButton3"));
}

TEST_F(KfWindow, PaintDrawsTheLabelsAndTheNote)
{
    // Counts the dark pixels, those with a grey value below 128. QRect's right and bottom are the
    // last pixels inside, hence the <= in both loops.
    const auto ink = [](const QImage& img, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    const auto paintonly = [](WindowKf* w) {
        QImage img(w->size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents; white makes unpainted pixels count as no ink.
        img.fill(Qt::white);
        // The flags leave out DrawChildren, so only what the window itself paints is in the image
        // and no child widget adds ink.
        w->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return img;
    };
    M.kftext(0, 1) = QStringLiteral("Cu+2 with NH3");
    // This text sets where the note starts. The empty strip checked below covers x = 2 to 141,
    // just left of it.
    M.kftext(16, 1) = QStringLiteral("150");
    WindowKf* w = openkf(12);
    QImage img = paintonly(w);
    img.save(testOutputDir() + "/metalligand_paint_type12.png");
    EXPECT_GT(ink(img, QRect(15, 33, 50, 22)), 10) << "label of Kf1";
    // Six labels, 35 pixels apart: 33 + 5 * 35 = 208.
    EXPECT_GT(ink(img, QRect(15, 208, 50, 22)), 10) << "label of Kf6";
    EXPECT_GT(ink(img, QRect(150, 512, 90, 18)), 10) << "the note from x = 150";
    EXPECT_EQ(ink(img, QRect(2, 512, 140, 18)), 0) << "nothing left of the note";
    // "Log Kf1" is wider than "Kf1".
    const int logwide = ink(img, QRect(15, 33, 50, 22));
    M.kflog(1) = 0;
    // Opening filled this note from the name set above. The paint reads the model directly, so no
    // repaintdialog is needed before the next image.
    M.datanote(1).clear();
    img = paintonly(w);
    EXPECT_LT(ink(img, QRect(15, 33, 50, 22)), logwide);
    EXPECT_EQ(ink(img, QRect(2, 512, 360, 18)), 0) << "an empty note draws nothing";
}

TEST_F(KfWindow, EachLayoutForALook)
{
    // Not a check: layouts with the activity controls and the navigation,
    // for a person to look at.
    for (int t : { 11, 13, 17, 19 }) {
        restart();
        M.activity(1) = 1;
        M.xinml = t == 19 ? 1 : 0;
        M.overlaymode = 1;
        WindowKf* w = openkf(t);
        M.seriescount = 2;
        press("BevelButtonExample4");
        // The series count was changed in the model after opening, so the navigation needs this
        // call to show it.
        w->repaintdialog();
        // Only the saving can fail here. The grab includes the child widgets, and the file is
        // named after the type asked for.
        EXPECT_TRUE(w->grab().save(
            testOutputDir() + QStringLiteral("/metalligand_dialog_type%1.png").arg(t)));
    }
}
