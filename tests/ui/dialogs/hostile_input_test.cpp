/*
 * Random stress rounds over plot types 1 to 19. Each round restarts the fixture, opens the dialog
 * for one type, fills its fields from a shared list of awkward texts, presses PushButton4 and
 * renders the plot. The model's series entries are then checked for NaN. One generator runs
 * through a whole test, so a round's texts depend on the draws before it.
 */
#include "metalligand_fixture.h"

#include <cmath>
#include <random>

// Whatever a user types into every visible field of the acid-base and
// metal-ligand dialogs, Apply and the plot that follows neither throw nor
// leave a value that is not a number in the series tables. (A hang would
// stop the test at the suite's time-out.)

namespace {

class HostileKf : public KfDialogTest { };
class HostileKa : public KaDialogTest {
protected:
    void restart()
    {
        WindowKa::closeifopen();
        // Runs deletions still queued by deleteLater now, before the model is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetmodel();
        M.fieldsready = true;
    }
};

// Picked around numeric limits: 1e308 fits a double but overflows a float, 1e-45 rounds to the
// smallest float subnormal, and 2147483648 is one past the largest 32-bit int.
const char* hostile[]
    = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999", "-99999", "1e38", "-1e38",
          "nan", " ", "7", "-1", "1e-45", "14", "-14", "0.5", "2147483648", "-2147483649", "3" };

void fillall(QWidget* dlg, std::mt19937& rng)
{
    for (QLineEdit* f : dlg->findChildren<QLineEdit*>()) {
        // Fields hidden for the current plot type keep their contents and use up no random draw.
        if (!f->isVisibleTo(dlg))
            continue;
        f->setText(QString::fromUtf8(hostile[rng() % std::size(hostile)]));
    }
}

TEST_F(HostileKa, AnyTextInEveryFieldIsSafe)
{
    // The fixed seed repeats the same sequence on each run, so a reported type and round can be
    // reproduced.
    std::mt19937 rng(12345);
    for (int type : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }) {
        for (int round = 0; round < 25; ++round) {
            restart();
            openfor(type);
            fillall(WindowKa::ifopen(), rng);
            if (rng() % 2)
                named<QAbstractButton>("CheckboxLogK")->click();
            if (rng() % 3 == 0)
                named<QAbstractButton>("Checkboxf")->click();
            try {
                press("PushButton4");
                QImage img = renderedplot(QSize(800, 600));
            } catch (const std::exception& e) {
                // Records the failure without leaving the test, so the NaN check and later rounds
                // still run.
                ADD_FAILURE() << "type " << type << " round " << round << ": " << e.what();
            }
            // Infinity passes this check; only NaN fails.
            for (int s = 0; s <= 20; ++s)
                EXPECT_FALSE(std::isnan(M.conc(s)) || std::isnan(M.titrantconc(s))
                    || std::isnan(M.kw(s)) || std::isnan(M.hchosen(s))
                    || std::isnan(M.ionicstrength(s)))
                    << type << " " << round;
        }
    }
}

TEST_F(HostileKf, AnyTextInEveryFieldIsSafe)
{
    std::mt19937 rng(777);
    for (int type : { 11, 12, 13, 14, 15, 16, 17, 18, 19 }) {
        for (int round = 0; round < 25; ++round) {
            restart();
            openkf(type);
            fillall(WindowKf::ifopen(), rng);
            // The acid-base dialog may be open as well, and its fields then feed the same plot.
            if (WindowKa::ifopen())
                fillall(WindowKa::ifopen(), rng);
            try {
                press("PushButton4");
                QImage img = renderedplot(QSize(800, 600));
            } catch (const std::exception& e) {
                ADD_FAILURE() << "type " << type << " round " << round << ": " << e.what();
            }
            for (int s = 0; s <= 20; ++s)
                EXPECT_FALSE(std::isnan(M.metalconc(s)) || std::isnan(M.ligandconc(s))
                    || std::isnan(M.sidefactor(s)) || std::isnan(M.alphan(s))
                    || std::isnan(M.lchosen(s)))
                    << type << " " << round;
        }
    }
}

} // namespace
