// Every dialog the tour opens, walked as a test: each tour row is a family's
// description of how a user reaches one plot type or window (menu item,
// example, Apply). The row must be doable, must leave its plot on the
// canvas with every text of the plot inside the picture, every open window
// must be laid out so that a user can read it (in the usual font and in the
// larger one a GTK theme gives), and "Close dialog windows" must close what
// it promises to close. The same reading then holds for what the dialogs
// write and draw while they run, each text at its longest (LongestTexts).
#include "common/testsupport.h"
#include "tour.h"
#include "ui/gtkfont.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "core/windows.h"
#include "render/renderers.h"
#include "render/surface.h"
#include "ui/app/window1.h"
#include "ui/app/windowintro.h"
#include "ui/canvas.h"
#include "ui/common/dialogwindow.h"
#include "ui/common/userio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <gtest/gtest.h>

#include <map>

namespace tour {
// A row is named by its picture in the test's messages.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.picture.toStdString();
}
} // namespace tour

namespace {

// The plot-type code a row's picture names ("type-07" -> 7), 0 for the
// other windows ("title", "help-acidbase").
int rowcode(const QString& picture)
{
    if (!picture.startsWith(QStringLiteral("type-")))
        return 0;
    bool ok = false;
    const int code = picture.mid(5).toInt(&ok);
    return ok ? code : 0;
}

std::string testname(const testing::TestParamInfo<tour::Row>& info)
{
    QString name = info.param.picture;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.toStdString();
}

// The windows a user sees besides the main window and the introduction.
std::vector<QWidget*> openwindows(QWidget* main)
{
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != main && w->isVisible() && !qobject_cast<WindowIntro*>(w))
            windows.push_back(w);
    }
    return windows;
}

const door::WindowInfo* tablerow(const QWidget* w)
{
    const QString name = QString::fromLatin1(w->metaObject()->className());
    for (const door::WindowInfo& info : door::windowtable()) {
        if (name == QString::fromLatin1(info.classname))
            return &info;
    }
    return nullptr;
}

// The answers a Solve row's example gives, worked by hand: acetic acid
// 0.1 M has pH 2.883; Cu+2 with NH3, both 0.1 M, leaves pNH3 3.709; the
// Solve alpha and Solve delta examples show their chosen pH 6 and pL 3.
const std::map<QString, QString> answers {
    { QStringLiteral("type-05"), QStringLiteral("2.883") },
    { QStringLiteral("type-06"), QStringLiteral("2.883") },
    { QStringLiteral("type-07"), QStringLiteral("6") },
    { QStringLiteral("type-08"), QStringLiteral("6") },
    { QStringLiteral("type-15"), QStringLiteral("3.709") },
    { QStringLiteral("type-16"), QStringLiteral("3.709") },
    { QStringLiteral("type-17"), QStringLiteral("3") },
    { QStringLiteral("type-18"), QStringLiteral("3") },
};

// The lines a caption shows: a line break at its end adds no visible line.
QStringList captionlines(QString text)
{
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : captionlines(text))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// How far right of a check box's or radio button's left edge its caption
// starts: the indicator and the spacing after it, as its style draws them.
int captionindent(QAbstractButton* button, bool checkbox)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle::PixelMetric metric
        = checkbox ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
    return button->style()->pixelMetric(metric, &option, button)
        + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
}

// What a text field must show whole: every text in it, or only what the
// program wrote there (a name the user typed scrolls as typing does).
enum class Typed { MustFit, MayScroll };

// Why a visible control cannot be read whole, or an empty text: what it
// shows must lie inside its window, and its caption must fit the room the
// control gives it.
QString unreadable(QWidget* window, QWidget* c, Typed typed = Typed::MustFit)
{
    const QPoint origin = c->mapTo(window, QPoint(0, 0));
    const QFontMetrics fm = c->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(c)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        // A label's box may reach past the window's edge; its text may not.
        const QRect room = label->contentsRect();
        const QString text = captionlines(label->text()).join(QLatin1Char('\n'));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = fm.boundingRect(room, flags, text);
        if (needed.width() > room.width() + 1 || needed.height() > room.height() + 2)
            return QStringLiteral("caption \"%1\" needs %2 x %3 in %4 x %5")
                .arg(label->text())
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        if (!window->rect().contains(needed.translated(origin)))
            return QStringLiteral("caption \"%1\" reaches outside its window").arg(label->text());
        return {};
    }
    if (!window->rect().contains(QRect(origin, c->size())))
        return QStringLiteral("lies outside its window");
    if (auto* box = qobject_cast<QCheckBox*>(c); box || qobject_cast<QRadioButton*>(c)) {
        auto* button = static_cast<QAbstractButton*>(c);
        if (button->text().isEmpty())
            return {};
        const int needed = captionindent(button, box) + widest(fm, button->text());
        if (needed > button->width() + 1)
            return QStringLiteral("caption \"%1\" needs %2 px in %3")
                .arg(button->text())
                .arg(needed)
                .arg(button->width());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(c)) {
        if (widest(fm, button->text()) > button->width() - 2)
            return QStringLiteral("caption \"%1\" needs %2 px in %3")
                .arg(button->text())
                .arg(widest(fm, button->text()))
                .arg(button->width());
        return {};
    }
    if (auto* group = qobject_cast<QGroupBox*>(c)) {
        if (widest(fm, group->title()) > group->width())
            return QStringLiteral("title \"%1\" is wider than its box").arg(group->title());
    }
    if (auto* field = qobject_cast<QLineEdit*>(c);
        field && !(typed == Typed::MayScroll && field->isModified())) {
        // A line edit scrolls a text whose width and the cursor's pixel
        // exceed its contents less two pixels a side: one end is cut off.
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->contentsRect();
        option.lineWidth = field->hasFrame()
            ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
            : 0;
        const QRect contents
            = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        const int room = contents.marginsRemoved(field->textMargins()).width() - 2 * 2;
        const int needed
            = qRound(QFontMetricsF(field->font()).horizontalAdvance(field->displayText())) + 1;
        if (needed > room)
            return QStringLiteral("text \"%1\" needs %2 px in %3")
                .arg(field->displayText())
                .arg(needed)
                .arg(room);
    }
    return {};
}

// What a visible control shows, in its window's coordinates: text (a
// label's lines, a check box's or radio button's caption) or a solid face
// (a field, a push button, a list, the box or circle a check box or radio
// button draws); none for the rest (group boxes hold others, separators and
// canvases show nothing to read).
struct Ink {
    QRect box;
    bool text = false;
    // The least gap before a text that starts a word (a letter or digit) on
    // its line: its font's space. A sign ("+", "=") reads apart as it is.
    int space = 0;
    // A check box's or radio button's box, drawn over what lies beneath it:
    // it hides the glyphs of a text it covers, not the room left above them.
    bool mark = false;
    QRect glyphs; // a text's inked pixels, where known (else its box)
    // A separator line: a text that touches it, even at a corner, reads
    // as crossed out or underlined.
    bool line = false;
};

int wordspace(const QFontMetrics& fm, const QString& text)
{
    return !text.isEmpty() && text.front().isLetterOrNumber()
        ? fm.horizontalAdvance(QLatin1Char(' '))
        : 0;
}

std::vector<Ink> ink(QWidget* window, QWidget* c)
{
    const QPoint origin = c->mapTo(window, QPoint(0, 0));
    // A separator draws its line across the middle of its box: lineWidth
    // plain, or a light and a dark line (and the middle) shaded.
    if (auto* frame = qobject_cast<QFrame*>(c);
        frame && (frame->frameShape() == QFrame::VLine || frame->frameShape() == QFrame::HLine)) {
        const int thick = frame->frameShadow() == QFrame::Plain
            ? frame->lineWidth()
            : 2 * frame->lineWidth() + frame->midLineWidth();
        const QRect line = frame->frameShape() == QFrame::VLine
            ? QRect((c->width() - thick) / 2, 0, thick, c->height())
            : QRect(0, (c->height() - thick) / 2, c->width(), thick);
        return { { line.intersected(c->rect()).translated(origin), false, 0, false, QRect(),
            true } };
    }
    if (auto* label = qobject_cast<QLabel*>(c)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        const QString text = captionlines(label->text()).join(QLatin1Char('\n'));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QFontMetrics fm = label->fontMetrics();
        const QRect box = fm.boundingRect(label->contentsRect(), flags, text).translated(origin);
        // Lines: from the tallest letter's top on the first to the deepest
        // letter's foot on the last, the leading above and below left out.
        const QRect tight = fm.tightBoundingRect(QString(text).remove(QLatin1Char('\n')));
        const QRect glyphs = text.contains(QLatin1Char('\n')) || label->wordWrap()
            ? box.adjusted(0, std::max(0, fm.ascent() + tight.top()), 0,
                -std::max(0, fm.descent() - 1 - tight.bottom()))
            : tight.translated(box.left(), box.top() + fm.ascent());
        return { { box, true, wordspace(fm, text), false, glyphs } };
    }
    if (auto* box = qobject_cast<QCheckBox*>(c); box || qobject_cast<QRadioButton*>(c)) {
        auto* button = static_cast<QAbstractButton*>(c);
        // The box is drawn over whatever lies beneath it, a text as well.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = button->style()->subElementRect(
            box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        std::vector<Ink> shown { { indicator.translated(origin), false, 0, true, QRect() } };
        if (button->text().isEmpty())
            return shown;
        const int left = captionindent(button, box);
        const QFontMetrics fm = button->fontMetrics();
        const int lines = int(captionlines(button->text()).size());
        const int height = std::min(button->height(), fm.height() * lines);
        const QRect caption(left, (button->height() - height) / 2,
            std::min(widest(fm, button->text()), button->width() - left), height);
        const QRect inked = caption.translated(origin);
        shown.push_back({ inked, true, wordspace(fm, button->text()), false, inked });
        return shown;
    }
    if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPushButton*>(c) || qobject_cast<QComboBox*>(c))
        return { { QRect(origin, c->size()), false, 0, false, QRect() } };
    return {};
}

// A surface that paints as a dialog's paint prologue does and keeps where
// each piece of text went.
class MeasuringSurface : public PainterSurface {
public:
    using PainterSurface::PainterSurface;
    struct Piece {
        QString text;
        QRect box;
    };
    std::vector<Piece> pieces;

protected:
    void doText(const QString& text, double x, double y) override
    {
        // The glyphs' own outline, to the pixels they cover at least half:
        // the line's leading touches nothing, nor does an antialiased fringe.
        const QRectF box = QFontMetricsF(currentFont()).tightBoundingRect(text).translated(x, y);
        pieces.push_back({ text, box.toAlignedRect() });
        PainterSurface::doText(text, x, y);
    }
};

// The texts a dialog draws itself, each placed as its paint places it.
std::vector<MeasuringSurface::Piece> drawntexts(QWidget* w)
{
    auto* dialog = qobject_cast<DialogWindow*>(w);
    if (!dialog)
        return {};
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    MeasuringSurface g(painter);
    g.setTextFont(w->font().family());
    g.setTextSize(QFontInfo(w->font()).pixelSize());
    dialog->drawlabels(g);
    return g.pieces;
}

// A box as the messages give it: its first and last pixel each way.
std::string where(const QRect& r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom())
        .toStdString();
}

// Every visible named control of the open windows can be read whole, and
// nothing a window shows runs into anything else it shows.
void expectreadable(const std::vector<QWidget*>& windows, Typed typed = Typed::MustFit)
{
    for (QWidget* w : windows) {
        SCOPED_TRACE(w->metaObject()->className());
        std::vector<std::pair<QWidget*, Ink>> shown;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->objectName().isEmpty() || c->width() <= 0)
                continue;
            const QString why = unreadable(w, c, typed);
            EXPECT_TRUE(why.isEmpty()) << c->objectName().toStdString() << " " << why.toStdString();
            for (const Ink& i : ink(w, c))
                if (!i.box.isEmpty())
                    shown.emplace_back(c, i);
        }
        const auto name = [](QWidget* c) {
            const QVariant index = c->property("index");
            QString n = c->objectName();
            if (index.isValid())
                n += QStringLiteral("(%1)").arg(index.toInt());
            return n.toStdString();
        };
        // Faces may touch each other as the layout places them; a text may
        // touch nothing.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t k = i + 1; k < shown.size(); ++k) {
                const auto& [a, ai] = shown[i];
                const auto& [b, bi] = shown[k];
                if (a == b)
                    continue; // a caption beside its own box
                // A label laid exactly over its twin draws the same pixels.
                const auto* la = qobject_cast<QLabel*>(a);
                const auto* lb = qobject_cast<QLabel*>(b);
                const bool twins = la && lb && la->text() == lb->text() && ai.box == bi.box;
                if (ai.line || bi.line) {
                    // A text stays a pixel clear of a line.
                    QWidget* text = ai.line ? b : a;
                    QWidget* line = ai.line ? a : b;
                    const Ink& t = ai.line ? bi : ai;
                    const Ink& l = ai.line ? ai : bi;
                    const QRect glyphs = t.glyphs.isValid() ? t.glyphs : t.box;
                    EXPECT_FALSE(t.text && glyphs.adjusted(-1, -1, 1, 1).intersects(l.box))
                        << name(text) << " " << where(glyphs) << " touches " << name(line) << " "
                        << where(l.box);
                    continue;
                }
                const QRect& abox = bi.mark && ai.glyphs.isValid() ? ai.glyphs : ai.box;
                const QRect& bbox = ai.mark && bi.glyphs.isValid() ? bi.glyphs : bi.box;
                if ((ai.text || bi.text) && !twins) {
                    EXPECT_FALSE(abox.intersects(bbox))
                        << name(a) << " " << where(abox) << " runs into " << name(b) << " "
                        << where(bbox);
                }
            }
        }
        for (const MeasuringSurface::Piece& piece : drawntexts(w)) {
            if (piece.box.isEmpty())
                continue;
            EXPECT_TRUE(w->rect().contains(piece.box))
                << "drawn \"" << piece.text.toStdString() << "\" reaches outside its window";
            // Glyphs drawn right up to a caption read as one word with it;
            // a drawn text that ends beside a caption's word on its line
            // leaves at least a space before it, as a typed line would.
            const QRect near = piece.box.adjusted(-2, 0, 2, 0);
            for (const auto& [c, i] : shown) {
                if (i.line) {
                    EXPECT_FALSE(piece.box.adjusted(-1, -1, 1, 1).intersects(i.box))
                        << "drawn \"" << piece.text.toStdString() << "\" " << where(piece.box)
                        << " touches " << name(c) << " " << where(i.box);
                    continue;
                }
                EXPECT_FALSE((i.text ? near : piece.box).intersects(i.box))
                    << "drawn \"" << piece.text.toStdString() << "\" " << where(piece.box)
                    << " runs into " << name(c) << " " << where(i.box);
                const bool sameline
                    = piece.box.top() <= i.box.bottom() && i.box.top() <= piece.box.bottom();
                if (i.space > 0 && sameline && piece.box.right() < i.box.left()) {
                    EXPECT_GT(i.box.left() - piece.box.right(), i.space)
                        << "drawn \"" << piece.text.toStdString() << "\" " << where(piece.box)
                        << " ends less than a space before " << name(c) << " " << where(i.box);
                }
            }
        }
    }
}

// Every text the plot on the canvas draws upright, its legends among them,
// lies whole inside the picture.
void expectplottextsinside()
{
    const plottypes::Family family = plottypes::info(M.plottype).family;
    if (family == plottypes::Family::None || family == plottypes::Family::Definitions)
        return;
    QImage image(M.plotwidth, M.plotheight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    MeasuringSurface g(painter);
    paintplot(g, PlotInput { M, M.plotwidth, M.plotheight });
    for (const MeasuringSurface::Piece& piece : g.pieces) {
        EXPECT_TRUE(piece.box.isEmpty() || image.rect().contains(piece.box))
            << "the plot's \"" << piece.text.toStdString() << "\" " << where(piece.box)
            << " leaves its " << image.width() << " x " << image.height() << " picture";
    }
}

// Each worked example of the open windows, pressed in turn, leaves every
// caption and field text of every window whole (the tour itself shows only
// some of the examples' names and numbers).
void expectexamplesreadable(QWidget* main)
{
    std::vector<std::pair<QString, QString>> buttons; // window class, button name
    for (QWidget* w : openwindows(main)) {
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (b->objectName().startsWith(QStringLiteral("BevelButtonExample"))
                && b->isVisibleTo(w))
                buttons.emplace_back(
                    QString::fromLatin1(w->metaObject()->className()), b->objectName());
        }
    }
    for (const auto& [window, button] : buttons) {
        SCOPED_TRACE((window + QLatin1Char('.') + button).toStdString());
        const QString why = tour::press(window, button).run();
        tour::settle();
        if (!why.isEmpty())
            continue; // an earlier example closed or hid it
        for (QWidget* w : openwindows(main)) {
            SCOPED_TRACE(w->metaObject()->className());
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(w) || c->objectName().isEmpty() || c->width() <= 0)
                    continue;
                const QString why = unreadable(w, c);
                EXPECT_TRUE(why.isEmpty())
                    << c->objectName().toStdString() << " " << why.toStdString();
            }
        }
    }
}

// A walk from a fresh run, boxes recorded, the usual font given back.
class TourTest : public testing::Test {
protected:
    void SetUp() override
    {
        main = Window1::instance();
        m_answerer = userio::setAnswerer([this](const userio::Request& r) {
            boxes << r.text;
            return userio::Answer {};
        });
        WindowIntro::closeifopen();
        // A row starts with no window but the main one, whatever an earlier
        // test left open (its open flag may already be reset).
        for (QWidget* w : openwindows(main))
            w->close();
        tour::freshrun(main);
    }
    void TearDown() override
    {
        tour::freshrun(main);
        QApplication::setFont(m_font);
        userio::setAnswerer(m_answerer);
    }

    void runsteps(const std::vector<tour::Step>& steps)
    {
        for (const tour::Step& step : steps) {
            const QString why = step.run();
            tour::settle();
            ASSERT_TRUE(why.isEmpty()) << step.what.toStdString() << ": " << why.toStdString();
        }
    }

    Window1* main = nullptr;
    QStringList boxes;

private:
    userio::Answerer m_answerer;
    QFont m_font = QApplication::font();
};

class EveryDialog : public TourTest, public testing::WithParamInterface<tour::Row> { };

TEST_P(EveryDialog, IsReachedDrawsReadsWholeAndCloses)
{
    const tour::Row& row = GetParam();
    runsteps(row.steps);
    if (HasFatalFailure())
        return;

    // A plot type's row leaves that type on the canvas, drawn.
    const int code = rowcode(row.picture);
    if (code > 0 && plottypes::info(code).family != plottypes::Family::None) {
        EXPECT_EQ(M.plottype, code);
        EXPECT_GT(plotink(main), 500) << "the plot is drawn";
    }
    if (const auto answer = answers.find(row.picture); answer != answers.end()) {
        EXPECT_EQ(M.answer, answer->second);
    }

    const std::vector<QWidget*> windows = openwindows(main);
    for (QWidget* w : windows) {
        SCOPED_TRACE(w->metaObject()->className());
        // The open flag tells the truth: the shell and the dialogs act on it.
        if (const door::WindowInfo* info = tablerow(w); info && info->openflag) {
            EXPECT_TRUE(M.*(info->openflag)) << "its open flag is set";
        }
    }
    expectreadable(windows);
    expectplottextsinside();

    // "Close dialog windows" closes every window it is meant to close, and
    // the open flags follow.
    main->_FileClose_Action();
    tour::settle();
    for (QWidget* w : openwindows(main)) {
        const door::WindowInfo* info = tablerow(w);
        EXPECT_FALSE(info && info->closedwithdialogs)
            << w->metaObject()->className() << " is still open";
    }
    for (const door::WindowInfo& info : door::windowtable()) {
        if (info.closedwithdialogs && info.openflag) {
            EXPECT_FALSE(M.*(info.openflag)) << info.classname << " still counts as open";
        }
    }
}

// The same walk where a GTK theme gives the widgets its larger font from
// the start, as the program meets it: every caption and field text still
// shows whole.
TEST_P(EveryDialog, ReadsWholeInTheGtkThemesFont)
{
    ASSERT_TRUE(hasgtkfont())
        << "DejaVu Sans is not installed (scripts/install-deps.sh installs it)";
    QApplication::setFont(gtkfont());
    runsteps(GetParam().steps);
    if (HasFatalFailure())
        return;
    expectreadable(openwindows(main));
    expectplottextsinside();
    expectexamplesreadable(main);
}

INSTANTIATE_TEST_SUITE_P(Tour, EveryDialog, testing::ValuesIn(tour::allrows()), testname);

// The texts the program writes into a label or draws while it runs, each
// at the longest a teacher meets: the buffer's pH from -9.999 to 14.000,
// master ions up to Fe(CN)6-4, species names up to Cu(NH3)4+2, and every
// warning a dialog shows. A case is the steps a user takes to reach it, as
// a tour row's are, and a text an open window then shows, which proves the
// steps reached it (empty where the text is drawn).
struct Longest {
    QString name;
    std::vector<tour::Step> steps;
    QString shown;
};

void PrintTo(const Longest& c, std::ostream* out)
{
    *out << c.name.toStdString();
}

using namespace tour;

const QString kf = QStringLiteral("WindowKf");
const QString buffer = QStringLiteral("WindowBufferKf");
const QString k = QStringLiteral("WindowK");
const QString ks = QStringLiteral("WindowKs");
const QString e = QStringLiteral("WindowE");
const QString r = QStringLiteral("WindowR");
const QString p = QStringLiteral("WindowP");
const QString cyclic = QStringLiteral("WindowCyclic");

// The metal-ligand titration with its ligand's acid dialog and the buffer
// dialog, the ammonia buffer of its example typed over (log Ka, base and
// acid form, mol/L). The buffer's pH goes to both companions.
Longest bufferph(const QString& logka, const QString& base, const QString& acid, const char* ph)
{
    return { QStringLiteral("buffer pH ") + QLatin1String(ph),
        { choose("TitrateKf"), press(kf, "BevelButtonExample1"), press(kf, "PushButton6"),
            press(kf, "PushButton5"), press(buffer, "BevelButtonExample"),
            type(buffer, "EditField3", logka), type(buffer, "EditField1", base),
            type(buffer, "EditField2", acid), press(buffer, "PushButton4") },
        QStringLiteral("Buffer pH = ") + QLatin1String(ph) };
}

// Solve species with its table, the example's master ion typed over, with
// or without the activity corrections, and the longest species name in the
// last row.
Longest masterion(const char* ion, bool corrections, const char* caption)
{
    std::vector<Step> steps { plotstyle(-1), choose("SolveSpecies"),
        press(k, "BevelButtonExample") };
    if (corrections)
        steps.push_back(press(k, "Checkboxf"));
    steps.insert(steps.end(),
        { type(k, "EditField5", QLatin1String(ion)), type(k, "EditField2", "Cu(NH3)4+2", 9),
            type(k, "EditField3", "13.3", 9), type(k, "EditField4", "0", 9),
            press(k, "PushButton6") });
    return { QStringLiteral("master ion ") + QLatin1String(ion) + (corrections ? " f" : ""), steps,
        QLatin1String(caption) };
}

// Every species field of a dialog filled with long names, then applied.
Longest names(
    const QString& name, std::vector<Step> steps, const QString& window, int first, int last)
{
    static const char* const longest[] = { "Cu(NH3)4+2", "Fe(CN)6-4", "Hg2Cl2(s)", "Fe(CN)6-3",
        "Fe(OH)3(s)", "Cr2O7-2", "S4O6-2", "Fe(OH)2(s)", "CH3COO-" };
    for (int i = first; i <= last; ++i)
        steps.push_back(type(window, "EditField1", QLatin1String(longest[(i - first) % 9]), i));
    steps.push_back(press(window, "PushButton4"));
    return { name, steps, {} };
}

// The voltammetry dialog's first example with some of its values typed
// over, and the warning that follows.
Longest voltammetry(
    std::initializer_list<std::pair<const char*, const char*>> values, const char* warning)
{
    std::vector<Step> steps { choose("CyclicVoltammetry"), press(cyclic, "BevelButtonExample1") };
    for (const auto& [field, text] : values)
        steps.push_back(type(cyclic, QLatin1String(field), QLatin1String(text)));
    steps.push_back(press(cyclic, "PushButton4"));
    return { QStringLiteral("voltammetry ") + QLatin1String(warning), steps,
        QLatin1String(warning) };
}

std::vector<Longest> longestcases()
{
    return {
        // The example's ammonia buffer; the pure base form; the extremes.
        bufferph("-9.244", "1", "0.1", "10.244"),
        bufferph("-9.244", "1", "0", "14.000"),
        bufferph("9.999", "1", "1", "-9.999"),
        bufferph("4", "1", "1", "-4.000"),
        masterion("Ag+", true, "Chosen -log[Ag]"),
        masterion("SO4-2", true, "Chosen -log[SO4]"),
        masterion("EDTA-4", true, "Chosen -log[EDTA]"),
        masterion("CH3COO-", false, "Chosen pCH3COO"),
        masterion("CH3COO-", true, "Chosen -log[CH3COO]"),
        masterion("Fe(CN)6-4", false, "Chosen pFe(CN)6"),
        masterion("Fe(CN)6-4", true, "Chosen -log[Fe(CN)6]"),
        names(QStringLiteral("redox species names"),
            { choose("LogConcE"), press(e, "BevelButtonExample1") }, e, 1, 9),
        names(QStringLiteral("redox titration names"),
            { choose("TitrateE"), press(r, "BevelButtonExample1") }, r, 1, 8),
        names(QStringLiteral("Pourbaix names"),
            { choose("Pourbaix"), press(p, "BevelButtonExample2") }, p, 0, 7),
        { QStringLiteral("Pourbaix iron"), { choose("Pourbaix"), press(p, "BevelButtonExample2") },
            {} },
        { QStringLiteral("redox titration E0 refused"),
            { choose("TitrateE"), press(r, "BevelButtonExample1"), type(r, "EditField4", "200", 1),
                press(r, "PushButton4") },
            QStringLiteral("E\u00b0 outside \u00b1100 V") },
        { QStringLiteral("redox titration n refused"),
            { choose("TitrateE"), press(r, "BevelButtonExample1"), type(r, "EditField2", "200", 1),
                press(r, "PushButton4") },
            QStringLiteral("n must be 100 or less") },
        { QStringLiteral("redox titration volume required"),
            { choose("TitrateE"), press(r, "CheckboxmL"), press(r, "BevelButtonExample1"),
                type(r, "EditField9", ""), press(r, "PushButton4") },
            QStringLiteral("Initial volume required") },
        { QStringLiteral("solubility Ks and mol/L required"),
            { choose("TitrateKs"), press(ks, "PushButton4") },
            QStringLiteral("Ks and mol/L required") },
        voltammetry({ { "EditField12", "" } }, "Scan rate is required. Try 0.1 volts/sec."),
        voltammetry({ { "EditField14", "-1" }, { "EditField15", "1" } },
            "Upper must be more positive than lower volts."),
        voltammetry({ { "EditField13", "5" } }, "Initial cannot be outside upper and lower range."),
        voltammetry({ { "EditField5", "" } }, "Concentration is required. Try 0.01 mol/L."),
        voltammetry(
            { { "EditField7", "" } }, "Diffusion coefficient is required. Try 0.00001 cm2/s."),
        voltammetry({ { "EditField8", "-1" } }, "Rate constants cannot be negative."),
        voltammetry({ { "EditField6", "1e30" } }, "A value is too large to simulate."),
        voltammetry({ { "EditField14", "3" } }, "Upper volts is too large for a real solvent."),
        voltammetry({ { "EditField15", "-3" } }, "Lower volts is too small for a real solvent."),
        voltammetry({ { "EditField13", "0.3" } },
            "Initial volts should not be close to a redox potential."),
        voltammetry({ { "EditField2", "" } }, "n1 is empty: couple 1 gives no current."),
        voltammetry({ { "Editfield4", "" } }, "n2 is empty: couple 2 gives no current."),
        { QStringLiteral("voltammetry overlay profiles"),
            { choose("CyclicVoltammetry"), press(cyclic, "BevelButtonExample1"),
                choose("FileOverlay"), press(cyclic, "BevelButtonExample2"),
                press(cyclic, "RadioButton2", 2) },
            QStringLiteral("Select series 2 species to appear in concentration plot") },
        { QStringLiteral("fraction table pL refused"),
            { plotstyle(-1), choose("SolveDelta"), press(kf, "BevelButtonExample1"),
                press(kf, "PushButton7"), type("WindowAlpha", "EditField3", "abc") },
            QStringLiteral("pL is not a number") },
        { QStringLiteral("acid-base log Ka positive and no concentration"),
            { choose("LogConcKa"), press("WindowKa", "BevelButtonExample1"),
                type("WindowKa", "EditField2", "4.76", 0), type("WindowKa", "EditField1", ""),
                press("WindowKa", "PushButton4") },
            QStringLiteral("Log Ka are usually negative") },
        { QStringLiteral("buffer without its base form"),
            { choose("TitrateKf"), press(kf, "BevelButtonExample1"), press(kf, "PushButton5"),
                press(buffer, "BevelButtonExample"), type(buffer, "EditField1", "0"),
                press(buffer, "PushButton4") },
            QStringLiteral("Buffer pH needs base > 0, acid \u2265 0 and Ka > 0.") },
        { QStringLiteral("metal-ligand no concentration"),
            { choose("TitrateKf"), press(kf, "BevelButtonExample1"), type(kf, "EditField1", ""),
                type(kf, "EditField8", ""), press(kf, "PushButton4") },
            QStringLiteral("mol/L required") },
        { QStringLiteral("base saturation in percent"),
            { choose("OptionBaseSaturation"), press("WindowBaseSaturation", "BevelButtonExample"),
                type("WindowBaseSaturation", "EditField1", "40") },
            QStringLiteral("Use decimal not %.") },
        { QStringLiteral("acid-base pH refused"),
            { plotstyle(-1), choose("SolveAlpha"), press("WindowKa", "BevelButtonExample1"),
                type("WindowKa", "EditField11", "abc"), press("WindowKa", "PushButton4") },
            QStringLiteral("pH is not a number") },
    };
}

// A case's name as a test's or a file's: letters, digits and "_".
QString identifier(QString name)
{
    return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
}

// The texts the open windows' labels and group boxes show, each on one
// line.
QStringList labeltexts(QWidget* main)
{
    QStringList texts;
    for (QWidget* w : openwindows(main)) {
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->isVisibleTo(w))
                texts << label->text().simplified();
        for (QGroupBox* group : w->findChildren<QGroupBox*>())
            if (group->isVisibleTo(w))
                texts << group->title().simplified();
    }
    return texts;
}

class LongestTexts : public TourTest, public testing::WithParamInterface<Longest> {
protected:
    void walk()
    {
        runsteps(GetParam().steps);
        if (HasFatalFailure())
            return;
        if (!GetParam().shown.isEmpty()) {
            EXPECT_TRUE(labeltexts(main).contains(GetParam().shown))
                << "no window shows \"" << GetParam().shown.toStdString() << "\"";
        }
        expectreadable(openwindows(main), Typed::MayScroll);
        // For a person to look at: each window with this text at its longest.
        const int pixels = QFontInfo(QApplication::font()).pixelSize();
        for (QWidget* w : openwindows(main))
            w->grab().save(testOutputDir()
                + QStringLiteral("/longest-%1-%2px-%3.png")
                      .arg(identifier(GetParam().name))
                      .arg(pixels)
                      .arg(QString::fromLatin1(w->metaObject()->className())));
    }
};

TEST_P(LongestTexts, ReadWhole)
{
    walk();
}

TEST_P(LongestTexts, ReadWholeInTheGtkThemesFont)
{
    ASSERT_TRUE(hasgtkfont())
        << "DejaVu Sans is not installed (scripts/install-deps.sh installs it)";
    QApplication::setFont(gtkfont());
    walk();
}

std::string longestname(const testing::TestParamInfo<Longest>& info)
{
    return identifier(info.param.name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tour, LongestTexts, testing::ValuesIn(longestcases()), longestname);

} // namespace
