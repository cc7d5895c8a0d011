// Time and peak memory of the two file outputs at the default saving scale
// (4): the iron Pourbaix diagram of a 1024 x 768 main window drawn into the
// PNG picture or the PDF document and written to a file, as savepng and
// savepdf do after their save dialog. One line per format:
//   export format=png|pdf savescale=S median_ms=X peak_mb=Y
// median_ms is the processor time of the thread (drawing, encoding and
// writing), so that builds beside the benchmark do not count; peak_mb is the
// largest resident memory during one export above what the process held
// before it.

#include "gallery_types31to40.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "render/output.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int runs = 7;

double threadms()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), 0 when missing.
double statuskb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble();
    return 0.0;
}

// Resets the peak resident size to the current one (Linux 4.0 and later).
void resetpeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Figures {
    double ms;
    double mb;
};

Figures measure(bool pdf, const QString& folder)
{
    std::vector<double> times;
    double peak = 0.0;
    for (int r = 0; r < runs; ++r) {
        resetmodel();
        hooks::setCanvasSize([](int& w, int& h) {
            w = 1024;
            h = 768;
        });
        M.plottype = 39;
        redoxexamples::writepourbaix(1, 2);
        const QString path
            = QDir(folder).filePath(pdf ? QStringLiteral("plot.pdf") : QStringLiteral("plot.png"));
        resetpeak();
        const double before = statuskb("VmRSS");
        const double start = threadms();
        QString error;
        bool ok;
        if (pdf)
            ok = output::writeDocument(
                output::renderDocument(QDateTime::currentDateTime()), path, &error);
        else
            ok = output::writePicture(
                output::renderPicture(QDateTime::currentDateTime()), path, &error);
        const double stop = threadms();
        if (!ok)
            std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
        times.push_back(stop - start);
        peak = std::max(peak, (statuskb("VmHWM") - before) / 1024.0);
    }
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], peak };
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    hooks::setMessageHandler([](const QString&) {});
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    resetmodel();
    const int savescale = M.savescale; // the start value
    for (bool pdf : { false, true }) {
        const Figures f = measure(pdf, folder.path());
        std::printf("export format=%s savescale=%d median_ms=%.1f peak_mb=%.1f\n",
            pdf ? "pdf" : "png", savescale, f.ms, f.mb);
    }
    return 0;
}
