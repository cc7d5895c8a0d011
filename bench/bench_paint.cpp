// Paint time of every plot type of 1-40 in a 1024 x 768 picture, with one
// and with twenty overlaid series of the worked examples, at the default
// resolution (1) and at the highest (4), and on a HiDPI screen (device pixel
// ratio 2, a 2048 x 1536 picture of the same plot) at the default
// resolution. One line per case:
//   paint type=NN series=S resolution=R [dpr=2] min_ms=A median_ms=X max_ms=B strokes=N
// and for the voltammogram's three views (0 i(V), 1 V(t), 2 C(x))
//   paint type=36 view=V series=S resolution=R ...
// strokes counts the line segments the plot hands to the surface (after the
// renderers merge their chords): a 20-series case that draws no more strokes
// than its 1-series case is not twenty curves, and its line says so.
// The goal, 20 series: 4 ms at the default resolution, 8 ms at the highest,
// 16 ms at device pixel ratio 2. Nothing fails on a time.
//
// Arguments narrow the cases (for profiling): type=NN view=V resolution=R
// series=S dpr=D runs=N; raster=1 times the strokes alone (see rasteronly);
// savescale=S paints each case as a saved PNG of saving scale S draws it
// (a picture S times the size, pens and fonts too; device pixel ratio 1
// only; the lines then end in " savescale=S"), where curves are drawn with
// round ends; save=DIR writes each case's last picture there as a PNG.

#include "benchstats.h"
#include "gallery_type36.h"
#include "gallery_types1to28.h"
#include "gallery_types31to40.h"
#include "plotimage.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/renderers.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int warmups = 3;
int runs = 31;

// Where the last picture of each case goes, when asked for (save=DIR).
std::string savedir;

// The view of plot type 36: 0 i(V), 1 V(t), 2 C(x).
int cyclicview = 0;

// The saving scale the cases are painted at (savescale=S), 1 as on screen.
int savescale = 1;

// The master-ion types draw every series from the same example: each
// further series moves its species a tenth of a pX unit to the right
// (K_i times 10^(a_i d), a_i the exponent of X) and a twentieth of a log
// unit up, so that the twenty curves are twenty different ones in the
// distribution (where a factor common to every row cancels) as in the log
// concentrations.
void varymasterion(int count)
{
    for (int s = 2; s <= count; ++s) {
        const double d = 0.1 * (s - 1);
        for (int j = 0; j <= 9; ++j)
            M.masternum(1, j, s) *= float(std::pow(10.0, d * (double(M.masternum(2, j, s)) + 0.5)));
    }
}

void writemodel(int type, int series, int resolution)
{
    // A fresh model each time: the stacked types rewrite their series.
    resetmodel();
    M.plottype = type;
    M.resolution = resolution;
    const plottypes::PlotType& info = plottypes::info(type);
    if (type == plottypes::CyclicVoltammetry) {
        // The four vanadium examples in turn. The simulation runs once per
        // series and input; repaints after the first draw only.
        cyclicexamples::writecyclicoverlay(series);
        M.cvplot = cyclicview;
        M.slidervalue = 200;
    } else if (info.family == plottypes::Family::Redox) {
        // The heaviest worked example of each redox type: nitrogen's eight
        // species, vanadium's three titration steps, iron's Pourbaix diagram.
        M.xinml = 1;
        const int example = type == plottypes::Pourbaix ? 2
            : info.serving == door::Window::R           ? 3
                                                        : 4;
        redoxexamples::writeredoxoverlay(series, example);
    } else {
        examples::writeoverlay(series);
        if (info.family == plottypes::Family::MasterIon)
            varymasterion(series);
    }
}

int strokes(int type, int series, int resolution)
{
    writemodel(type, series, resolution);
    RecordingSurface g;
    drawplot(g, PlotInput { M, 1024, 768, 1.0f });
    return int(g.ofKind(RecordingSurface::Kind::Line).size());
}

bench::Spread paint(int type, int series, int resolution, int dpr)
{
    QImage image(
        1024 * dpr * savescale, 768 * dpr * savescale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    std::vector<double> times;
    for (int r = 0; r < warmups + runs; ++r) {
        writemodel(type, series, resolution);
        const double start = bench::threadms();
        paintplot(image, float(savescale));
        const double stop = bench::threadms();
        if (r >= warmups)
            times.push_back(stop - start);
    }
    if (!savedir.empty()) {
        char name[96];
        std::snprintf(name, sizeof name, "/paint-type%02d-view%d-series%d-res%d-dpr%d.png", type,
            type == plottypes::CyclicVoltammetry ? cyclicview : 0, series, resolution, dpr);
        image.save(QString::fromStdString(savedir + name));
    }
    return bench::spread(times);
}

// The strokes alone: every line of the 20-series plot replayed through the
// painter surface onto a cleared picture, without the renderers' own work.
// Printed only when asked for (raster=1):
//   raster type=NN series=20 [dpr=2] lines=N min_ms=A median_ms=X max_ms=B
void rasteronly(int type, int dpr)
{
    writemodel(type, 20, 1);
    RecordingSurface recorded;
    drawplot(recorded, PlotInput { M, 1024, 768, 1.0f });
    const std::vector<RecordingSurface::Op> lines = recorded.ofKind(RecordingSurface::Kind::Line);
    QImage image(1024 * dpr, 768 * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    std::vector<double> times;
    for (int r = 0; r < warmups + runs; ++r) {
        image.fill(Qt::white);
        const double start = bench::threadms();
        {
            QPainter painter(&image);
            PainterSurface g(painter);
            for (const RecordingSurface::Op& op : lines) {
                // As a renderer does: the colour and pen set once per curve.
                if (op.color != g.color())
                    g.setColor(op.color);
                if (op.pen != g.penSize())
                    g.setPenSize(op.pen);
                g.drawLine(op.x1, op.y1, op.x2, op.y2);
            }
        }
        const double stop = bench::threadms();
        if (r >= warmups)
            times.push_back(stop - start);
    }
    const bench::Spread t = bench::spread(times);
    std::printf("raster type=%02d series=20%s lines=%d min_ms=%.2f median_ms=%.2f max_ms=%.2f\n",
        type, dpr != 1 ? " dpr=2" : "", int(lines.size()), t.min, t.median, t.max);
    std::fflush(stdout);
}

std::map<std::string, int> filters;

bool wanted(const char* key, int value)
{
    const auto f = filters.find(key);
    return f == filters.end() || f->second == value;
}

void line(int type, int series, int resolution, int dpr, int onestroke)
{
    if (!wanted("type", type) || !wanted("series", series) || !wanted("resolution", resolution)
        || !wanted("dpr", dpr) || (savescale != 1 && dpr != 1))
        return;
    const bench::Spread t = paint(type, series, resolution, dpr);
    const int n = strokes(type, series, resolution);
    char view[16] = "";
    if (type == plottypes::CyclicVoltammetry)
        std::snprintf(view, sizeof view, " view=%d", cyclicview);
    char ratio[32] = "";
    if (dpr != 1)
        std::snprintf(ratio, sizeof ratio, " dpr=%d", dpr);
    if (savescale != 1)
        std::snprintf(ratio, sizeof ratio, " savescale=%d", savescale);
    std::printf("paint type=%02d%s series=%d resolution=%d%s min_ms=%.2f median_ms=%.2f "
                "max_ms=%.2f strokes=%d%s\n",
        type, view, series, resolution, ratio, t.min, t.median, t.max, n,
        series > 1 && onestroke >= 0 && n <= onestroke ? " (not more curves than one series)" : "");
    std::fflush(stdout);
}

void cases(int type)
{
    const int one = strokes(type, 1, 1);
    for (int resolution : { 1, 4 })
        for (int series : { 1, 20 })
            line(type, series, resolution, 1, one);
    line(type, 20, 1, 2, one);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    hooks::setMessageHandler([](const QString&) {});
    for (int i = 1; i < argc; ++i) {
        const char* eq = std::strchr(argv[i], '=');
        if (eq && std::strncmp(argv[i], "save=", 5) == 0)
            savedir = eq + 1;
        else if (eq)
            filters[std::string(argv[i], std::size_t(eq - argv[i]))] = std::atoi(eq + 1);
    }
    if (filters.count("runs"))
        runs = std::max(1, filters["runs"]);
    if (filters.count("savescale"))
        savescale = std::clamp(filters["savescale"], 1, 5);
    bench::header("bench_paint", bench::pinonecore());

    // Every plot a user can choose; the voltammogram after them, view by view.
    std::vector<int> types;
    for (int type : plottypes::plots())
        if (type != plottypes::CyclicVoltammetry)
            types.push_back(type);
    if (filters.count("raster")) {
        for (int type : types)
            for (int dpr : { 1, 2 })
                if (wanted("type", type) && wanted("dpr", dpr))
                    rasteronly(type, dpr);
        return 0;
    }
    for (int type : types)
        if (wanted("type", type))
            cases(type);
    if (wanted("type", plottypes::CyclicVoltammetry))
        for (int view : { 0, 1, 2 }) {
            if (!wanted("view", view))
                continue;
            cyclicview = view;
            cases(plottypes::CyclicVoltammetry);
        }
    return 0;
}
