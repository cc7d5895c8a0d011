// Paint time of every plot type of 1-40 in a 1024 x 768 picture, with one
// and with twenty overlaid series of the worked examples, at the default
// resolution (1) and at the highest (4). One line per case:
//   paint type=NN series=S resolution=R median_ms=X
// and for the voltammogram's three views (0 i(V), 1 V(t), 2 C(x))
//   paint type=36 view=V series=S resolution=R median_ms=X
// The goal: 8 ms at the default resolution with 20 series, 16 ms (one frame
// at 60 Hz) at the highest. Nothing fails on a time.
//
// The time is the processor time of the painting thread, so that builds
// running beside the benchmark on a shared machine do not count; on an idle
// machine it is the elapsed time.

#include "gallery_type36.h"
#include "gallery_types1to28.h"
#include "gallery_types31to40.h"
#include "plotimage.h"

#include "core/hooks.h"
#include "core/module1.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int warmups = 2;
constexpr int runs = 15;

// The view of plot type 36: 0 i(V), 1 V(t), 2 C(x).
int cyclicview = 0;

double threadms()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double medianms(int type, int series, int resolution)
{
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int r = 0; r < warmups + runs; ++r) {
        // A fresh model each time: the stacked types rewrite their series.
        resetmodel();
        M.plottype = type;
        M.resolution = resolution;
        if (type == 36) {
            // The four vanadium examples in turn. The simulation runs once
            // per series and input; repaints after the first draw only.
            cyclicexamples::writecyclicoverlay(series);
            M.cvplot = cyclicview;
            M.slidervalue = 200;
        } else if (type >= 31) {
            // The heaviest worked example of each redox type: nitrogen's
            // eight species, vanadium's three titration steps, iron's
            // Pourbaix diagram.
            M.xinml = 1;
            const int example = type == 39 ? 2 : (type >= 33 && type <= 34) || type == 40 ? 3 : 4;
            redoxexamples::writeredoxoverlay(series, example);
        } else {
            examples::writeoverlay(series);
        }
        const double start = threadms();
        paintplot(image);
        const double stop = threadms();
        if (r >= warmups)
            times.push_back(stop - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    hooks::setMessageHandler([](const QString&) {});

    const int types[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22,
        23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 37, 38, 39, 40 };
    for (int type : types)
        for (int resolution : { 1, 4 })
            for (int series : { 1, 20 })
                std::printf("paint type=%02d series=%d resolution=%d median_ms=%.2f\n", type,
                    series, resolution, medianms(type, series, resolution));
    for (int view : { 0, 1, 2 })
        for (int resolution : { 1, 4 })
            for (int series : { 1, 20 }) {
                cyclicview = view;
                std::printf("paint type=36 view=%d series=%d resolution=%d median_ms=%.2f\n", view,
                    series, resolution, medianms(36, series, resolution));
            }
    return 0;
}
