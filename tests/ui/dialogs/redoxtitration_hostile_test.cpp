// Whatever a user types into every field of the redox titration dialog, in
// either role and on either axis, Apply and the plot that follows neither
// throw nor leave a number that is not finite in the series tables. (A hang
// would stop the test at the suite's time-out.)
#include "redoxtitration_fixture.h"

#include <cmath>
#include <random>

namespace {

const char* hostile[] = { "", "0", "-0", "1e308", "-1e308", "1e-320", "abc", "99999", "-1", "1e38",
    "-1e38", "nan", "inf", " ", "1", "2", "5", "0.1", "1.44", "-0.255", "Fe(s)", "MnO4-", ":x",
    "\\y", "Sn+2 Sn+4", "1e-45", "50" };

class RHostile : public RDialogTest { };

TEST_F(RHostile, AnyTextInEveryFieldIsSafe)
{
    std::mt19937 rng(4242);
    for (int type : { 33, 34, 40 }) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::to_string(type) + " round " + std::to_string(round));
            WindowR::closeifopen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            resetmodel();
            M.fieldsready = true;
            M.xinml = int(rng() % 2);
            WindowR* w = openr(type);
            // Start from a working titration half the time, so that the
            // hostile text meets curves that are drawn.
            if (rng() % 2)
                press(QStringLiteral("BevelButtonExample%1").arg(1 + rng() % 3));
            for (QLineEdit* f : w->findChildren<QLineEdit*>())
                if (rng() % 3 == 0)
                    f->setText(QString::fromUtf8(hostile[rng() % std::size(hostile)]));
            choosemenu("PopupMenu1", int(rng() % 2));
            try {
                press("PushButton4");
                QImage img = renderedplot(QSize(800, 600));
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            for (int s = 1; s <= 20; ++s) {
                for (float v :
                    { M.ph(s), M.refvolts(s), M.conc(s), M.titrantconc(s), M.volume0(s) })
                    EXPECT_TRUE(std::isfinite(v)) << s;
                for (int j = 1; j <= 6; ++j)
                    for (int k = 0; k <= 3; ++k)
                        EXPECT_TRUE(std::isfinite(M.rtitnum(k, j, s))) << s << " " << j;
            }
        }
    }
}

} // namespace
