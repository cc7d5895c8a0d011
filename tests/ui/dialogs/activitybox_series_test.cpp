// The "f" box of every dialog that has one, stepped through overlay series
// with "<" and ">": each series shows its own activity corrections (the box,
// the ionic strength and the fields and captions that go with them), and
// Apply computes with what is shown.
#include "acidbase_fixture.h"

#include "ui/controls.h"
#include "ui/dialogs/fractions/windowbufferkf.h"
#include "ui/dialogs/masterion/windowk.h"
#include "ui/dialogs/metalligand/windowkf.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <vector>

namespace {

// Davies at I = 0.1 mol/L: log gamma1 = -(0.51 sqrt(0.1) / (1 + sqrt(0.1))
// - 0.15 x 0.1) = -0.107529, gamma1 = 0.78068.
constexpr double gamma1 = 0.78068;

void click(QWidget* window, const char* button)
{
    auto* b = control<QAbstractButton>(window, QString::fromLatin1(button));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisibleTo(window)) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

bool shownin(QWidget* window, const char* name)
{
    QWidget* w = control(window, QString::fromLatin1(name));
    return w && w->isVisibleTo(window);
}

} // namespace

class ActivityBoxSeries : public RoadFixture<KaDialogTest> { };

TEST_F(ActivityBoxSeries, EachSeriesShowsAndAppliesItsOwnCorrections)
{
    using Window = std::function<QWidget*()>;
    struct Row {
        const char* item; // the Plot or Solve command
        Window window; // the dialog with the "f" box
        Window navigator; // the dialog with "<" and ">" (null: the same)
        const char* opens; // the navigator's button that opens the window ("" none)
        const char* example; // "" for none
        const char* ionic; // the ionic-strength field
        std::vector<const char*> withf; // shown only with the corrections
        const char* caption; // a caption that names them, or null
        const char* captionoff;
        const char* captionon;
        // What Apply computed for series s with the corrections on or off.
        std::function<void(int s, bool on)> applied;
    };
    const auto coefficients = [](int s, bool on) {
        EXPECT_EQ(M.activity(s), on ? 1 : 0);
        EXPECT_NEAR(M.gamma(1), on ? gamma1 : 1.0, 1e-5);
    };
    const Window k = [] { return static_cast<QWidget*>(WindowK::ifopen()); };
    const Window ka = [] { return static_cast<QWidget*>(WindowKa::ifopen()); };
    const Window kf = [] { return static_cast<QWidget*>(WindowKf::ifopen()); };
    const Window buffer = [] { return static_cast<QWidget*>(WindowBufferKf::ifopen()); };
    const Row rows[] = {
        // Ag+ = K [Cl-]^-1 with K = 10^-9.7 = 1.9953e-10; corrected,
        // K / gamma1 x gamma1^-1 = 1.9953e-10 / 0.60946 = 3.2738e-10.
        { "Distribution", k, nullptr, "", "BevelButtonExample", "Editfield9",
            { "Editfield9", "StaticText39" }, "StaticText40", "Chosen pCl", "Chosen -log[Cl]",
            [](int s, bool on) {
                EXPECT_EQ(M.activity(s), on ? 1 : 0);
                const double K = on ? 3.2738e-10 : 1.9953e-10;
                EXPECT_NEAR(M.masternum(1, 0, s), K, K * 2e-4);
            } },
        { "LogConcKa", ka, nullptr, "", "BevelButtonExample1", "EditField13",
            { "EditField13", "StaticText20", "EditField9", "StaticText11" }, nullptr, nullptr,
            nullptr, coefficients },
        { "LogConcKf", kf, nullptr, "", "", "EditField16",
            { "EditField16", "StaticText19", "Label8", "EditField14", "StaticText17", "EditField15",
                "StaticText18" },
            "StaticText14", "Chosen pL", "Chosen -log[L]", coefficients },
        // The buffer dialog follows the metal-ligand dialog's series.
        { "LogConcKf", buffer, kf, "PushButton5", "", "EditField12",
            { "EditField12", "StaticText25", "EditField10", "StaticText23", "EditField11",
                "StaticText24", "Label8" },
            nullptr, nullptr, nullptr, coefficients },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item + std::string(r.opens));
        choose(QString::fromLatin1(r.item));
        const Window navigator = r.navigator ? r.navigator : r.window;
        ASSERT_NE(navigator(), nullptr);
        if (*r.opens)
            click(navigator(), r.opens);
        QWidget* w = r.window();
        ASSERT_NE(w, nullptr);
        if (*r.example)
            click(w, r.example);
        auto* f = control<QCheckBox>(w, "Checkboxf");
        ASSERT_FALSE(f->isChecked());
        click(w, "PushButton4");

        // Series 2 with the corrections at I = 0.1.
        choose(QStringLiteral("FileOverlay"));
        ASSERT_EQ(M.editseries, 2);
        QTest::mouseClick(f, Qt::LeftButton);
        ASSERT_TRUE(f->isChecked());
        auto* ionic = control<QLineEdit>(w, QString::fromLatin1(r.ionic));
        ionic->selectAll();
        QTest::keyClicks(ionic, QStringLiteral("0.1"));
        click(w, "PushButton4");

        const auto shows = [&](int s, bool on) {
            SCOPED_TRACE(s);
            EXPECT_EQ(f->isChecked(), on);
            for (const char* name : r.withf)
                EXPECT_EQ(shownin(w, name), on) << name;
            if (on) {
                EXPECT_EQ(ionic->text(), "0.1");
            }
            if (r.caption) {
                EXPECT_EQ(control<QLabel>(w, QString::fromLatin1(r.caption))->text(),
                    QString::fromLatin1(on ? r.captionon : r.captionoff));
            }
            click(w, "PushButton4");
            r.applied(s, on);
            EXPECT_EQ(f->isChecked(), on) << "Apply keeps what the series shows";
        };
        click(navigator(), "PushButton2"); // "<"
        ASSERT_EQ(M.editseries, 1);
        shows(1, false);
        click(navigator(), "PushButton3"); // ">"
        ASSERT_EQ(M.editseries, 2);
        shows(2, true);
        click(navigator(), "PushButton2");
        shows(1, false);

        closewindows();
        // The next dialog starts from the start values.
        uncheckmenu();
        resetmodel();
        M.fieldsready = true;
    }
}
