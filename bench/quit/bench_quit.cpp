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

// As the program runs (runapplication): once the plot has painted and the
// beep has sounded once (so that the sound is loaded, as after any warning),
// it quits as File > Exit does and says when; then until its process ends.
int child(int argc, char** argv)
{
    bench::AfterFirstPaint app(argc, argv, [](App& self) {
        shell::playbeep();
        QTimer::singleShot(200, &self, [] {
            bench::printstamp();
            quitapplication();
        });
    });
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
