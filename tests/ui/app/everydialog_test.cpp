// Every dialog the tour opens, walked as a test: each tour row is a family's
// description of how a user reaches one plot type or window (menu item,
// example, Apply). The row must be doable, must leave its plot on the
// canvas, every open window must be laid out so that a user can read it,
// and "Close dialog windows" must close what it promises to close.
#include "tour.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "core/windows.h"
#include "ui/app/window1.h"
#include "ui/app/windowintro.h"
#include "ui/canvas.h"
#include "ui/common/userio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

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

// Why a visible control cannot be read whole, or an empty text: what it
// shows must lie inside its window, and its caption must fit the room the
// control gives it.
QString unreadable(QWidget* window, QWidget* c)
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
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::PixelMetric metric
            = box ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
        const int needed = button->style()->pixelMetric(metric, &option, button)
            + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button)
            + widest(fm, button->text());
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
    return {};
}

class EveryDialog : public testing::TestWithParam<tour::Row> {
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
        userio::setAnswerer(m_answerer);
    }

    Window1* main = nullptr;
    QStringList boxes;

private:
    userio::Answerer m_answerer;
};

TEST_P(EveryDialog, IsReachedDrawsReadsWholeAndCloses)
{
    const tour::Row& row = GetParam();
    for (const tour::Step& step : row.steps) {
        const QString why = step.run();
        tour::settle();
        ASSERT_TRUE(why.isEmpty()) << step.what.toStdString() << ": " << why.toStdString();
    }

    // A plot type's row leaves that type on the canvas, drawn.
    const int code = rowcode(row.picture);
    if (code > 0 && plottypes::info(code).renderer != plottypes::Renderer::None) {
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
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->objectName().isEmpty() || c->width() <= 0)
                continue;
            const QString why = unreadable(w, c);
            EXPECT_TRUE(why.isEmpty()) << c->objectName().toStdString() << " " << why.toStdString();
        }
    }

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

INSTANTIATE_TEST_SUITE_P(Tour, EveryDialog, testing::ValuesIn(tour::allrows()), testname);

} // namespace
