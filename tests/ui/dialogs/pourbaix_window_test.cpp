// The Pourbaix dialog on its own: its controls, the examples, clear,
// storing and retrieving series, the navigation, the limits and the half
// reactions it paints beside the rows.
#include "pourbaix_fixture.h"

#include "ui/common/fieldnumbers.h"
#include "ui/dialogs/pourbaix/halfreaction.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

// Every row built where the table says: a test over every window
// (everywindow_test.cpp).
TEST_F(PDialogTest, SetsAndTheOpenedState)
{
    WindowP* w = openp();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pourbaix Diagrams"));
    EXPECT_EQ(w->size(), QSize(750, 410));
    QFrame* separator = named<QFrame>(QStringLiteral("Separator1"));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->geometry(), QRect(359, 45, 1, 246));

    // Sets: EditField1 0-9, the others 1-7.
    EXPECT_NE(named<QLineEdit>(QStringLiteral("EditField1"), 0), nullptr);
    EXPECT_NE(named<QLineEdit>(QStringLiteral("EditField1"), 9), nullptr);
    for (int i : { 0, 8 }) {
        EXPECT_EQ(findcontrol(w, QStringLiteral("EditField2"), i), nullptr);
        EXPECT_EQ(findcontrol(w, QStringLiteral("EditField3"), i), nullptr);
        EXPECT_EQ(findcontrol(w, QStringLiteral("EditField4"), i), nullptr);
        EXPECT_EQ(findcontrol(w, QStringLiteral("EditField5"), i), nullptr);
    }
    for (const char* hidden : { "GroupBox2", "EditField6", "StaticText1", "LabelExample", "Label01",
             "PushButton2", "PushButton3" })
        EXPECT_FALSE(shownnow(QString::fromLatin1(hidden))) << hidden;
    EXPECT_TRUE(named<QPushButton>(QStringLiteral("PushButton4"))->isDefault());
}

// The name fields show the worked examples' names whole: a name wider than
// its field is shown scrolled, "Fe(OH)2(s)" as "e(OH)2(s)".
TEST_F(PDialogTest, NameFieldsShowTheExamplesNamesWhole)
{
    openp();
    for (const char* example : { "BevelButtonExample1", "BevelButtonExample2" }) {
        press(QString::fromLatin1(example));
        for (int i = 0; i <= 9; ++i) {
            QLineEdit* f = named<QLineEdit>(QStringLiteral("EditField1"), i);
            // The style's contents less the line edit's margins and the cursor.
            QStyleOptionFrame o;
            o.initFrom(f);
            o.rect = f->rect();
            o.lineWidth = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, f);
            const int room
                = f->style()->subElementRect(QStyle::SE_LineEditContents, &o, f).width() - 5;
            EXPECT_LE(f->fontMetrics().horizontalAdvance(f->text()), room)
                << example << " " << f->text().toStdString();
        }
    }
}

TEST_F(PDialogTest, TabWalksNamesThenEachRowThenTheLimits)
{
    WindowP* w = openp();
    const std::pair<QLineEdit*, QLineEdit*> steps[] = {
        { named<QLineEdit>(QStringLiteral("EditField1"), 0),
            named<QLineEdit>(QStringLiteral("EditField1"), 1) },
        { named<QLineEdit>(QStringLiteral("EditField1"), 6),
            named<QLineEdit>(QStringLiteral("EditField1"), 7) },
        { named<QLineEdit>(QStringLiteral("EditField1"), 9),
            named<QLineEdit>(QStringLiteral("EditField2"), 1) },
        { named<QLineEdit>(QStringLiteral("EditField2"), 1),
            named<QLineEdit>(QStringLiteral("EditField3"), 1) },
        { named<QLineEdit>(QStringLiteral("EditField3"), 1),
            named<QLineEdit>(QStringLiteral("EditField4"), 1) },
        { named<QLineEdit>(QStringLiteral("EditField4"), 1),
            named<QLineEdit>(QStringLiteral("EditField5"), 1) },
        { named<QLineEdit>(QStringLiteral("EditField5"), 1),
            named<QLineEdit>(QStringLiteral("EditField2"), 2) },
        { named<QLineEdit>(QStringLiteral("EditField5"), 7),
            named<QLineEdit>(QStringLiteral("EditField7")) },
        { named<QLineEdit>(QStringLiteral("EditField7")),
            named<QLineEdit>(
                QStringLiteral("EditField8")) }, // the hidden activity field is skipped
    };
    for (const auto& [from, to] : steps) {
        QWidget* next = from->nextInFocusChain();
        while (next && (!next->isVisibleTo(w) || next->focusPolicy() == Qt::NoFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, to) << from->objectName().toStdString() << " "
                            << from->property("index").toInt();
    }
}

TEST_F(PDialogTest, FirstOpeningKeepsTheMasterIonAndWater)
{
    // A fresh run: series 1 was never stored, so the texts the dialog opens with stay and
    // the first store already asks for the water lines.
    WindowP* w = openp();
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 8)->text(), QStringLiteral("H+"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 9)->text(), QStringLiteral("H2O"));
    EXPECT_EQ(M.speciesnames(8, 1), QStringLiteral("H+"));
    EXPECT_EQ(M.nsteps(1), 0);
    EXPECT_TRUE(boxes.isEmpty()) << "two empty limits are no fault";

    // A master ion the user emptied stays empty once stored.
    type(QStringLiteral("EditField1"), QString(), 8);
    press(QStringLiteral("PushButton4"));
    w->close();
    w = openp();
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 8)->text(), QString());
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 9)->text(), QStringLiteral("H2O"));
}

TEST_F(PDialogTest, ExamplesFillTheRowsAndStoreTheEditedSeries)
{
    struct Case {
        const char* button;
        const char* element;
        const char* note;
        int noteleft;
        QStringList row1, row5;
        float e0[5], c[5], b[5], a[5];
    };
    const Case cases[] = {
        { "BevelButtonExample1", "S(s)", "Sulfur", 447, { "HSO4-", "4", "-7", "-6", "0.333" },
            { "S-2", "0", "0", "2", "-0.444" }, { 0.333f, 0.353f, 0.144f, -0.062f, -0.444f },
            { -6, -6, 2, 2, 2 }, { -7, -8, 2, 1, 0 }, { 4, 4, 0, 0, 0 } },
        { "BevelButtonExample2", "Fe(s)", "Iron", 527, { "Fe+2", "0", "0", "-2", "-.440" },
            { "FeO4-2", "4", "-8", "-6", "1.08" }, { -0.44f, -0.0363f, -0.049f, 0.0547f, 1.08f },
            { -2, -3, -2, -3, -6 }, { 0, 0, -2, -3, -8 }, { 0, 0, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        WindowP* w = openp();
        // Leftovers in rows 6 and 7 and another master ion go.
        type(QStringLiteral("EditField1"), QStringLiteral("X"), 7);
        type(QStringLiteral("EditField4"), QStringLiteral("3"), 6);
        type(QStringLiteral("EditField1"), QStringLiteral("OH-"), 8);
        press(QString::fromLatin1(c.button));
        EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 0)->text(),
            QString::fromLatin1(c.element));
        EXPECT_EQ(row(1), c.row1);
        EXPECT_EQ(row(5), c.row5);
        EXPECT_EQ(row(6), QStringList(5, QString()));
        EXPECT_EQ(row(7), QStringList(5, QString()));
        EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 8)->text(), QStringLiteral("H+"));
        EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 9)->text(), QStringLiteral("H2O"));
        EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField7"))->text(), QStringLiteral("2"));
        EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField8"))->text(), QStringLiteral("-2"));
        EXPECT_EQ(M.datanote(3), QString::fromLatin1(c.note));
        EXPECT_EQ(M.plottitle(7), QString::fromLatin1(c.note));
        EXPECT_EQ(M.noteleft(3), c.noteleft);

        EXPECT_EQ(M.nsteps(1), 5);
        EXPECT_FLOAT_EQ(M.pourbaixemax, 2.0f);
        EXPECT_FLOAT_EQ(M.pourbaixemin, -2.0f);
        EXPECT_EQ(M.speciesnames(0, 1), QString::fromLatin1(c.element));
        EXPECT_EQ(M.speciesnames(8, 1), QStringLiteral("H+"));
        for (int j = 1; j <= 5; ++j) {
            EXPECT_FLOAT_EQ(M.pourbaixnum(0, j, 1), c.e0[j - 1]) << j;
            EXPECT_FLOAT_EQ(M.pourbaixnum(1, j, 1), c.c[j - 1]) << j;
            EXPECT_FLOAT_EQ(M.pourbaixnum(2, j, 1), c.b[j - 1]) << j;
            EXPECT_FLOAT_EQ(M.pourbaixnum(3, j, 1), c.a[j - 1]) << j;
        }
        EXPECT_TRUE(boxes.isEmpty());
        w->close();
    }
}

TEST_F(PDialogTest, ClearEmptiesTheRowsAndKeepsTheReactants)
{
    openp();
    press(QStringLiteral("BevelButtonExample2"));
    type(QStringLiteral("EditField1"), QStringLiteral("OH-"), 8);
    press(QStringLiteral("BevelButtonClear"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 0)->text(), QString());
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(row(i), QStringList(5, QString())) << i;
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 8)->text(), QStringLiteral("OH-"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 9)->text(), QStringLiteral("H2O"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField7"))->text(), QStringLiteral("2"));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField8"))->text(), QStringLiteral("-2"));
    EXPECT_EQ(M.datanote(3), QString());
    EXPECT_EQ(M.plottitle(7), QString());
    EXPECT_EQ(M.noteleft(3), 527);
    EXPECT_EQ(M.nsteps(1), 0);
}

TEST_F(PDialogTest, SeriesKeepTheirOwnRowsAcrossTheNavigation)
{
    WindowP* w = openp();
    press(QStringLiteral("BevelButtonExample1"));
    type(QStringLiteral("EditField1"), QStringLiteral("S2O3-2"), 7);
    type(QStringLiteral("EditField5"), QStringLiteral("0.5"), 7);
    press(QStringLiteral("PushButton4"));

    // Overlay: a second series, then the sulfur rows edited into iron.
    M.seriescount = 2;
    M.editseries = 2;
    M.overlaymode = 1;
    w->repaintdialog();
    EXPECT_TRUE(shownnow(QStringLiteral("Label01")));
    EXPECT_EQ(
        named<QLabel>(QStringLiteral("Label01"))->text(), QStringLiteral("Overlay series 2 of 2"));
    EXPECT_TRUE(shownnow(QStringLiteral("PushButton2")));
    EXPECT_FALSE(shownnow(QStringLiteral("PushButton3")));
    press(QStringLiteral("BevelButtonExample2"));
    EXPECT_EQ(M.nsteps(2), 5);
    EXPECT_EQ(M.nsteps(1), 7) << "the example stores the edited series only";
    EXPECT_EQ(M.speciesnames(1, 1), QStringLiteral("HSO4-"));

    press(QStringLiteral("PushButton2")); // "<"
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(row(7), (QStringList { "S2O3-2", "", "", "", "0.5" }));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 0)->text(), QStringLiteral("S(s)"));
    EXPECT_EQ(M.datanote(3), QStringLiteral("Sulfur"));
    EXPECT_FALSE(shownnow(QStringLiteral("PushButton2")));
    EXPECT_TRUE(shownnow(QStringLiteral("PushButton3")));
    EXPECT_FLOAT_EQ(M.pourbaixnum(0, 7, 1), 0.5f);

    press(QStringLiteral("PushButton3")); // ">"
    EXPECT_EQ(M.editseries, 2);
    EXPECT_EQ(row(7), QStringList(5, QString()));
    EXPECT_EQ(named<QLineEdit>(QStringLiteral("EditField1"), 0)->text(), QStringLiteral("Fe(s)"));
    EXPECT_EQ(M.datanote(3), QStringLiteral("Iron"));
    EXPECT_FALSE(shownnow(QStringLiteral("PushButton3")));
    w->PushButton3_Pressed(); // stays on the last series
    EXPECT_EQ(M.editseries, 2);

    // Run: one series again, the navigation hidden.
    M.seriescount = 1;
    M.editseries = 1;
    M.overlaymode = 0;
    w->repaintdialog();
    EXPECT_FALSE(shownnow(QStringLiteral("Label01")));
    EXPECT_FALSE(shownnow(QStringLiteral("GroupBox2")));
}

// Limits are refused when they leave no range, and when either is no
// number a single holds: the message names the cause, the field at fault
// is marked and has the focus, and the diagram keeps the limits it had.
TEST_F(PDialogTest, RefusedLimitsAreToldTheirCause)
{
    WindowP* w = openp();
    press(QStringLiteral("BevelButtonExample1"));
    const char* const norange = "Emax must be greater than Emin.";
    struct Case {
        const char* emax;
        const char* emin;
        const char* said; // the message's first line; null: taken
        const char* field; // the field at fault, focused and (but for no range) marked
        float ymax, ymin; // the diagram's limits afterwards
        const char* keptmax; // the series' limit texts afterwards
        const char* keptmin;
    };
    const Case cases[] = {
        { "1", "1", norange, "EditField7", 2, -2, "2", "-2" },
        { "-1", "1", norange, "EditField7", 2, -2, "2", "-2" },
        { "", "0.5", norange, "EditField7", 2, -2, "2", "-2" },
        { "1e400", "0", "Emax is too large.", "EditField7", 2, -2, "2", "-2" },
        { "abc", "-1", "Emax is not a number.", "EditField7", 2, -2, "2", "-2" },
        // Numbers of a double that no single holds: not a range fault.
        { "1e308", "-1e308", "Emax is too large.", "EditField7", 2, -2, "2", "-2" },
        { "1", "-1e308", "Emin is too large.", "EditField8", 2, -2, "2", "-2" },
        { "1e-50", "-1", "Emax is too small.", "EditField7", 2, -2, "2", "-2" },
        { "inf", "-inf", "Emax is not a number.", "EditField7", 2, -2, "2", "-2" },
        { "nan", "-2", "Emax is not a number.", "EditField7", 2, -2, "2", "-2" },
        { "2", "nan", "Emin is not a number.", "EditField8", 2, -2, "2", "-2" },
        // Apart in double, one value in single: no range to draw.
        { "1.00000001", "1", norange, "EditField7", 2, -2, "2", "-2" },
        { "1.5", "-0.5", nullptr, "", 1.5f, -0.5f, "1.5", "-0.5" },
        { "3", "3", norange, "EditField7", 1.5f, -0.5f, "1.5", "-0.5" },
        { "", "", nullptr, "", 0, 0, "", "" }, // no limits of one's own: the usual 1.5 to -1.5 V
        { "2", "-2", nullptr, "", 2, -2, "2", "-2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.emax) + " " + c.emin);
        boxes.clear();
        type(QStringLiteral("EditField7"), QString::fromLatin1(c.emax));
        type(QStringLiteral("EditField8"), QString::fromLatin1(c.emin));
        press(QStringLiteral("PushButton4"));
        EXPECT_EQ(boxes.size(), c.said ? 1 : 0);
        if (c.said) {
            EXPECT_EQ(boxes.value(0).split(M.eol).value(0), QString::fromLatin1(c.said));
            auto* at = named<QLineEdit>(QString::fromLatin1(c.field));
            EXPECT_TRUE(QApplication::focusWidget() == at || !w->isActiveWindow());
            EXPECT_EQ(fieldmark(at).isEmpty(), c.said == norange);
        }
        EXPECT_FLOAT_EQ(M.pourbaixemax, c.ymax);
        EXPECT_FLOAT_EQ(M.pourbaixemin, c.ymin);
        // A refused pair is not stored: the series keeps the limits that
        // were accepted, so showing it again shows the diagram's range.
        EXPECT_EQ(M.pourbaixtext(0, 1, 1), QString::fromLatin1(c.keptmax));
        EXPECT_EQ(M.pourbaixtext(0, 2, 1), QString::fromLatin1(c.keptmin));
    }
}

TEST(HalfReaction, WrittenAsAReductionWithEveryTermOnItsSide)
{
    const struct {
        const char *species, *a, *b, *c, *text;
    } cases[] = {
        // The worked rows: electrons on the species' side turn the row round.
        { "HSO4-", "4", "-7", "-6", "HSO4- \\+ \\7 H+ \\+ \\6 e- = S(s) \\+ \\4 H2O" },
        { "H2S", "0", "2", "2", "S(s) \\+ \\2 H+ \\+ \\2 e- = H2S" },
        { "HS-", "0", "1", "2", "S(s) \\+ H+ \\+ \\2 e- = HS-" },
        { "S-2", "0", "0", "2", "S(s) \\+ \\2 e- = S-2" },
        // Fractions are terms too (a decimal number is drawn plain as it is).
        { "X", "0.5", "-1", "2", "S(s) \\+ 0.5 H2O \\+ \\2 e- = X \\+ H+" },
        { "X", "-0.5", "", "-1", "X \\+ 0.5 H2O \\+ e- = S(s)" },
        { "X", "-.25", "0", "2", "S(s) \\+ \\2 e- = X \\+ 0.25 H2O" },
        // Typed 2.0 is shown as typed; -2.0 as the text of its absolute value.
        { "X", "2.0", "-2.0", "1", "S(s) \\+ 2.0 H2O \\+ e- = X \\+ \\2 H+" },
        { "X", "-2", "", "", "S(s) = X \\+ \\2 H2O" },
        { "X", "abc", "", "", "S(s) = X" },
        // Row 1 with no species yet: no " = " before the species' side.
        { "", "-2", "1", "1", "S(s) \\+ H+ \\+ e- \\+ \\2 H2O" },
        { "", "0", "0", "-2", " \\+ \\2 e- = S(s)" },
    };
    for (const auto& c : cases) {
        const HalfReaction r { QStringLiteral("S(s)"), QString::fromLatin1(c.species),
            QStringLiteral("H+"), QStringLiteral("H2O"), QString::fromLatin1(c.a),
            QString::fromLatin1(c.b), QString::fromLatin1(c.c) };
        EXPECT_EQ(halfreaction(r), QString::fromLatin1(c.text))
            << c.species << " " << c.a << " " << c.b << " " << c.c;
    }
}

TEST_F(PDialogTest, PaintWritesTheRowsNamesAndHalfReactions)
{
    WindowP* w = openp();
    press(QStringLiteral("BevelButtonExample1"));
    type(QStringLiteral("EditField2"), QStringLiteral("0.5"), 3); // ½ H2O in the H2S row
    RecordingSurface g;
    g.setTextSize(20);
    w->drawlabels(g);
    // Text drawn on row i's line (baseline trunc(20 + 23) + 35 i), read left
    // to right from x on.
    auto line = [&](int i, double from, double to) {
        std::vector<RecordingSurface::Op> ops;
        const double y = 43 + 35.0 * i;
        for (const auto& op : g.texts())
            if (std::abs(op.y1 - y) <= 6 && op.x1 >= from && op.x1 < to)
                ops.push_back(op);
        std::stable_sort(
            ops.begin(), ops.end(), [](const auto& p, const auto& q) { return p.x1 < q.x1; });
        QString text;
        for (const auto& op : ops)
            text += op.text;
        return text;
    };
    EXPECT_EQ(line(1, 0, 48), QStringLiteral("S(s)"));
    // Right-aligned: "S(s)" is 4 characters of 10 at size 20, ending at 45.
    double elementleft = -1;
    for (const auto& op : g.texts())
        if (op.text == QStringLiteral("S") && std::abs(op.y1 - 78) <= 6 && op.x1 < 48)
            elementleft = op.x1;
    EXPECT_EQ(elementleft, 5);
    EXPECT_EQ(line(1, 97, 140), QStringLiteral("H2O"));
    EXPECT_EQ(line(1, 176, 220), QStringLiteral("H+"));
    EXPECT_EQ(line(1, 253, 280), QStringLiteral("e-"));
    EXPECT_EQ(line(1, 290, 360), QStringLiteral("HSO4-"));
    EXPECT_EQ(line(1, 365, 750), QStringLiteral("HSO4-+7H++6e-=S(s)+4H2O"));
    EXPECT_EQ(line(3, 365, 750), QStringLiteral("S(s)+0.5H2O+2H++2e-=H2S"));
    // Rows 6 and 7 have no species: only the column names.
    EXPECT_EQ(line(6, 0, 750), QStringLiteral("H2OH+e-"));
    EXPECT_EQ(line(7, 0, 750), QStringLiteral("H2OH+e-"));
    // The note, 2 smaller, at its example's x.
    QString note;
    double noteleft = -1;
    for (const auto& op : g.texts())
        if (op.textSize == 18) {
            if (note.isEmpty())
                noteleft = op.x1;
            note += op.text;
        }
    EXPECT_EQ(note, QStringLiteral("Sulfur"));
    EXPECT_EQ(noteleft, 447);
}

namespace {
QStringList traced;
void tracehandler(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith(QStringLiteral("Tracking on: WindowP.")))
        traced << text;
}
} // namespace

TEST_F(PDialogTest, OpeningTracesRetrieveThenProcessThenStore)
{
    M.tracking = true;
    traced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(tracehandler);
    openp();
    qInstallMessageHandler(previous);
    const QStringList expected { "Tracking on: WindowP.Opening", "Tracking on: WindowP.retrieve, 1",
        "Tracking on: WindowP.process", "Tracking on: WindowP.store, 1" };
    EXPECT_EQ(traced.mid(0, 4), expected);
}

TEST_F(PDialogTest, APaintTracesOnce)
{
    WindowP* w = openp();
    press(QStringLiteral("BevelButtonExample1"));
    M.tracking = true;
    traced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(tracehandler);
    const QImage picture = w->grab().toImage();
    qInstallMessageHandler(previous);
    EXPECT_EQ(traced.join(QStringLiteral(" | ")).toStdString(), "Tracking on: WindowP.Paint");
    // The rows' names are drawn all the same: ink left of the first "+"
    // on row 1, where "S(s)" stands and no control does.
    int ink = 0;
    for (int y = 58; y < 80; ++y)
        for (int x = 2; x < 46; ++x)
            ink += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(ink, 10);
}

TEST_F(PDialogTest, HelpGoesThroughTheWindowDoor)
{
    QStringList asked;
    const dialogs::Observer previous
        = dialogs::setObserver([&asked](dialogs::Window w, dialogs::Action a) {
              if (a == dialogs::Action::Show)
                  asked << QString::fromLatin1(dialogs::windowname(w));
              return true;
          });
    openp();
    press(QStringLiteral("BevelButtonHelp"));
    dialogs::setObserver(previous);
    EXPECT_EQ(asked, QStringList { "WindowMessage" });
}
