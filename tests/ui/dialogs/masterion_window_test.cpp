// The master-ion dialog as a window: its creation states, Tab order, layout by plot type, the width
// with and without a second component, the chosen-pX caption and the rows laid out by text widths.
#include "masterion_fixture.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Drives the master-ion dialog through the fixture's helpers and checks its controls against M,
// the store that the dialog and the tests share. Most tests open the window in a plot type with
// openk, type or press as a user would, then look at which controls are shown, what they say and
// what has reached M. Where a test writes M behind an open window, it calls repaintdialog before
// it looks, because a plain paint leaves the controls as they are. Expected sizes and places are
// in pixels.
class KWindow : public KDialogTest { };

// The generic checks of the window (its controls as its table gives them,
// the Enter hint) are tests over every window (everywindow_test.cpp); what
// only this dialog shows stays here.

TEST_F(KWindow, CreationStates)
{
    // A window built but not opened shows the creation states.
    WindowK w;
    // Both lists are sorted before they are compared, so the order of the rows in the control
    // table does not matter here.
    QStringList visibles;
    for (const ControlSpec& row : WindowK::controltable()) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(name.toStdString() + " " + std::to_string(row.index));
        // A row with an index of 0 or more is one of several controls that share a name, so it
        // stays out of this list. The loop over rowcount below looks at such columns row by row.
        if (row.visible && row.index < 0)
            visibles << name;
        // The cast gives null for labels, buttons and boxes, so the check for empty text meets
        // line edits alone. The two fields left out start with "0", as checked further down.
        auto* field = qobject_cast<QLineEdit*>(findcontrol(&w, name, row.index));
        if (field && name != "Editfield9" && name != "EditField10") {
            EXPECT_TRUE(field->text().isEmpty());
        }
    }
    visibles.sort();
    QStringList expected = { "EditField5", "EditField6", "StaticText21", "StaticText22",
        "StaticText49", "StaticText51", "StaticText53", "StaticText52", "StaticText1",
        "StaticText9", "Separator1", "Separator2", "StaticText48", "CheckboxExp", "Checkboxf",
        "PushButton1", "PushButton4", "LabelEnter", "BevelButtonExample", "BevelButtonClear",
        "BevelButtonKeep" };
    expected.sort();
    EXPECT_EQ(visibles, expected);
    // isHidden tells whether the control itself was hidden. isVisible would be false for every
    // control here, because the window is never shown.
    for (int j = 0; j < WindowK::rowcount; ++j) {
        EXPECT_FALSE(control<QLineEdit>(&w, "EditField1", j)->isHidden());
        EXPECT_FALSE(control<QLineEdit>(&w, "EditField4", j)->isHidden());
        EXPECT_TRUE(control<QLineEdit>(&w, "EditField8", j)->isHidden());
    }

    EXPECT_EQ(w.windowTitle(), "Master ion equilibria");
    EXPECT_EQ(control<QLineEdit>(&w, "Editfield9")->text(), "0");
    EXPECT_EQ(control<QLineEdit>(&w, "EditField10")->text(), "0");
    EXPECT_TRUE(control<QCheckBox>(&w, "CheckboxExp")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(&w, "Checkboxf")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(&w, "RadioButton1", 0)->isChecked());
    EXPECT_TRUE(control<QPushButton>(&w, "PushButton4")->isDefault());
    EXPECT_TRUE(control<QPushButton>(&w, "PushButton6")->font().bold());
    // The parent decides what disappears together: hiding a group box hides its children too,
    // while a button whose parent is the window stays until it is hidden itself.
    EXPECT_EQ(control<QPushButton>(&w, "PushButton3")->parentWidget(),
        control<QGroupBox>(&w, "GroupBox2"));
    EXPECT_EQ(control<QRadioButton>(&w, "RadioButton1", 1)->parentWidget(),
        control<QGroupBox>(&w, "GroupBox1"));
    EXPECT_EQ(control<QPushButton>(&w, "PushButton6")->parentWidget(), &w)
        << "inside the frame's rectangle, not its child";
    EXPECT_EQ(control<QLabel>(&w, "StaticText48")->text(),
        "Numbers in names will be subscripted \nexcept those after + or - which will be \n"
        "superscripted and used for ion charges.");
    EXPECT_EQ(control<QLineEdit>(&w, "EditField4", 1)->property("index").toInt(), 1);
}

TEST_F(KWindow, TabVisitsTheShownFieldsInReadingOrder)
{
    WindowK* w = openk(21);
    // EditField7 and the second-component column are hidden: Tab passes them.
    QStringList expected = { "EditField5", "EditField6" };
    // Tab goes along a row before it goes down to the next one. The list ends with the field it
    // began with, because Qt's focus chain is a ring.
    for (int j = 0; j < WindowK::rowcount; ++j)
        expected << "EditField1"
                 << "EditField2"
                 << "EditField3"
                 << "EditField4";
    expected << "EditField5";
    QWidget* at = control<QLineEdit>(w, "EditField5");
    QStringList seen { at->objectName() };
    std::vector<int> indices;
    for (int i = 1; i < expected.size(); ++i) {
        at = at->nextInFocusChain();
        // The focus chain holds every widget of the window, labels and hidden fields included. The
        // walk passes over those that Tab cannot reach or that are hidden, as the Tab key would.
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(w))
            at = at->nextInFocusChain();
        seen << at->objectName();
        indices.push_back(at->property("index").toInt());
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(indices[6], 1) << "EditField4(0) leads to EditField1(1)";
}

TEST_F(KWindow, LayoutByPlotType)
{
    struct Case {
        int type;
        bool style; // the "Plot style" group
        bool numbers; // the number-in-distribution column
        bool chosen; // chosen pX, its label and Show Table
    };
    // Odd types show the number column and even ones do not; the style group comes with types 25
    // to 28, and the chosen pX with 27 and 28.
    const Case cases[]
        = { { 21, false, true, false }, { 22, false, false, false }, { 25, true, true, false },
              { 26, true, false, false }, { 27, true, true, true }, { 28, true, false, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The stored style is made to agree with the type, 1 for even and -1 for odd, so that this
        // test is about layout alone. The next test covers a style that disagrees.
        M.plotstyle(1) = c.type % 2 == 0 ? 1 : -1;
        openk(c.type);
        EXPECT_EQ(shownnow("GroupBox1"), c.style);
        EXPECT_EQ(shownnow("RadioButton1", 1), c.style);
        EXPECT_EQ(shownnow("StaticText1"), c.numbers);
        EXPECT_EQ(shownnow("Separator2"), c.numbers);
        EXPECT_EQ(shownnow("EditField1", 9), c.numbers);
        EXPECT_EQ(shownnow("EditField10"), c.chosen);
        EXPECT_EQ(shownnow("StaticText40"), c.chosen);
        EXPECT_EQ(shownnow("PushButton6"), c.chosen);
        EXPECT_EQ(M.plottype, c.type);
        WindowK::closeifopen();
    }
}

TEST_F(KWindow, PlotStyleFollowsTheTypeAndWritesTheEditedSeries)
{
    // The series' stored style disagrees with the variant the command chose.
    M.plotstyle(1) = -1;
    // The plot type wins over the stored style: with -1 stored, type 26 still opens with the
    // second button checked and is not turned into 25.
    WindowK* w = openk(26);
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton1", 1)->isChecked())
        << "log conc, as type 26 is";
    EXPECT_EQ(M.plottype, 26);
    WindowK::closeifopen();

    M.plotstyle(1) = 1;
    w = openk(25);
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton1", 0)->isChecked());
    EXPECT_EQ(M.plottype, 25);

    // Three series, the second edited: its style changes, not the last one's.
    M.seriescount = 3;
    // Series 3 starts with the same style as series 2, so a click that wrote to the last series
    // instead of the edited one would show in plotstyle(3).
    M.editseries = 2;
    M.plotstyle(2) = -1;
    M.plotstyle(3) = -1;
    // Set to 1 beforehand so that the reset to 0 by the click can be seen.
    M.scaletoggle = 1;
    control<QRadioButton>(w, "RadioButton1", 1)->click();
    EXPECT_EQ(M.plottype, 26);
    EXPECT_EQ(M.plotstyle(2), 1);
    EXPECT_EQ(M.plotstyle(3), -1);
    EXPECT_EQ(M.scaletoggle, 0);
    EXPECT_FALSE(shownnow("EditField1", 0));
    // The way back undoes all three effects: type 26 becomes 25, the style of series 2 goes from 1
    // to -1, and the number column returns.
    control<QRadioButton>(w, "RadioButton1", 0)->click();
    EXPECT_EQ(M.plottype, 25);
    EXPECT_EQ(M.plotstyle(2), -1);
    EXPECT_TRUE(shownnow("EditField1", 0));
}

TEST_F(KWindow, SecondComponentSetsTheWidthBesideTheMainWindow)
{
    WindowK* w = openk(22);
    EXPECT_EQ(w->width(), 370);
    EXPECT_FALSE(shownnow("EditField7"));
    // A name in this field is what brings in the second component: the window grows by 120 pixels
    // to make room for its column, and emptying the field takes them away again.
    type("EditField6", "C");
    EXPECT_EQ(w->width(), 490);
    EXPECT_EQ(M.othername(1), "C");
    for (const char* name : { "EditField7", "StaticText37", "StaticText38" })
        EXPECT_TRUE(shownnow(QString::fromLatin1(name)));
    EXPECT_TRUE(shownnow("EditField8", 9));
    type("EditField6", "");
    EXPECT_EQ(w->width(), 370);
    EXPECT_TRUE(M.othername(1).isEmpty());
    EXPECT_FALSE(shownnow("EditField8", 0));
    EXPECT_EQ(w->height(), 590);
}

TEST_F(KWindow, ChosenCaptionCutsTheChargeOff)
{
    struct Case {
        const char* name;
        const char* plain;
        // Null where the corrected form is not checked for that name.
        const char* corrected;
    };
    // The caption keeps what stands before the last + or -, so "X-Y+" gives "X-Y" and "SO4 2-"
    // gives "SO4 2". Without a sign, a number after a blank is cut ("EDTA 4" gives "EDTA"), but
    // digits that belong to the name stay, as in "NH3". An empty name falls back to X, whereas a
    // lone "+" leaves nothing after the p.
    const Case cases[] = { { "Cl-", "Chosen pCl", "Chosen -log[Cl]" },
        { "H+", "Chosen pH", "Chosen -log[H]" }, { "CO3-2", "Chosen pCO3", "Chosen -log[CO3]" },
        { "NH3", "Chosen pNH3", "Chosen -log[NH3]" }, { "EDTA 4", "Chosen pEDTA", nullptr },
        { "SO4 2-", "Chosen pSO4 2", nullptr }, { "X-Y+", "Chosen pX-Y", nullptr },
        { "+", "Chosen p", nullptr }, { "", "Chosen pX", "Chosen -log[X]" } };
    WindowK* w = openk(27);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the correction on, which would give the "-log" caption
        // where the plain one is expected.
        M.activity(1) = 0;
        type("EditField5", QString::fromLatin1(c.name));
        EXPECT_EQ(M.mastername(1), QString::fromLatin1(c.name)) << "at once, before Apply";
        EXPECT_EQ(control<QLabel>(w, "StaticText40")->text(), QString::fromLatin1(c.plain));
        if (c.corrected) {
            M.activity(1) = 1;
            // The flag was written straight into M, past the check box, so the dialog has to be
            // told to refresh its caption.
            w->repaintdialog();
            EXPECT_EQ(control<QLabel>(w, "StaticText40")->text(), QString::fromLatin1(c.corrected));
        }
    }
}

// Ticking "f" turns the caption into the activity form at once, and
// unticking it back, before any Apply.
TEST_F(KWindow, ChosenCaptionFollowsTheActivityBox)
{
    WindowK* w = openk(27);
    press("BevelButtonExample");
    auto* caption = control<QLabel>(w, "StaticText40");
    EXPECT_EQ(caption->text(), "Chosen pCl");
    press("Checkboxf");
    EXPECT_EQ(caption->text(), "Chosen -log[Cl]");
    press("Checkboxf");
    EXPECT_EQ(caption->text(), "Chosen pCl");
}

TEST_F(KWindow, RowsCloseUpAroundTheNames)
{
    WindowK* w = openk(22);
    type("EditField5", "Cl-");
    const QFontMetricsF fm(w->font());
    // Goes from 1 down to 0, so the box is left unticked for the long name below.
    for (int logk = 1; logk >= 0; --logk) {
        SCOPED_TRACE(logk);
        control<QCheckBox>(w, "CheckboxExp")->setChecked(logk == 1);
        for (int j : { 0, 9 }) {
            QLineEdit* k = control<QLineEdit>(w, "EditField3", j);
            // Rows are 35 pixels apart. With the box ticked the constant stands 11 pixels higher:
            // row 9 is at 82 + 315 = 397 instead of 93 + 315 = 408. The name field keeps its
            // height either way.
            EXPECT_EQ(k->y(), (logk ? 82 : 93) + 35 * j) << "raised as an exponent of 10";
            EXPECT_EQ(k->width(), logk ? 65 : 70);
            EXPECT_EQ(control<QLineEdit>(w, "EditField2", j)->y(), 93 + 35 * j);
            // The exponent of X stands one blank after " x [Cl-]".
            const double gap = control<QLineEdit>(w, "EditField4", j)->x() - (k->x() + k->width());
            // The text between the two fields is measured in the window's own font, with its
            // closing blank. The tolerance of 2 allows for fields standing on whole pixels.
            EXPECT_NEAR(gap, fm.horizontalAdvance(QStringLiteral(" x [Cl-] ")), 2.0);
        }
    }
    // A long name pushes the exponents to the right, past the edge if need be.
    const int before = control<QLineEdit>(w, "EditField4", 0)->x();
    type("EditField5", "CH3CH2CH2COO-");
    EXPECT_GT(control<QLineEdit>(w, "EditField4", 0)->x(), before + 40);
    bool drawn = false;
    // This text is painted on the dialog and is not a control, so it is looked up in the list of
    // drawn labels. The whole name must be there, not a shortened one.
    for (const WindowK::Drawn& d : w->drawn())
        drawn = drawn || d.text == " x [CH3CH2CH2COO-]";
    EXPECT_TRUE(drawn);
}

TEST_F(KWindow, OverlayNavigationNamesTheSeries)
{
    WindowK* w = openk(21);
    EXPECT_FALSE(shownnow("LabelOverlay"));
    M.overlaymode = 1;
    M.seriescount = 3;
    M.editseries = 2;
    w->repaintdialog();
    EXPECT_EQ(control<QLabel>(w, "LabelOverlay")->text(), "Overlay series 2 of 3");
    EXPECT_TRUE(shownnow("PushButton2"));
    EXPECT_TRUE(shownnow("PushButton3"));
    // The last series has no next one, so the button leading forward goes, although the group
    // around it stays until overlay mode ends.
    M.editseries = 3;
    w->repaintdialog();
    EXPECT_FALSE(shownnow("PushButton3"));
    M.overlaymode = 0;
    w->repaintdialog();
    EXPECT_FALSE(shownnow("GroupBox2"));
}

TEST_F(KWindow, PaintOnlyPaintsAndDrawsTheRowsAndTheNote)
{
    // Counts the pixels darker than middle grey. The loops include bottom() and right(), since in
    // a QRect these are the last row and column inside it.
    const auto ink = [](const QImage& img, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    WindowK* w = openk(21);
    press("BevelButtonExample");
    const QString caption = control<QLabel>(w, "StaticText40")->text();
    // The store now asks for the overlay label, but repaintdialog is not called. If painting
    // refreshed the controls, the label would appear and fieldsready might change.
    M.overlaymode = 1;
    M.seriescount = 3;
    M.fieldsready = false;
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image);
    EXPECT_FALSE(shownnow("LabelOverlay")) << "a paint changes no control";
    EXPECT_EQ(control<QLabel>(w, "StaticText40")->text(), caption);
    EXPECT_FALSE(M.fieldsready);
    M.fieldsready = true;
    EXPECT_TRUE(image.save(testOutputDir() + QStringLiteral("/masterion_dialog.png")));

    // "[" left of every name field, " x [Cl-]" after every constant, the
    // note along the bottom from x = 208.
    for (int j : { 0, 9 }) {
        const QRect name = control<QLineEdit>(w, "EditField2", j)->geometry();
        EXPECT_GT(ink(image, QRect(55, name.top(), name.left() - 55, name.height())), 5) << j;
        const QRect k = control<QLineEdit>(w, "EditField3", j)->geometry();
        const QRect a = control<QLineEdit>(w, "EditField4", j)->geometry();
        // The strip starts 2 pixels right of the constant field and ends short of the exponent
        // field, so that neither frame counts as ink. Its top comes from the name field, because
        // the constant field may be raised.
        EXPECT_GT(ink(image, QRect(k.right() + 2, name.top(), a.left() - k.right() - 4, 22)), 20)
            << j;
    }
    EXPECT_GT(ink(image, QRect(208, 575, 120, 15)), 20) << "the note";
    // The note is read from M while painting, so clearing it there is enough for the next render.
    M.datanote(2).clear();
    image.fill(Qt::white);
    w->render(&image);
    EXPECT_LT(ink(image, QRect(208, 575, 120, 15)), 5);
}

TEST_F(KWindow, ButtonsApplyFirst)
{
    std::vector<std::pair<dialogs::Window, dialogs::Action>> asked;
    // Records each request for a window. The lambda holds a reference to the local list, so the
    // previous observer must be put back before the test ends.
    const auto previous = dialogs::setObserver([&](dialogs::Window w, dialogs::Action a) {
        asked.emplace_back(w, a);
        return true;
    });
    WindowK* w = openk(27);
    type("EditField5", "H+");
    typerows({ { "OH-", "-14", "-1" } });
    type("EditField10", "9");
    press("PushButton6");
    EXPECT_EQ(M.mastername(1), "H+") << "Show Table applies the fields first";
    EXPECT_EQ(M.answer, "9");
    // Exactly one request: applying the fields first must not ask for a window of its own.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, dialogs::Window::Fraction);
    EXPECT_EQ(asked[0].second, dialogs::Action::Show);

    // Replaces the -14 of the first row and is not applied by hand, so the button itself has to
    // read the field. As a log value, -13 is stored as 10^-13.
    type("EditField3", "-13", 0);
    press("BevelButtonKeep");
    EXPECT_FLOAT_EQ(M.masternum(1, 0, 1), 1e-13f) << "keep records the fields on screen";
    w->close();
    dialogs::setObserver(previous);
}
