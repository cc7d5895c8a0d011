// The redox titration dialog as built: the sets and their indexes, what starts hidden, the tab
// order, and the half reactions its paint draws beside the rows.
#include "redoxtitration_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

class RWindow : public RDialogTest { };

// Every row built where the table says: a test over every window
// (everywindow_test.cpp).
TEST_F(RWindow, SetsMenusAndTheOpenedState)
{
    WindowR* w = openr(33);
    EXPECT_EQ(w->windowTitle(), "Redox titration");
    EXPECT_EQ(w->size(), QSize(460, 505));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";

    // The sets start at 1: species 1-8, the row fields 1-6.
    for (const char* set :
        { "EditField1", "EditField2", "EditField3", "EditField4", "EditField10" }) {
        const int last = QString::fromLatin1(set) == "EditField1" ? 8 : 6;
        EXPECT_EQ(findcontrol(w, set, 0), nullptr) << set;
        EXPECT_NE(findcontrol(w, set, last), nullptr) << set;
        EXPECT_EQ(findcontrol(w, set, last + 1), nullptr) << set;
    }
    EXPECT_EQ(named<QLineEdit>("EditField4", 6), findcontrol(w, "EditField4", 6)) << "E° of row 6";

    // The two role menus list the roles in opposite order, both on row 0.
    auto* m1 = named<QComboBox>("PopupMenu1");
    auto* m2 = named<QComboBox>("PopupMenu2");
    ASSERT_EQ(m1->count(), 2);
    ASSERT_EQ(m2->count(), 2);
    EXPECT_EQ(m1->itemText(0), "analyte (flask)");
    EXPECT_EQ(m1->itemText(1), "titrant (buret)");
    EXPECT_EQ(m2->itemText(0), "titrant (buret)");
    EXPECT_EQ(m2->itemText(1), "analyte (flask)");
    EXPECT_EQ(m1->currentIndex(), 0);
    EXPECT_EQ(m2->currentIndex(), 0);
    EXPECT_EQ(named<QLabel>("StaticText21")->text(), QString::fromUtf8("E\u00b0 ="));

    // Opened on a fresh model in fraction mode, with one series.
    for (const char* hidden : { "GroupBox2", "LabelOverlay", "PushButton2", "PushButton3",
             "LabelExample", "Label3", "StaticText4", "EditField9", "StaticText60" })
        EXPECT_FALSE(shownnow(hidden)) << hidden;
    EXPECT_TRUE(shownnow("Label10")) << "Graph shows fraction titrated";
    EXPECT_TRUE(named<QPushButton>("PushButton4")->isDefault());
    EXPECT_EQ(named<QLineEdit>("EditField5")->text(), "0");
    // Creating and opening the window chose no role and wrote no title.
    EXPECT_EQ(M.datanote(3), "");
    EXPECT_EQ(M.reductantrole(1), 0);
}

// Every caption can be read whole: each line of a label fits its width.
TEST_F(RWindow, LabelsFitTheirBoxes)
{
    WindowR* w = openr(33);
    for (const ControlSpec& row : WindowR::controltable()) {
        if (row.kind != ControlKind::Label)
            continue;
        auto* label = qobject_cast<QLabel*>(findcontrol(w, row.name, row.index));
        ASSERT_NE(label, nullptr);
        const QFontMetrics fm(label->font());
        for (const QString& line : label->text().split(u'\n'))
            EXPECT_LE(fm.horizontalAdvance(line.trimmed()), row.width)
                << row.name << " \"" << line.toStdString() << "\"";
    }
}

TEST_F(RWindow, TabRunsThroughEachBlockRowByRow)
{
    WindowR* w = openr(33);
    auto next = [](QWidget* from) {
        QWidget* n = from->nextInFocusChain();
        while (n != from && !((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(n->window())))
            n = n->nextInFocusChain();
        return n;
    };
    const struct {
        const char* from;
        int fromindex;
        const char* to;
        int toindex;
    } steps[] = {
        { "EditField1", 4, "EditField7", -1 }, // the role menu is skipped
        { "EditField7", -1, "EditField2", 1 }, { "EditField2", 1, "EditField3", 1 },
        { "EditField3", 1, "EditField10", 1 }, { "EditField10", 1, "EditField4", 1 },
        { "EditField4", 3, "EditField1", 5 }, { "EditField1", 7, "EditField1", 8 },
        { "EditField1", 8, "EditField8", -1 }, { "EditField8", -1, "EditField2", 4 },
        { "EditField4", 6, "EditField5", -1 },
        { "EditField5", -1, "EditField6", -1 }, // the hidden initial volume is skipped
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.from) + " -> " + s.to);
        EXPECT_EQ(next(findcontrol(w, s.from, s.fromindex)), findcontrol(w, s.to, s.toindex));
    }
}

// What the paint draws beside the controls, at text size 20 on a recording
// surface (characters 10 wide): species ending at x = 49 and starting at
// x = 210, on the row's baseline.
TEST_F(RWindow, HalfReactionsPaintTheCouplesOfEachRow)
{
    WindowR* w = openr(33);
    struct Case {
        const char* name;
        std::array<const char*, 9> species; // 1-8
        // Left and right of rows 1-6 ("" = nothing drawn).
        std::array<const char*, 7> left;
        std::array<const char*, 7> right;
    };
    const Case cases[] = {
        { "empty", { "", "", "", "", "", "", "", "", "" }, { "", "", "", "", "", "", "" },
            { "", "", "", "", "", "", "" } },
        { "reductant species 1 only", { "", "A", "", "", "", "", "", "", "" },
            { "", "", "", "", "", "", "" }, { "", "A", "", "", "", "", "" } },
        { "reductant 1-3", { "", "A", "B", "C", "", "", "", "", "" },
            { "", "B", "C", "", "", "", "" }, { "", "A", "B", "", "", "", "" } },
        { "reductant 1 and 3", { "", "A", "", "C", "", "", "", "", "" },
            { "", "", "C", "", "", "", "" }, { "", "A", "", "", "", "", "" } },
        { "oxidant 5 and 6", { "", "", "", "", "", "P", "Q", "", "" },
            { "", "", "", "", "P", "", "" }, { "", "", "", "", "Q", "", "" } },
        { "oxidant 5-8", { "", "", "", "", "", "P", "Q", "R", "S" },
            { "", "", "", "", "R", "Q", "P" }, { "", "", "", "", "S", "R", "Q" } },
        { "oxidant 8 only", { "", "", "", "", "", "", "", "", "S" }, { "", "", "", "", "", "", "" },
            { "", "", "", "", "S", "", "" } },
        // A single oxidant species still shows, on the left of row 4.
        { "oxidant 5 only", { "", "", "", "", "", "P", "", "", "" },
            { "", "", "", "", "P", "", "" }, { "", "", "", "", "", "", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 1; i <= 8; ++i)
            named<QLineEdit>("EditField1", i)->setText(QString::fromLatin1(c.species[i]));
        RecordingSurface g;
        g.setTextSize(20);
        w->drawlabels(g);
        for (int r = 1; r <= 6; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(leftof(g, r), c.left[r]);
            EXPECT_EQ(rightof(g, r), c.right[r]);
            // The fixed terms stand on every row, filled or not.
            EXPECT_EQ(drawnword(g, baseline(r), 97, 120), "e-");
            EXPECT_EQ(drawnword(g, baseline(r), 164, 190), "H+");
            EXPECT_EQ(drawnword(g, baseline(r), 312, 350), "H2O");
        }
        // Three arrows between the species fields of each line, and an
        // equilibrium arrow on each row: 6 x 3 + 6 x 4 lines.
        EXPECT_EQ(g.ofKind(RecordingSurface::Kind::Line).size(), 42u);
    }
}

TEST_F(RWindow, NamesBeforeThePlusEndAtItAndNeverLeaveTheWindow)
{
    WindowR* w = openr(33);
    named<QLineEdit>("EditField1", 2)->setText("Sn+4"); // 40 wide: from 9 to 49
    // 90 wide: too wide for the 45 pixels from 4 to 49, so drawn at half
    // the size, from 4 to 49, where it would have started at -41.
    named<QLineEdit>("EditField1", 5)->setText("Fe(CN)6-3");
    RecordingSurface g;
    g.setTextSize(20);
    w->drawlabels(g);
    double first1 = 1e9;
    double first4 = 1e9;
    double end4 = 0;
    for (const auto& op : g.texts()) {
        if (op.x1 < 55 && std::abs(op.y1 - baseline(1)) <= 6)
            first1 = std::min(first1, op.x1);
        if (op.x1 < 90 && std::abs(op.y1 - baseline(4)) <= 6) { // left of "e-" at 97
            first4 = std::min(first4, op.x1);
            end4 = std::max(end4, op.x1 + 0.5 * op.textSize * op.text.size());
        }
    }
    EXPECT_DOUBLE_EQ(first1, 9.0);
    EXPECT_DOUBLE_EQ(first4, 4.0);
    EXPECT_DOUBLE_EQ(end4, 49.0);
}

TEST_F(RWindow, NoteDrawnAtTheButtonThatSetIt)
{
    WindowR* w = openr(33);
    for (const auto& [button, left] : { std::pair { "BevelButtonExample1", 85 },
             { "BevelButtonExample2", 165 }, { "BevelButtonExample3", 245 } }) {
        SCOPED_TRACE(button);
        press(button);
        EXPECT_EQ(M.noteleft(3), left);
        RecordingSurface g;
        g.setTextSize(20);
        w->drawlabels(g);
        // Two pixels smaller, its baseline half a text height above the bottom.
        const auto texts = g.texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_DOUBLE_EQ(texts.back().textSize, 18.0);
        // Word by word, the blanks not drawn.
        EXPECT_TRUE(drawnword(g, 505 - 9, left, 460).startsWith("Titrationof"));
        EXPECT_EQ(drawnword(g, 505 - 9, 0, left), "");
        EXPECT_DOUBLE_EQ(g.textSize(), 20.0) << "the size goes back";
    }
}

// In the dark appearance the drawn half reactions and arrows are white and
// the warning yellow; in the light one they are black and red.
TEST_F(RWindow, DarkAppearanceDrawsInWhite)
{
    const QPalette light = QApplication::palette();
    for (bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (dark) {
            QPalette p = light;
            p.setColor(QPalette::Window, QColor(30, 30, 30));
            p.setColor(QPalette::WindowText, QColor(230, 230, 230));
            QApplication::setPalette(p);
        }
        WindowR* w = openr(33);
        EXPECT_EQ(named<QLabel>("Label3")->palette().color(QPalette::WindowText),
            dark ? QColor(255, 225, 0) : QColor(255, 0, 0));
        // The arrow from species field 1 to 2 runs along y = 27 from x = 237 to 249.
        const QImage img = w->grab().toImage();
        int brightest = 0;
        int darkest = 255;
        for (int y = 26; y <= 28; ++y) {
            brightest = std::max(brightest, img.pixelColor(243, y).lightness());
            darkest = std::min(darkest, img.pixelColor(243, y).lightness());
        }
        // Against the window's own background beside it (antialiased, the
        // one-pixel line covers two rows by halves).
        const int ground = img.pixelColor(243, 33).lightness();
        if (dark)
            EXPECT_GT(brightest, ground + 80);
        else
            EXPECT_LT(darkest, ground - 80);
        WindowR::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication::setPalette(light);
}
