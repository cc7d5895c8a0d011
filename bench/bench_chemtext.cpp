// Long formula texts on the plot: a title of 10,000 "a" and of 10,000 "中"
// above a distribution plot, and species names of 10,000 characters in the
// legends of a redox species plot and a Pourbaix diagram, painted into a
// 1024 x 768 picture. The first paint lays each text out ("layout", one run
// each with a text never painted before); the repaints ("repaint") draw it
// again as the canvas does on every paint. One line per case:
//   chemtext case=NAME kind=layout|repaint min_ms=A median_ms=X max_ms=B
// The goal: every repaint under 50 ms. Nothing fails on a time.
// case=NAME runs that case alone; repaints=N sets the number of repaints.

#include "benchstats.h"
#include "gallery_types1to28.h"
#include "gallery_types31to40.h"
#include "plotimage.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int layouts = 5;
int repaints = 11;

QString repeated(const QString& piece, int count)
{
    QString out;
    out.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

struct Case {
    const char* name;
    // Puts the long text, made unique by its first character, into the model.
    std::function<void(const QString&)> setup;
    QString piece;
};

void measure(const Case& c)
{
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> first;
    for (int r = 0; r < layouts; ++r) {
        c.setup(QChar(u'A' + r) + repeated(c.piece, 9999));
        image.fill(Qt::white);
        const double start = bench::threadms();
        paintplot(image);
        first.push_back(bench::threadms() - start);
    }
    std::vector<double> again;
    for (int r = 0; r < repaints; ++r) {
        image.fill(Qt::white);
        const double start = bench::threadms();
        paintplot(image);
        again.push_back(bench::threadms() - start);
    }
    for (const auto& [kind, times] :
        { std::pair { "layout", first }, std::pair { "repaint", again } }) {
        const bench::Spread t = bench::spread(times);
        std::printf("chemtext case=%s kind=%s min_ms=%.2f median_ms=%.2f max_ms=%.2f\n", c.name,
            kind, t.min, t.median, t.max);
        std::fflush(stdout);
    }
}

void title(const QString& text)
{
    resetmodel();
    M.plottype = plottypes::DistributionKa;
    M.seriescount = 1;
    examples::writeseries(1, 1);
    M.plottitle(0) = text;
}

void redoxspecies(const QString& text)
{
    resetmodel();
    M.plottype = plottypes::DistributionE;
    M.seriescount = 1;
    redoxexamples::writeredox(1, 1);
    M.speciesnames(1, 1) = text;
}

void pourbaix(const QString& text)
{
    resetmodel();
    M.plottype = plottypes::Pourbaix;
    M.seriescount = 1;
    redoxexamples::writeredoxseries(1, 1);
    M.speciesnames(1, 1) = text;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    hooks::setMessageHandler([](const QString&) {});
    bench::header("bench_chemtext", bench::pinonecore());
    const Case cases[] = {
        { "title-a10000", title, QStringLiteral("a") },
        { "title-zh10000", title, QString::fromUtf8("中") },
        { "redox-species-a10000", redoxspecies, QStringLiteral("a") },
        { "pourbaix-species-a10000", pourbaix, QStringLiteral("a") },
    };
    QByteArray only;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("case="))
            only = arg.mid(5);
        else if (arg.startsWith("repaints="))
            repaints = std::max(1, arg.mid(9).toInt());
    }
    for (const Case& c : cases)
        if (only.isEmpty() || only == c.name)
            measure(c);
    return 0;
}
