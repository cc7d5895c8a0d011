// Time and peak memory of the two file outputs: the iron Pourbaix diagram of
// a 1024 x 768 main window drawn into the PNG picture or the PDF document and
// written to a file, as savepng and savepdf do after their save dialog, at
// the default saving scale (4) and the highest (5). One line per format and
// scale:
//   export format=png|pdf savescale=S min_ms=A median_ms=X max_ms=B peak_mb=Y size_kb=Z
// Each format and scale runs in a fresh process of its own, so that its
// peak_mb (the largest resident memory of its first export above what the
// process held before it) owes nothing to an earlier export. The times are
// processor time of the thread: drawing, encoding and writing.
//
// Then the PNG encoder's compression levels on the picture of the highest
// scale (encoding and writing only), to show why the level the outputs use
// was chosen:
//   encode format=png savescale=5 level=L median_ms=X size_kb=Z

#include "benchstats.h"
#include "gallery_types31to40.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int runs = 7;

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

void setupmodel(int savescale)
{
    resetmodel();
    M.plottype = plottypes::Pourbaix;
    M.savescale = savescale;
    redoxexamples::writepourbaix(1, 2);
}

bool exportonce(bool pdf, const QString& path)
{
    QString error;
    const PlotInput in = output::savedInput(M, 1024, 768);
    const bool ok = pdf ? output::writeDocument(
                        output::renderDocument(in, QDateTime::currentDateTime()), path, &error)
                        : output::writePicture(
                            output::renderPicture(in, QDateTime::currentDateTime()), path, &error);
    if (!ok)
        std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
    return ok;
}

// In a fresh process: one format at one scale.
int child(bool pdf, int savescale, const QString& folder)
{
    const QString path
        = QDir(folder).filePath(pdf ? QStringLiteral("plot.pdf") : QStringLiteral("plot.png"));
    std::vector<double> times;
    double peak = 0.0;
    for (int r = 0; r < runs; ++r) {
        setupmodel(savescale);
        const double before = statuskb("VmRSS");
        const double start = bench::threadms();
        exportonce(pdf, path);
        const double stop = bench::threadms();
        if (r == 0)
            peak = (statuskb("VmHWM") - before) / 1024.0;
        times.push_back(stop - start);
    }
    const bench::Spread t = bench::spread(times);
    std::printf("export format=%s savescale=%d min_ms=%.1f median_ms=%.1f max_ms=%.1f peak_mb=%.1f "
                "size_kb=%.0f\n",
        pdf ? "pdf" : "png", savescale, t.min, t.median, t.max, peak,
        double(QFileInfo(path).size()) / 1024.0);
    return 0;
}

// The encoder alone at each compression level, on the highest scale's picture.
void levels()
{
    setupmodel(5);
    const QImage picture
        = output::renderPicture(output::savedInput(M, 1024, 768), QDateTime::currentDateTime());
    for (int level : { 1, 2, 3, 4, 6, 9 }) {
        std::vector<double> times;
        qint64 size = 0;
        for (int r = 0; r < 3; ++r) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            writer.setQuality(output::pngQuality(level));
            const double start = bench::threadms();
            writer.write(picture);
            times.push_back(bench::threadms() - start);
            size = buffer.size();
        }
        std::printf("encode format=png savescale=5 level=%d%s median_ms=%.1f size_kb=%.0f\n", level,
            level == output::pngLevel ? " (used)" : "", bench::spread(times).median,
            double(size) / 1024.0);
        std::fflush(stdout);
    }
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
    // bench_export child png|pdf SCALE
    if (argc == 4 && std::strcmp(argv[1], "child") == 0) {
        bench::pinonecore();
        return child(std::strcmp(argv[2], "pdf") == 0, std::atoi(argv[3]), folder.path());
    }

    const int cpu = bench::pinonecore();
    bench::header("bench_export", cpu);
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    for (const char* format : { "png", "pdf" })
        for (int scale : { 4, 5 }) {
            // The child runs on the same core (VEMRA_BENCH_CPU).
            const std::string pin = cpu < 0 ? "" : "VEMRA_BENCH_CPU=" + std::to_string(cpu) + " ";
            const std::string command = pin + "'" + self.toStdString() + "' child " + format + " "
                + std::to_string(scale);
            if (FILE* pipe = popen(command.c_str(), "r")) {
                char line[512];
                while (std::fgets(line, sizeof line, pipe))
                    std::fputs(line, stdout);
                pclose(pipe);
            }
            std::fflush(stdout);
        }
    levels();
    return 0;
}
