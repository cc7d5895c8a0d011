// Whatever a user types into every field of the master-ion dialog, with the
// corrections on or off, Apply, the Solve scan and the plot neither throw
// nor leave a constant that is not a number in the series tables. (A hang
// would stop the test at the suite's time-out.)
#include "masterion_fixture.h"
#include "ui/controls.h"

#include <QCheckBox>

#include <cmath>
#include <random>

namespace {

class HostileK : public KDialogTest {
protected:
    // Deferred deletes are delivered by hand because the rounds never return to an event loop; a
    // window still waiting for its deletion could otherwise outlive the model's reset and reach
    // into the next round.
    void restart()
    {
        WindowK::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetmodel();
        M.fieldsready = true;
        messages.clear();
    }
};

// 1e308 overflows a float to infinity while 1e38 still fits, 1e-45 is at the very bottom of a
// float's range, and 2147483648 is one past a 32-bit int.
const char* numbers[] = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999", "-99999",
    "1e38", "-1e38", "nan", " ", "7", "-1", "1e-45", "14", "-14", "0.5", "2147483648", "-3" };
const char* names[] = { "", "Cl-", "H+", "Cl-1e30", "X+99999999999", "+", "-", "AgCl4-3", "Na+11",
    "SO4 2-", "Fe+3", "\\x", ":y-", "e-1e-400" };

TEST_F(HostileK, AnyTextInEveryFieldIsSafe)
{
    // The seed is fixed and the generator's sequence is set by the standard, so a failing type and
    // round come back on the next run.
    std::mt19937 rng(2024);
    for (int type : { 21, 22, 25, 26, 27, 28 }) {
        for (int round = 0; round < 12; ++round) {
            restart();
            M.plotstyle(1) = type % 2 == 0 ? 1 : -1;
            WindowK* w = openk(type);
            if (rng() % 2)
                control<QCheckBox>(w, "CheckboxExp")->click();
            // Filled before the loop, since a second component brings more fields into view and
            // the loop skips those not shown.
            if (rng() % 2)
                control<QLineEdit>(w, "EditField6")
                    ->setText(QString::fromUtf8(names[rng() % std::size(names)]));
            for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
                if (!f->isVisibleTo(w))
                    continue;
                const bool name = f == control<QLineEdit>(w, "EditField5")
                    || f == control<QLineEdit>(w, "EditField6")
                    || f->objectName() == QStringLiteral("EditField2");
                f->setText(QString::fromUtf8(
                    name ? names[rng() % std::size(names)] : numbers[rng() % std::size(numbers)]));
            }
            // Clicked last, so that switching the corrections has to work on the texts just filled
            // in.
            if (rng() % 2)
                control<QCheckBox>(w, "Checkboxf")->click();
            try {
                press("PushButton4");
                QImage img = renderedplot(QSize(800, 600));
            } catch (const std::exception& e) {
                ADD_FAILURE() << "type " << type << " round " << round << ": " << e.what();
            }
            // Types 21 and 22 solve nothing, so their status is left unchecked.
            EXPECT_TRUE(M.answerstatus == 1 || M.answerstatus == 2 || type < 25);
            // Infinity passes here; only the activity coefficients below must be finite.
            for (int j = 0; j <= 9; ++j)
                EXPECT_FALSE(std::isnan(M.masternum(1, j, 1)) || std::isnan(M.masternum(0, j, 1))
                    || std::isnan(M.masternum(2, j, 1)) || std::isnan(M.masternum(3, j, 1)))
                    << type << " " << round << " row " << j;
            EXPECT_FALSE(std::isnan(M.otherconc(1)) || std::isnan(M.ionicstrength(1)));
            for (int z = 0; z <= 10; ++z)
                EXPECT_TRUE(std::isfinite(M.gamma(z)));
        }
    }
}

} // namespace
