// Whatever a user types into every visible field of the redox species
// dialog, Apply, the plot of each of its types and the dialog's own picture
// neither throw nor leave a value that is not a number in the series
// tables. (A hang would stop the test at the suite's time-out.)
#include "redox_species_fixture.h"
#include "ui/controls.h"

#include <cmath>
#include <random>

namespace {

class EHostile : public EDialogTest {
protected:
    void restart()
    {
        WindowE::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetmodel();
        M.fieldsready = true;
    }
};

const char* hostile[] = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999", "-99999",
    "1e38", "-1e38", "nan", " ", "7", "-1", "1e-45", "14", "-14", "0.5", "2147483648", "(s)",
    "Fe(s)", "+-+-", "\\", ":", "3" };

} // namespace

TEST_F(EHostile, AnyTextInEveryFieldIsSafe)
{
    std::mt19937 rng(4242);
    for (int type : { 31, 32, 35, 37, 38 }) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::to_string(type) + " round " + std::to_string(round));
            restart();
            M.plotstyle(1) = type == 38 ? 1 : -1;
            WindowE* w = openE(type);
            // Half the rounds start from a worked example and spoil some of it.
            if (round % 2)
                example(1 + int(rng() % 5));
            for (QLineEdit* f : w->findChildren<QLineEdit*>())
                if (f->isVisibleTo(w) && rng() % 3 != 0)
                    f->setText(QString::fromUtf8(hostile[rng() % std::size(hostile)]));
            if (type == 35)
                control<QRadioButton>(w, "RadioButton2", rng() % 9)->click();
            try {
                press("PushButton4");
                QImage plot = renderedplot(QSize(800, 600));
                QImage dialog = w->grab().toImage();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            EXPECT_TRUE(std::isfinite(M.ph(1)) && std::isfinite(M.conc(1)));
            for (int q = 0; q <= 5; ++q)
                for (int j = 1; j <= 7; ++j)
                    EXPECT_TRUE(std::isfinite(M.redoxnum(q, j, 1))) << q << " " << j;
            EXPECT_GE(M.elementspecies(1), 0);
            EXPECT_LE(M.elementspecies(1), M.nsteps(1));
        }
    }
}
