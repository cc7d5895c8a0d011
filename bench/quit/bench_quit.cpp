// Quitting: from the moment the user quits (File > Exit after the program
// has started and painted its plot) to the end of the process, as the
// parent sees it. One line:
//   quit runs=N min_ms=A median_ms=X max_ms=B
// Elapsed times: tearing down the windows, the sound and the libraries is
// what a user waits for before the program is gone. Nothing fails on a time.

#include "../benchstats.h"
#include "../freshprocess.h"

#include "ui/common/shell.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int runs = 15;

// The program's own application object: once the plot has painted and the
// beep has sounded once (so that the sound is loaded, as after any warning),
// it quits as File > Exit does and says when.
class QuitApp : public App {
public:
    using App::App;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool canvaspaint
            = event->type() == QEvent::Paint && receiver->objectName() == QLatin1String("Canvas1");
        const bool handled = App::notify(receiver, event);
        if (canvaspaint && !m_done) {
            m_done = true;
            shell::playbeep();
            QTimer::singleShot(200, this, [] {
                std::printf("%lld\n", bench::monotonicns());
                std::fflush(stdout);
                quitapplication();
            });
        }
        return handled;
    }

private:
    bool m_done = false;
};

// As the program runs (runapplication), until it quits and its process ends.
int child(int argc, char** argv)
{
    QuitApp app(argc, argv);
    bench::startprogram(app);
    return finishapplication(App::exec());
}

// One fresh process: the time from its quit to the end of the process, in
// ms; negative when it never quit.
double once(const char* self)
{
    const auto run = bench::runchild(self);
    return run ? double(run->ended - run->stamp) / 1e6 : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strcmp(argv[1], "child") == 0)
        return child(argc, argv);

    std::printf("# bench_quit: elapsed time from File > Exit to the end of the process\n");
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const double ms = once("/proc/self/exe");
        if (ms >= 0)
            times.push_back(ms);
    }
    if (times.empty()) {
        std::printf("quit runs=0 (never quit)\n");
        return 1;
    }
    const bench::Spread t = bench::spread(times);
    std::printf("quit runs=%d min_ms=%.1f median_ms=%.1f max_ms=%.1f\n", int(times.size()), t.min,
        t.median, t.max);
    return 0;
}
