// The first paint of a fresh process: from the start of the program (fork
// and exec of a new process) to the end of the main window's first paint of
// its plot, the way the program starts (start values, the main window, the
// introduction window). One line:
//   firstpaint runs=N min_ms=A median_ms=X max_ms=B
// These are elapsed times, not processor times: loading the libraries and
// fonts is what a user waits for, and other work on the machine adds to
// them. The process and its children stay on one core. Nothing fails on a
// time.

#include "../benchstats.h"
#include "../freshprocess.h"

#include <QEvent>
#include <QMetaObject>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int runs = 15;

// As the program starts (runapplication), until the end of the first paint
// of the plot canvas.
int child(int argc, char** argv)
{
    bench::AfterFirstPaint app(argc, argv, [](App& self) {
        bench::printstamp();
        QMetaObject::invokeMethod(
            &self, [] { App::exit(0); }, Qt::QueuedConnection);
    });
    bench::startprogram(app);
    return App::exec();
}

// One fresh process: the time from just before its fork to its first paint,
// in ms; negative when it painted nothing.
double once(const char* self)
{
    const auto run = bench::runchild(self);
    return run ? double(run->stamp - run->forked) / 1e6 : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strcmp(argv[1], "child") == 0)
        return child(argc, argv);

    const int cpu = bench::pinonecore(); // the children inherit the core
    if (cpu >= 0)
        std::printf("# bench_firstpaint: pinned to core %d; elapsed time from fork to the end of "
                    "the first paint\n",
            cpu);
    else
        std::printf("# bench_firstpaint: not pinned; elapsed time from fork to the end of the "
                    "first paint\n");
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const double ms = once("/proc/self/exe");
        if (ms >= 0)
            times.push_back(ms);
    }
    if (times.empty()) {
        std::printf("firstpaint runs=0 (no paint)\n");
        return 1;
    }
    const bench::Spread t = bench::spread(times);
    std::printf("firstpaint runs=%d min_ms=%.1f median_ms=%.1f max_ms=%.1f\n", int(times.size()),
        t.min, t.median, t.max);
    return 0;
}
