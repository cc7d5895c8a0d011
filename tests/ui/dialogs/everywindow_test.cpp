// The checks every dialog window passes alike, each one test over the
// windows of the window table that it applies to: the controls stand as the
// window's table says, any text in any field is safe, a paint only paints,
// the menu opens the dialog beside the main window, Tab visits the fields in
// order, activation shows the Enter hint, and the accessor opens one window.
// What only one dialog does stays in that dialog's own tests.
#include "acidbase_fixture.h"

#include "../activate.h"
#include "ui/controls.h"
#include "ui/dialogs/acidbase/windowka.h"
#include "ui/dialogs/fractions/windowalpha.h"
#include "ui/dialogs/fractions/windowbufferkf.h"
#include "ui/dialogs/masterion/windowk.h"
#include "ui/dialogs/metalligand/windowkf.h"
#include "ui/dialogs/options/windowtitle.h"
#include "ui/dialogs/pourbaix/windowp.h"
#include "ui/dialogs/redox/windowe.h"
#include "ui/dialogs/redoxtitration/windowr.h"
#include "ui/dialogs/solubility/windowfraction.h"
#include "ui/dialogs/solubility/windowks.h"

#include "core/plottypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <vector>

namespace door {
// Failure messages name the window.
[[maybe_unused]] static void PrintTo(Window window, std::ostream* os)
{
    *os << windowinfo(window).classname;
}
} // namespace door

namespace {

using door::Window;

class EveryWindow : public RoadFixture<KaDialogTest>, public testing::WithParamInterface<Window> {
public:
    using RoadFixture<KaDialogTest>::choose;
    using KaDialogTest::named;
    using KaDialogTest::press;
    using KaDialogTest::shownnow;
    using KaDialogTest::type;

    QWidget* dialog() const override { return DialogWindow::openwindow(GetParam()); }

    // What a Plot or Solve command does before it shows the dialog.
    DialogWindow* openfor(int plottype)
    {
        M.plottype = plottype;
        M.answerstatus = 0;
        M.seriescount = 1;
        M.editseries = 1;
        dialogs::act(GetParam(), dialogs::Action::Show);
        return DialogWindow::openwindow(GetParam());
    }

    // Every dialog closed and gone, a fresh model.
    void restart()
    {
        closewindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetmodel();
        M.fieldsready = true;
        messages.clear();
    }

    // The plot types the window serves, from the plot-type table.
    std::vector<int> servedtypes() const
    {
        std::vector<int> types;
        for (int t : plottypes::plots())
            if (plottypes::info(t).serving == GetParam())
                types.push_back(t);
        return types;
    }
};

// The rows of the window table that a check's cases name, in table order.
template <class Case> std::vector<Window> windowswith(const std::vector<Case>& cases)
{
    std::vector<Window> windows;
    for (const door::WindowInfo& row : door::windowtable())
        for (const Case& c : cases)
            if (c.window == row.window)
                windows.push_back(row.window);
    return windows;
}

template <class Case> const Case& caseof(const std::vector<Case>& cases, Window window)
{
    for (const Case& c : cases)
        if (c.window == window)
            return c;
    return cases.front();
}

std::string windowname(const testing::TestParamInfo<Window>& info)
{
    return door::windowinfo(info.param).classname;
}

// ---------------------------------------------------------------- controls

// A window built but not opened, with the table it is built from and the
// counts the window's controls give: rows of the table, distinct names (a
// set counts once) and rows shown; -1 where a count is not fixed. Where the
// opening lays nothing out anew, the controls stand where the table says in
// the window opened for a type too (0: not checked).
struct TableCase {
    Window window;
    std::function<std::unique_ptr<DialogWindow>()> build;
    std::span<const ControlSpec> (*table)();
    int rows;
    int names;
    int shown;
    int openedtype = plottypes::None;
};

template <class W> std::unique_ptr<DialogWindow> built()
{
    return std::make_unique<W>();
}

const std::vector<TableCase> tablecases = {
    // the 54 named controls and the pH warning
    { Window::Ka, built<WindowKa>, WindowKa::controltable, -1, 54 + 1, 20 },
    // 52 controls, two of them sets
    { Window::Kf, built<WindowKf>, WindowKf::controltable, -1, 51, 22 },
    // 53 controls and the warning; the table, four captions, three marks and
    // buttons, five fields shown
    { Window::Alpha, built<WindowAlpha>, WindowAlpha::controltable, 53 + 1, 27 + 1, 29 },
    // 38 controls and the pH warning
    { Window::BufferKf, built<WindowBufferKf>, WindowBufferKf::controltable, -1, 38 + 1, 23 },
    // 34 single controls and six sets
    { Window::K, built<WindowK>, WindowK::controltable, 86, 40, -1 },
    // 27 controls and the warning
    { Window::Ks, built<WindowKs>, WindowKs::controltable, -1, 27 + 1, -1 },
    { Window::Fraction, built<WindowFraction>, WindowFraction::controltable, 19, -1, -1 },
    { Window::E, built<WindowE>, WindowE::controltable, 128, -1, 128 - 23 },
    { Window::R, built<WindowR>, WindowR::controltable, 93, 66, -1, plottypes::TitrateE },
    // 102 controls, the separator line drawn apart
    { Window::P, built<WindowP>, WindowP::controltable, 102 - 1, -1, -1, plottypes::Pourbaix },
};

using ControlsFollowTheTable = EveryWindow;

TEST_P(ControlsFollowTheTable, EveryRowIsBuiltWhereItSaysAsItSays)
{
    const TableCase& c = caseof(tablecases, GetParam());
    // Built, not opened: the creation states.
    const std::unique_ptr<DialogWindow> w = c.build();
    std::set<QString> names;
    int rows = 0;
    int shown = 0;
    for (const ControlSpec& row : c.table()) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(Controls::key(name, row.index).toStdString());
        QWidget* control = findcontrol(w.get(), name, row.index);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QRect(control->mapTo(w.get(), QPoint(0, 0)), control->size()),
            QRect(row.left, row.top, row.width, row.height));
        EXPECT_EQ(!control->isHidden(), row.visible);
        const bool field = qobject_cast<QLineEdit*>(control) != nullptr;
        EXPECT_EQ(control->focusPolicy() != Qt::NoFocus, field)
            << "only text fields take the focus";
        names.insert(name);
        ++rows;
        shown += row.visible;
    }
    if (c.rows >= 0) {
        EXPECT_EQ(rows, c.rows);
    }
    if (c.names >= 0) {
        EXPECT_EQ(int(names.size()), c.names);
    }
    if (c.shown >= 0) {
        EXPECT_EQ(shown, c.shown);
    }
    EXPECT_FALSE(door::isopen(GetParam())) << "building alone opens nothing";

    if (c.openedtype == plottypes::None)
        return;
    DialogWindow* opened = openfor(c.openedtype);
    ASSERT_NE(opened, nullptr);
    for (const ControlSpec& row : c.table()) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE("opened: " + Controls::key(name, row.index).toStdString());
        QWidget* control = findcontrol(opened, name, row.index);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), QRect(row.left, row.top, row.width, row.height));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, ControlsFollowTheTable, testing::ValuesIn(windowswith(tablecases)), windowname);

// ---------------------------------------------------------------- hostile text

// Whatever a user types into the fields of a dialog, in each plot type it
// serves, Apply and the plot that follows (and the dialog's own picture)
// neither throw nor leave a value that is not a number in the series
// tables. (A hang would stop the test at the suite's time-out.) Each
// dialog's case draws from its own seed, in its own order.
struct HostileCase {
    Window window;
    unsigned seed;
    int rounds;
    bool fresh; // every round from a fresh model and a new window; else one window throughout
    std::function<void(EveryWindow&, int type, std::mt19937&)> before; // before the opening
    std::function<void(EveryWindow&, DialogWindow*, int type, int round, std::mt19937&)> fill;
    std::function<void(DialogWindow*)> draw; // the dialog's own picture, after the plot
    std::function<void(int type, int round)> modelok;
};

const char* const acidbasetexts[]
    = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999", "-99999", "1e38", "-1e38",
          "nan", " ", "7", "-1", "1e-45", "14", "-14", "0.5", "2147483648", "-2147483649", "3" };
const char* const masternumbers[]
    = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999", "-99999", "1e38", "-1e38",
          "nan", " ", "7", "-1", "1e-45", "14", "-14", "0.5", "2147483648", "-3" };
const char* const masternames[] = { "", "Cl-", "H+", "Cl-1e30", "X+99999999999", "+", "-",
    "AgCl4-3", "Na+11", "SO4 2-", "Fe+3", "\\x", ":y-", "e-1e-400" };
const char* const redoxtexts[] = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999",
    "-99999", "1e38", "-1e38", "nan", " ", "7", "-1", "1e-45", "14", "-14", "0.5", "2147483648",
    "(s)", "Fe(s)", "+-+-", "\\", ":", "3" };
const char* const titrationtexts[] = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999",
    "-1", "1e38", "-1e38", "nan", "inf", " ", "1", "2", "5", "0.1", "1.44", "-0.255", "Fe(s)",
    "MnO4-", ":x", "\\y", "Sn+2 Sn+4", "1e-45", "50" };
const char* const pourbaixtexts[]
    = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999", "-99999", "1e38", "-1e38",
          "nan", " ", "7", "-1", "1e-45", "0.5", "-0.5", "2147483648", "H+", "S-2" };

template <std::size_t N> QString pick(const char* const (&texts)[N], std::mt19937& rng)
{
    return QString::fromUtf8(texts[rng() % N]);
}

// Every visible text field of the window a text of the pool.
template <std::size_t N>
void fillvisible(QWidget* w, const char* const (&texts)[N], std::mt19937& rng)
{
    for (QLineEdit* f : w->findChildren<QLineEdit*>())
        if (f->isVisibleTo(w))
            f->setText(pick(texts, rng));
}

const std::vector<HostileCase> hostilecases = {
    { Window::Ka, 12345, 25, true, {},
        [](EveryWindow& t, DialogWindow* w, int, int, std::mt19937& rng) {
            fillvisible(w, acidbasetexts, rng);
            if (rng() % 2)
                t.named<QAbstractButton>("CheckboxLogK")->click();
            if (rng() % 3 == 0)
                t.named<QAbstractButton>("Checkboxf")->click();
        },
        {},
        [](int type, int round) {
            for (int s = 0; s <= 20; ++s)
                EXPECT_FALSE(std::isnan(M.conc(s)) || std::isnan(M.titrantconc(s))
                    || std::isnan(M.kw(s)) || std::isnan(M.hchosen(s))
                    || std::isnan(M.ionicstrength(s)))
                    << type << " " << round;
        } },
    { Window::Kf, 777, 25, true, {},
        [](EveryWindow&, DialogWindow* w, int, int, std::mt19937& rng) {
            fillvisible(w, acidbasetexts, rng);
            // The ligand's acid, when the type shows its dialog beside.
            if (WindowKa::ifopen())
                fillvisible(WindowKa::ifopen(), acidbasetexts, rng);
        },
        {},
        [](int type, int round) {
            for (int s = 0; s <= 20; ++s)
                EXPECT_FALSE(std::isnan(M.metalconc(s)) || std::isnan(M.ligandconc(s))
                    || std::isnan(M.sidefactor(s)) || std::isnan(M.alphan(s))
                    || std::isnan(M.lchosen(s)))
                    << type << " " << round;
        } },
    { Window::K, 2024, 12, true,
        [](EveryWindow&, int type, std::mt19937&) { M.plotstyle(1) = type % 2 == 0 ? 1 : -1; },
        [](EveryWindow&, DialogWindow* w, int, int, std::mt19937& rng) {
            if (rng() % 2)
                control<QCheckBox>(w, "CheckboxExp")->click();
            if (rng() % 2)
                control<QLineEdit>(w, "EditField6")->setText(pick(masternames, rng));
            // Names where the dialog takes names: the species and the two
            // components; numbers everywhere else.
            for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
                if (!f->isVisibleTo(w))
                    continue;
                const bool name = f == control<QLineEdit>(w, "EditField5")
                    || f == control<QLineEdit>(w, "EditField6")
                    || f->objectName() == QStringLiteral("EditField2");
                f->setText(name ? pick(masternames, rng) : pick(masternumbers, rng));
            }
            if (rng() % 2)
                control<QCheckBox>(w, "Checkboxf")->click();
        },
        {},
        [](int type, int round) {
            EXPECT_TRUE(M.answerstatus == 1 || M.answerstatus == 2
                || type < plottypes::SolveMasterDistribution);
            for (int j = 0; j <= 9; ++j)
                EXPECT_FALSE(std::isnan(M.masternum(1, j, 1)) || std::isnan(M.masternum(0, j, 1))
                    || std::isnan(M.masternum(2, j, 1)) || std::isnan(M.masternum(3, j, 1)))
                    << type << " " << round << " row " << j;
            EXPECT_FALSE(std::isnan(M.otherconc(1)) || std::isnan(M.ionicstrength(1)));
            for (int z = 0; z <= 10; ++z)
                EXPECT_TRUE(std::isfinite(M.gamma(z)));
        } },
    { Window::E, 4242, 20, true,
        [](EveryWindow&, int type, std::mt19937&) {
            M.plotstyle(1) = type == plottypes::SolveRedoxLogConc ? 1 : -1;
        },
        [](EveryWindow& t, DialogWindow* w, int type, int round, std::mt19937& rng) {
            // Half the rounds start from a worked example and spoil some of
            // it: the example with caption number 1..5.
            static const char* const examples[5] = { "BevelButtonExample1", "BevelButtonExample3",
                "BevelButtonExample2", "BevelButtonExample4", "BevelButtonExample5" };
            if (round % 2)
                t.press(QString::fromLatin1(examples[rng() % 5]));
            for (QLineEdit* f : w->findChildren<QLineEdit*>())
                if (f->isVisibleTo(w) && rng() % 3 != 0)
                    f->setText(pick(redoxtexts, rng));
            if (type == plottypes::Frost)
                control<QRadioButton>(w, "RadioButton2", rng() % 9)->click();
        },
        [](DialogWindow* w) { QImage dialog = w->grab().toImage(); },
        [](int, int) {
            EXPECT_TRUE(std::isfinite(M.ph(1)) && std::isfinite(M.conc(1)));
            for (int q = 0; q <= 5; ++q)
                for (int j = 1; j <= 7; ++j)
                    EXPECT_TRUE(std::isfinite(M.redoxnum(q, j, 1))) << q << " " << j;
            EXPECT_GE(M.elementspecies(1), 0);
            EXPECT_LE(M.elementspecies(1), M.nsteps(1));
        } },
    { Window::R, 4242, 20, true,
        [](EveryWindow&, int, std::mt19937& rng) { M.xinml = int(rng() % 2); },
        [](EveryWindow& t, DialogWindow* w, int, int, std::mt19937& rng) {
            // Start from a working titration half the time, so that the
            // hostile text meets curves that are drawn.
            if (rng() % 2)
                t.press(QStringLiteral("BevelButtonExample%1").arg(1 + rng() % 3));
            for (QLineEdit* f : w->findChildren<QLineEdit*>())
                if (rng() % 3 == 0)
                    f->setText(pick(titrationtexts, rng));
            // Either role in the flask.
            t.named<QComboBox>("PopupMenu1")->setCurrentIndex(int(rng() % 2));
        },
        {},
        [](int, int) {
            for (int s = 1; s <= 20; ++s) {
                for (float v :
                    { M.ph(s), M.refvolts(s), M.conc(s), M.titrantconc(s), M.volume0(s) })
                    EXPECT_TRUE(std::isfinite(v)) << s;
                for (int j = 1; j <= 6; ++j)
                    for (int k = 0; k <= 3; ++k)
                        EXPECT_TRUE(std::isfinite(M.rtitnum(k, j, s))) << s << " " << j;
            }
        } },
    // One window through forty rounds of text, each on what the last left.
    { Window::P, 39, 40, false, {},
        [](EveryWindow&, DialogWindow* w, int, int, std::mt19937& rng) {
            for (QLineEdit* f : w->findChildren<QLineEdit*>())
                f->setText(pick(pourbaixtexts, rng));
        },
        [](DialogWindow* w) {
            RecordingSurface g;
            w->drawlabels(g);
        },
        [](int, int round) {
            for (int f = 0; f <= 3; ++f)
                for (int j = 1; j <= 7; ++j)
                    ASSERT_TRUE(std::isfinite(M.pourbaixnum(f, j, 1))) << f << " " << j;
            ASSERT_TRUE(std::isfinite(M.pourbaixemax) && std::isfinite(M.pourbaixemin)) << round;
        } },
};

using AnyTextInEveryField = EveryWindow;

TEST_P(AnyTextInEveryField, IsSafe)
{
    const HostileCase& c = caseof(hostilecases, GetParam());
    std::mt19937 rng(c.seed);
    for (int type : servedtypes()) {
        DialogWindow* w = nullptr;
        for (int round = 0; round < c.rounds; ++round) {
            SCOPED_TRACE(std::to_string(type) + " round " + std::to_string(round));
            if (c.fresh || !w) {
                restart();
                if (c.before)
                    c.before(*this, type, rng);
                w = openfor(type);
                ASSERT_NE(w, nullptr);
            }
            c.fill(*this, w, type, round, rng);
            try {
                press(QStringLiteral("PushButton4"));
                QImage plot = renderedplot(QSize(800, 600));
                if (c.draw)
                    c.draw(w);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            c.modelok(type, round);
        }
    }
    setgeometry();
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, AnyTextInEveryField, testing::ValuesIn(windowswith(hostilecases)), windowname);

// ---------------------------------------------------------------- paint

// A paint only paints: with the model moved on and nothing asking the
// window to refresh, painting it (several times) changes no control, not
// the window's title, not the fields guard and not the model.
struct PaintCase {
    Window window;
    std::function<DialogWindow*(EveryWindow&)> open;
    std::function<void()> modelmoves;
    std::function<void()> modelkept;
};

// What a user sees of every named control: shown, its text, checked, enabled.
QStringList stateof(const QWidget* w)
{
    QStringList states { w->windowTitle() };
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty())
            continue;
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(c))
            text = label->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(c))
            text = button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QString());
        else if (auto* field = qobject_cast<const QLineEdit*>(c))
            text = field->text();
        else if (auto* group = qobject_cast<const QGroupBox*>(c))
            text = group->title();
        states << Controls::key(c->objectName(),
                      c->property("index").isValid() ? c->property("index").toInt() : -1)
                + (c->isVisibleTo(w) ? QStringLiteral(" shown ") : QStringLiteral(" hidden "))
                + (c->isEnabled() ? QString() : QStringLiteral("dimmed ")) + text;
    }
    return states;
}

const std::vector<PaintCase> paintcases = {
    { Window::Ka, [](EveryWindow& t) { return t.openfor(plottypes::LogConcKa); },
        // The model asks for the series navigation now.
        [] {
            M.overlaymode = 1;
            M.seriescount = 3;
        },
        {} },
    { Window::Kf, [](EveryWindow& t) { return t.openfor(plottypes::LogConcKf); },
        // The navigation, and the chosen value in concentration, not pL.
        [] {
            M.overlaymode = 1;
            M.seriescount = 3;
            M.plentry(1) = 0;
        },
        {} },
    { Window::Alpha,
        [](EveryWindow&) -> DialogWindow* {
            // A metal-ligand series: two steps K1 = 1e4, K2 = 1e3.
            M.plottype = plottypes::SolveDeltaDistribution;
            M.seriescount = 1;
            M.editseries = 1;
            M.nsteps(1) = 2;
            M.kf(1, 1) = 1e4;
            M.kf(2, 1) = 1e3;
            M.metalconc(1) = 0.01f;
            M.answer = QStringLiteral("3.5");
            WindowAlpha* w = WindowAlpha::instance();
            w->setWindowTitle(QStringLiteral("as it was"));
            return w;
        },
        // An acid-base table of one step now, its species renamed.
        [] {
            M.plottype = plottypes::SolveAlphaDistribution;
            M.nsteps(1) = 1;
            M.acidspecies(0, 1) = QStringLiteral("kept");
        },
        [] {
            EXPECT_EQ(M.acidspecies(0, 1), "kept");
            EXPECT_EQ(control<QLabel>(WindowAlpha::ifopen(), "StaticText3")->text(), "Chosen pL");
        } },
    { Window::Title,
        [](EveryWindow& t) -> DialogWindow* {
            t.choose(QStringLiteral("LogConcKa"));
            t.choose(QStringLiteral("OptionTitle"));
            // Typed, not applied.
            t.type(QStringLiteral("EditField1"), QStringLiteral("typing"));
            return WindowTitle::ifopen();
        },
        // A new note in the acid-base dialog's slot.
        [] { M.datanote(0) = QStringLiteral("CH3COOH"); }, {} },
};

using PaintOnlyPaints = EveryWindow;

TEST_P(PaintOnlyPaints, WithTheModelMovedOn)
{
    const PaintCase& c = caseof(paintcases, GetParam());
    DialogWindow* w = c.open(*this);
    ASSERT_NE(w, nullptr);
    const QStringList before = stateof(w);
    c.modelmoves();
    for (bool guard : { false, true }) {
        SCOPED_TRACE(guard ? "fields ready" : "fields being filled");
        M.fieldsready = guard;
        QImage image(w->size(), QImage::Format_ARGB32);
        for (int i = 0; i < 3; ++i) {
            image.fill(Qt::white);
            w->render(&image);
        }
        EXPECT_EQ(M.fieldsready, guard) << "a paint never touches the guard";
        EXPECT_EQ(stateof(w), before);
        if (c.modelkept)
            c.modelkept();
    }
    M.fieldsready = true;
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, PaintOnlyPaints, testing::ValuesIn(windowswith(paintcases)), windowname);

// ---------------------------------------------------------------- the menu

// The menu item of a plot the dialog serves opens it beside the main window
// (against its right edge, tops level); chosen again it clears the plot type
// and closes the dialog.
struct MenuCase {
    Window window;
    const char* item;
    int code;
    int width;
};

const std::vector<MenuCase> menucases = {
    { Window::Ka, "LogConcKa", plottypes::LogConcKa, 370 },
    { Window::Kf, "LogConcKf", plottypes::LogConcKf, 370 },
    { Window::P, "Pourbaix", plottypes::Pourbaix, 750 },
};

using MenuOpensTheDialog = EveryWindow;

TEST_P(MenuOpensTheDialog, BesideTheMainWindow)
{
    const MenuCase& c = caseof(menucases, GetParam());
    choose(QString::fromLatin1(c.item));
    DialogWindow* w = DialogWindow::openwindow(GetParam());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(M.plottype, c.code);
    EXPECT_TRUE(door::isopen(GetParam()));
    const QRect r = main->geometry();
    EXPECT_EQ(w->geometry().left(),
        fittedplace(w, { besidemainleft(r.x(), r.width(), firstdisplaywidth(), c.width), r.y() })
            .x());
    EXPECT_EQ(w->geometry().top(), r.y());
    // No other dialog comes with it (the acid of a ligand opens only by Calc).
    for (const door::WindowInfo& row : door::windowtable()) {
        if (row.window != GetParam()) {
            EXPECT_FALSE(door::isopen(row.window)) << row.classname;
        }
    }

    choose(QString::fromLatin1(c.item));
    EXPECT_EQ(M.plottype, plottypes::None);
    EXPECT_FALSE(door::isopen(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, MenuOpensTheDialog, testing::ValuesIn(windowswith(menucases)), windowname);

// ---------------------------------------------------------------- Tab

// Tab walks the shown text fields in the order a user fills them.
struct TabCase {
    Window window;
    int type;
    std::function<void()> before;
    QStringList order; // from the first field round to where Tab goes next
};

const std::vector<TabCase> tabcases = {
    // The titration shows EditField1, EditField8 and the charges.
    { Window::Ka, plottypes::TitrateAcid, {},
        { "EditField1", "EditField8", "EditField2", "EditField2", "EditField2", "EditField2",
            "EditField2", "EditField2", "EditFieldKw", "EditField9", "EditField10" } },
    // The corrections show the charge and ionic-strength fields.
    { Window::Kf, plottypes::TitrateKf, [] { M.activity(1) = 1; },
        { "EditField1", "EditField8", "EditField2", "EditField2", "EditField2", "EditField2",
            "EditField2", "EditField2", "EditField9", "EditField10", "EditField14", "EditField15",
            "EditField16", "EditField1" } },
};

using TabVisitsTheTextFields = EveryWindow;

TEST_P(TabVisitsTheTextFields, InOrder)
{
    const TabCase& c = caseof(tabcases, GetParam());
    if (c.before)
        c.before();
    DialogWindow* w = openfor(c.type);
    ASSERT_NE(w, nullptr);
    QWidget* at = control<QLineEdit>(w, c.order.front());
    QStringList seen { at->objectName() };
    for (int i = 1; i < c.order.size(); ++i) {
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisibleTo(w))
            at = at->nextInFocusChain();
        seen << at->objectName();
    }
    EXPECT_EQ(seen, c.order);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, TabVisitsTheTextFields, testing::ValuesIn(windowswith(tabcases)), windowname);

// ---------------------------------------------------------------- activation

// "Press Enter to apply" shows while the dialog is the active window and
// goes when another window is activated, every time.
struct ActivationCase {
    Window window;
    int type;
};

const std::vector<ActivationCase> activationcases = {
    { Window::Kf, plottypes::DistributionKf },
    { Window::K, plottypes::DistributionMaster },
};

using ActivationShowsTheEnterHint = EveryWindow;

TEST_P(ActivationShowsTheEnterHint, AndDeactivationHidesIt)
{
    DialogWindow* w = openfor(caseof(activationcases, GetParam()).type);
    ASSERT_NE(w, nullptr);
    QWidget other;
    other.show();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(activate(w));
        EXPECT_TRUE(shownnow("LabelEnter"));
        ASSERT_TRUE(activate(&other));
        ASSERT_FALSE(w->isActiveWindow());
        EXPECT_FALSE(shownnow("LabelEnter"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ActivationShowsTheEnterHint,
    testing::ValuesIn(windowswith(activationcases)), windowname);

// ---------------------------------------------------------------- the accessor

// Asking for the window opens one, a fixed-size tool window with a close
// button only; asking again gives the same one; Escape presses no button,
// Close closes it, and closing a closed window creates none.
struct AccessorCase {
    Window window;
    int type;
    const char* title;
    QSize size;
};

const std::vector<AccessorCase> accessorcases = {
    { Window::Ka, plottypes::LogConcKa, "Acid Dissociation Constants", QSize(370, 510) },
    { Window::Kf, plottypes::LogConcKf, "Metal Ligand Formation Constants", QSize(370, 530) },
};

using AccessorOpensOneWindow = EveryWindow;

TEST_P(AccessorOpensOneWindow, AndClosingClosesIt)
{
    const AccessorCase& c = caseof(accessorcases, GetParam());
    EXPECT_EQ(DialogWindow::openwindow(GetParam()), nullptr);
    DialogWindow* w = openfor(c.type);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(door::isopen(GetParam()));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), c.title);
    EXPECT_EQ(w->size(), c.size);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "not resizable";
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::Tool));
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    dialogs::act(GetParam(), dialogs::Action::Show);
    EXPECT_EQ(DialogWindow::openwindow(GetParam()), w) << "asking again returns the same window";

    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(door::isopen(GetParam())) << "Escape presses no button";
    press("PushButton1");
    EXPECT_FALSE(door::isopen(GetParam()));
    EXPECT_EQ(DialogWindow::openwindow(GetParam()), nullptr);
    dialogs::act(GetParam(), dialogs::Action::Close); // closing a closed dialog creates nothing
    EXPECT_EQ(DialogWindow::openwindow(GetParam()), nullptr);
    EXPECT_FALSE(door::isopen(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, AccessorOpensOneWindow, testing::ValuesIn(windowswith(accessorcases)), windowname);

} // namespace
