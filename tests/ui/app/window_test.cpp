#include "../activate.h"
#include "shellfixture.h"

#include "ui/app/application.h"
#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/app/windowintro.h"
#include "ui/common/userio.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/table.h"
#include "render/geometry.h"
#include "render/surface.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

namespace {

// How many pixels of the image's rectangle are darker than light grey.
int darkpixels(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++n;
    return n;
}

QImage grabcanvas(Window1* w)
{
    return w->Canvas1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

using MainWindow = ShellTest;

TEST_F(MainWindow, StartTextIsDrawnAtTenTwentyInNearBlackOnWhite)
{
    RecordingSurface g;
    // A plot drawn in a smaller font just before: the start text and the
    // layout the canvas answers with take the font as it is now.
    M.plottype = 1;
    M.fontdelta = -4;
    window()->Event_Paint(g);
    M.fontdelta = 0;
    for (int t : { 0, 29, 30 }) {
        g.clear();
        M.plottype = t;
        window()->Event_Paint(g);
        const auto fills = g.ofKind(RecordingSurface::Kind::FillRect);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].color, QColor(255, 255, 255));
        EXPECT_EQ(fills[0].x2, M.plotwidth);
        EXPECT_EQ(fills[0].y2, M.plotheight);
        const auto texts = g.texts();
        // Three lines, an empty line before the last.
        ASSERT_EQ(texts.size(), 3u) << t;
        EXPECT_EQ(texts[0].text, "Choose a plot type from the Plot menu,");
        EXPECT_EQ(texts[1].text, "or a solve type from the Solve menu.");
        EXPECT_EQ(texts[2].text, "Use Run or Overlay to repeat the same type.");
        EXPECT_EQ(texts[0].x1, 10);
        EXPECT_EQ(texts[0].y1, 20);
        const double step = texts[1].y1 - texts[0].y1;
        EXPECT_GT(step, 0);
        EXPECT_DOUBLE_EQ(texts[2].y1 - texts[1].y1, 2 * step);
        EXPECT_EQ(texts[0].color, QColor(1, 1, 1));
        EXPECT_EQ(texts[0].textSize, window()->plotlayout().fontsize);
    }
    // A blank canvas and the codes beyond the pages draw the white area only.
    for (int t : { 60, 75 }) {
        g.clear();
        M.plottype = t;
        window()->Event_Paint(g);
        EXPECT_EQ(g.ops().size(), 1u) << t;
    }
}

TEST_F(MainWindow, GrabbedCanvasShowsTheStartText)
{
    Window1* w = window();
    w->setContentSize(1024, 768);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(M.plotwidth, 1024);
    EXPECT_EQ(M.plotheight, 768);
    const QImage image = grabcanvas(w);
    image.save(testOutputDir() + "/app_start_text.png");
    ASSERT_EQ(image.size(), QSize(1024, 768));
    // Four lines of text near the top left, nothing else.
    EXPECT_GT(darkpixels(image, QRect(10, 2, 380, 22)), 200); // first line
    EXPECT_GT(darkpixels(image, QRect(10, 60, 400, 40)), 200); // last line, after the empty one
    EXPECT_EQ(darkpixels(image, QRect(0, 150, 1024, 618)), 0);
    EXPECT_EQ(darkpixels(image, QRect(600, 0, 424, 150)), 0);
    EXPECT_EQ(image.pixel(700, 400), qRgb(255, 255, 255));
}

// A calculator's message raised while the canvas paints (a stacked
// metal-ligand titration whose complexes' charges lie beyond the activity
// table) waits until the paint is over: a modal box opened inside a paint
// runs an event loop in the middle of it.
TEST_F(MainWindow, NoMessageBoxOpensDuringAPaint)
{
    const hooks::MessageHandler handler
        = hooks::setMessageHandler([](const QString& text) { userio::showmessage(text); });
    bool painting = false;
    QStringList during, after;
    const userio::Answerer answerer = userio::setAnswerer([&](const userio::Request& r) {
        (painting ? during : after) << r.text;
        return userio::Answer {};
    });
    M.plottype = plottypes::StackedTitrationKf;
    M.nsteps(1) = 5;
    for (int k = 1; k <= 5; ++k)
        M.kf(k, 1) = 1e3;
    M.metalcharge(1) = 2;
    M.ligandcharge(1) = -3; // ML5 carries -13
    M.metalconc(1) = 0.1f;
    M.ligandconc(1) = 0.1f;
    M.volume0(1) = 50.0f;
    M.alphan(1) = 1.0f;
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;

    painting = true;
    window()->Canvas1()->grab();
    painting = false;
    EXPECT_EQ(during.join(u'|').toStdString(), "");
    EXPECT_EQ(after.join(u'|').toStdString(), "") << "not before the event loop runs again";
    QCoreApplication::processEvents();
    // One box for the fifteen titrations of the one system.
    EXPECT_EQ(after.join(u'|').toStdString(),
        "ML5 complex charge of -13 is too large for activity corrections!");
    // The corrections are off for the series from then on: the next paint
    // says nothing.
    EXPECT_EQ(M.activity(1), 0);
    painting = true;
    window()->Canvas1()->grab();
    painting = false;
    QCoreApplication::processEvents();
    EXPECT_EQ(during.join(u'|').toStdString(), "");
    EXPECT_EQ(after.size(), 1);

    userio::setAnswerer(answerer);
    hooks::setMessageHandler(handler);
}

TEST_F(MainWindow, ToggleCanvasBlanksThePlotUntilTheNextRepaint)
{
    Window1* w = window();
    // Hidden, the immediate paint cannot happen at once: the blank paint is
    // then simply the next one.
    w->hide();
    M.cvplot = 2;
    w->Slider1()->show();
    w->Label1()->show();

    menuitem("FileClearCanvas")->trigger();
    EXPECT_TRUE(menuitem("FileClearCanvas")->isChecked());
    EXPECT_TRUE(w->Slider1()->isHidden());
    EXPECT_TRUE(w->Label1()->isHidden());
    EXPECT_EQ(M.plottype, 0);
    RecordingSurface blank;
    w->Event_Paint(blank);
    EXPECT_EQ(blank.ops().size(), 1u); // the white area only
    RecordingSurface next;
    w->Event_Paint(next);
    EXPECT_EQ(next.texts().size(), 3u); // the start text again

    // Chosen again: the slider of the concentration profiles returns.
    menuitem("FileClearCanvas")->trigger();
    EXPECT_FALSE(menuitem("FileClearCanvas")->isChecked());
    EXPECT_FALSE(w->Slider1()->isHidden());
    EXPECT_FALSE(w->Label1()->isHidden());
    w->Slider1()->hide();
    w->Label1()->hide();
}

TEST_F(MainWindow, WheelScrollsOnlyTheHelpPagesAndDoubleClickFlipsTheScale)
{
    Window1* w = window();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QWidget* canvas = w->Canvas1();
    auto wheel = [canvas](int notches) {
        const QPointF at(200, 200);
        QWheelEvent e(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &e);
    };

    M.plottype = 12;
    wheel(-2);
    EXPECT_EQ(w->ScrollBar1()->value(), 0);

    M.plottype = 41;
    wheel(-2); // towards the user: down the page
    EXPECT_EQ(w->ScrollBar1()->value(), 2);
    for (int i = 0; i < 120; ++i)
        wheel(-1);
    EXPECT_EQ(w->ScrollBar1()->value(), 100);
    for (int i = 0; i < 120; ++i)
        wheel(1);
    EXPECT_EQ(w->ScrollBar1()->value(), 0);

    M.plottype = 0;
    QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(M.scaletoggle, 1);
    QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(M.scaletoggle, 0);
}

TEST_F(MainWindow, ResizingRecomputesThePlotGeometryAndKeepsTheControlsInPlace)
{
    Window1* w = window();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // From another size: a resize to the size the window has does nothing,
    // and the voltammetry view may have moved the slider meanwhile.
    w->setContentSize(640, 480);
    QApplication::processEvents();
    w->setContentSize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(M.plotwidth, w->Canvas1()->width());
    EXPECT_EQ(M.plotheight, w->Canvas1()->height());
    EXPECT_EQ(w->plotlayout().unit, std::min(M.plotwidth, M.plotheight) / 20);
    // The scroll bar keeps to the right edge, the slider to the bottom.
    EXPECT_EQ(w->ScrollBar1()->geometry().right(), w->Canvas1()->width() - 4);
    EXPECT_EQ(w->ScrollBar1()->height(), w->Canvas1()->height());
    EXPECT_EQ(w->Canvas1()->height() - w->Slider1()->geometry().top(), 768 - 468);
    w->setContentSize(1024, 768);
    QApplication::processEvents();
}

TEST_F(MainWindow, SliderNeverShowsOrActivatesTheVoltammetryDialog)
{
    // The open dialog is raised, not shown again: showing would activate it
    // and take the keys from the slider on every step.
    window()->Slider1()->setValue(5);
    EXPECT_TRUE(requests.isEmpty());
    M.windowcyclicopen = true;
    window()->Slider1()->setValue(6);
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(M.slidervalue, 6);
    window()->Slider1()->setValue(0);
}

TEST_F(MainWindow, WindowSizeFollowsTheDisplayWidth)
{
    struct Case {
        int display;
        QSize size;
    };
    for (const Case& c : { Case { 1920, { 1024, 768 } }, Case { 1424, { 1024, 768 } },
             Case { 1280, { 880, 660 } }, Case { 1366, { 966, 724 } } })
        EXPECT_EQ(mainwindowsize(c.display, QSize(1024, 768)), c.size) << c.display;
    // A display with no room left after the margin still gives a usable window.
    for (int display : { 400, 300, 100, 0, -5 }) {
        const QSize s = mainwindowsize(display, QSize(1024, 768));
        EXPECT_GE(s.width(), 64) << display;
        EXPECT_GE(s.height(), 64) << display;
    }
}

TEST_F(MainWindow, WindowSizeFitsALowDisplay)
{
    // 1366 x 768 gives a 966 x 724 plot; with a panel, the menu bar and the
    // title bar only 680 pixels are left for it: the widest plot whose three
    // quarters fit is 906 x 679 (680 * 4 / 3 = 906, 906 * 3 / 4 = 679.5).
    const struct {
        QSize size;
        int room;
        QSize fitted;
    } cases[] = {
        { { 966, 724 }, 680, { 906, 679 } },
        { { 966, 724 }, 724, { 966, 724 } },
        { { 1024, 768 }, 900, { 1024, 768 } },
        { { 624, 468 }, 400, { 533, 399 } },
        { { 624, 468 }, 20, { 64, 64 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitmainheight(c.size, c.room), c.fitted) << c.room;
}

TEST_F(MainWindow, ShortcutsRunOnlyEnabledCommands)
{
    Window1* w = window();
    w->show();
    ASSERT_TRUE(activate(w));

    QTest::keyClick(w, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(M.plottype, 2);
    EXPECT_EQ(checkeditems(), QStringList { "LogConcKa" });
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(M.plottype, 8);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(M.plottype, 0);

    // Overlay at the start text: disabled, so nothing happens at all.
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(M.seriescount, 1);

    // A dialog's radio changes the plot type without a menu command; the
    // enabling follows before the shortcut is matched.
    M.plottype = 6;
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(M.seriescount, 2);
    M.plottype = 5;
    QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(M.seriescount, 2);
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(M.seriescount, 1);
}

TEST_F(MainWindow, MenuBarHoldsTheSixMenusWithTheirItems)
{
    QMenuBar* bar = Menu();
    EXPECT_EQ(bar, window()->menuBar());
    QStringList titles;
    for (QAction* a : bar->actions())
        titles << a->text();
    EXPECT_EQ(titles,
        (QStringList { "File", "Edit  ", "Plot   ", "Solve   ", "Options   ", "Definitions   " }));

    int nodes = 0, separators = 0, shortcuts = 0;
    QSet<QString> names, keys;
    for (const MenuEntry& e : menutable()) {
        ++nodes;
        names << e.name;
        if (e.kind == MenuEntry::Kind::Separator)
            ++separators;
        if (*e.shortcut) {
            ++shortcuts;
            keys << e.shortcut;
        }
        EXPECT_NE(menuitem(e.name), nullptr) << e.name;
    }
    EXPECT_EQ(nodes, 82);
    EXPECT_EQ(names.size(), 77);
    EXPECT_EQ(separators, 13);
    EXPECT_EQ(shortcuts, 34);
    EXPECT_EQ(keys.size(), 34);

    QStringList edit;
    for (QAction* a : bar->findChild<QMenu*>("EditMenu")->actions())
        if (a->isVisible())
            edit << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(edit, (QStringList { "Copy", "Paste", "-", "Undo" }));

    EXPECT_EQ(menuitem("FileQuit")->text(), "E&xit");
    EXPECT_EQ(menuitem("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(menuitem("SolveAlpha")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(menuitem("LogConcKa")->shortcutContext(), Qt::ApplicationShortcut);
    EXPECT_EQ(menuitem("TitrateDistributionLigand")->text(), "Distribution during titration");
}

TEST_F(MainWindow, ErrorsEscapingAHandlerAreReportedAndTheProgramGoesOn)
{
    // A handler that indexes a table out of its bounds.
    const bool handled = guardedevent([]() -> bool {
        M.ka(7, 1) = 1.0f;
        return true;
    });
    EXPECT_FALSE(handled);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("ka(7, 1)") || boxes[0].contains("ka")) << boxes[0].toStdString();

    // Through the real event delivery: the widget's handler throws.
    class Throwing : public QWidget {
    protected:
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                throw TableIndexError("conc(21) is outside 0..20");
            return QWidget::event(e);
        }
    } widget;
    QEvent e(QEvent::User);
    EXPECT_FALSE(guardedevent([&] { return QApplication::instance()->notify(&widget, &e); }));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].contains("conc(21) is outside 0..20"));
    EXPECT_TRUE(guardedevent([] { return true; }));
    EXPECT_EQ(boxes.size(), 2);
}

TEST_F(MainWindow, FileTypesAreTextBeforePng)
{
    ASSERT_EQ(filetypes().size(), 2u);
    EXPECT_EQ(filetypes()[0].name, "text/plain");
    EXPECT_EQ(filetypes()[0].typecode, "TEXT");
    EXPECT_EQ(filetypes()[1].name, "image/png");
    EXPECT_EQ(filetypes()[1].extension, "png");
}

TEST_F(MainWindow, EditItemsActOnTheFocusedTextFieldOfAnyWindow)
{
    QLineEdit field; // stands for a dialog's entry field
    field.setText("0.1");
    field.show();
    ASSERT_TRUE(activate(&field));
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    field.selectAll();
    menuitem("EditCopy")->trigger();
    field.clear();
    menuitem("EditPaste")->trigger();
    EXPECT_EQ(field.text(), "0.1");
    menuitem("EditUndo")->trigger();
    EXPECT_EQ(field.text(), "");
    // Cut stays hidden, yet it works like the others.
    EXPECT_FALSE(menuitem("EditCut")->isVisible());
}
