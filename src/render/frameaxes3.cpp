// The y axes that are neither "p" nor "L" axes: the fraction axes of the
// distribution plots with their species or index legends, the potential and
// current axes of the redox, Frost, Pourbaix and voltammetry plots, and the
// rotated titles of the precipitation titrations.

#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/frame.h"
#include "render/framedetail.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/plot.h"
#include "render/surface.h"

#include <QRectF>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace framedetail;

namespace {

// A quarter turn: rotated titles read upwards.
constexpr double upwards = -1.570795;

// The rotated title: centred on the middle of the plot height, its upright
// letters standing between x - ascent and x.
void rotatedTitle(Surface& g, const Plot& p, const QString& text, double x, const QColor& colour)
{
    g.drawRotatedText(text, x, p.yscreen(0.5f), upwards, colour);
}

// Fraction scale of the distribution plots: 1.0 at the top to 0.0 at the
// bottom, ticks on both sides, labels left of the frame.
void fractionScale(Surface& g, const Plot& p)
{
    const int T = tickLength(p);
    g.setColor(frameColor());
    for (int i = 0; i <= 10; ++i) {
        const float f = float(i / 10.0);
        g.drawLine(p.xscreen(0), p.yscreen(f), p.xscreen(0) + T, p.yscreen(f));
        g.drawLine(p.xscreen(1), p.yscreen(f), p.xscreen(1) - T, p.yscreen(f));
        const QString label = numtext::format(1.0 - i / 10.0, QStringLiteral("0.0"));
        g.drawText(
            label, p.xscreen(0) - g.textWidth(label + u' '), p.yscreen(f) + g.textHeight() * 0.25);
    }
}

// pTitrant and pAnalyte side by side; on the titration of one solution (23)
// the analyte's title is blue like its curve when both curves are shown.
void precipitationTitles(
    Surface& g, const Plot& p, const QString& ytitle, const QString& secondtitle)
{
    const double ascent = g.textAscent();
    QColor colour = frameColor();
    if (p.m.plottitrant == 1)
        rotatedTitle(g, p, ytitle, p.xoffset + ascent, colour);
    if (p.m.plottitrant == 1 && p.m.plotanalyte == 1 && p.m.plottype == plottypes::TitrateKs)
        colour = QColor(0, 0, 255);
    if (p.m.plotanalyte == 1)
        rotatedTitle(g, p, secondtitle, p.xoffset + g.textHeight() + ascent, colour);
}

// Number of label intervals of a potential or current axis of range R.
double potentialIntervals(const Plot& p, const QString& ytitle, float R)
{
    switch (plottypes::info(p.m.plottype).drawing) {
    case plottypes::Drawing::Frost:
    case plottypes::Drawing::Pourbaix:
        // Frost and Pourbaix: steps close to half a volt (or half an nE unit),
        // counted in double: twice a range near the single limit is not.
        return std::trunc(2 * double(R));
    case plottypes::Drawing::Voltammetry:
        if (ytitle.startsWith(u'i')) {
            // Current: the range in millionths brought to 6..25 intervals.
            // The product is taken in single precision like the range, so a
            // range of 0.0004 reads as 400 millionths, not 399.99998; a range
            // whose millionths pass the single range is counted in double,
            // and one that is not finite has nothing to count.
            double n = std::trunc(double(float(R) * 1000000.0f));
            if (!std::isfinite(n))
                n = std::trunc(double(R) * 1000000.0);
            if (!std::isfinite(n))
                return 10;
            while (n >= 26)
                n = std::trunc(n / 10);
            if (n <= 5)
                n *= 2;
            return n;
        }
        return 10;
    default:
        return 10;
    }
}

// A label of a y scale at the vertical plot fraction f.
struct ScaleLabel {
    float f;
    QString text;
};

// Sets the size at which every label of a y scale, ending a blank short of
// the frame, starts a gap inside the picture's left edge, and right of the
// title's room where its line meets it: the current size while they fit,
// else as much smaller as they need; a number is never cut. A long label
// ("-127.5" at the largest plot font) lost its minus sign at the edge.
void fitScaleLabels(
    Surface& g, const Plot& p, const std::vector<ScaleLabel>& labels, const QRectF& titled)
{
    const double gap = std::max(2.0, 3.0 * double(p.scale));
    const auto fit = [&] {
        const double shift = g.textHeight() * 0.25;
        for (const ScaleLabel& l : labels) {
            const double y = p.yscreen(l.f) + shift - g.textAscent();
            const bool beside
                = !titled.isEmpty() && y < titled.bottom() && y + g.textHeight() > titled.top();
            const double from = (beside ? titled.right() : double(p.xoffset)) + gap;
            if (p.xscreen(0) - g.textWidth(l.text + u' ') < from)
                return false;
        }
        return true;
    };
    for (double size = g.textSize(); size > 1 && !fit(); --size)
        g.setTextSize(size - 1);
}

void potentialAxis(Surface& g, const Plot& p, const QString& ytitle, float lowery, float uppery,
    const QString& secondtitle)
{
    const float R = uppery - lowery;
    const double th = g.textHeight();

    // The room the title takes beside the labels: the rotated title's line,
    // from the picture's edge, over the middle of the plot's height, or the
    // title written across (" nE°" beside the Frost diagram's "2.5").
    QRectF titled;
    if (p.m.plottype == plottypes::CyclicVoltammetry && ytitle.startsWith(u'i')) {
        // The current is in µA: F A w in mA with concentrations in mol/L,
        // times the simulation's factor 1000.
        const QString title = p.m.iupac == 0 ? QStringLiteral("Reduction Current, µA")
                                             : QStringLiteral("Oxidation Current, µA");
        rotatedTitle(g, p, title, p.xoffset + g.textAscent(), frameColor());
        const double w = g.textWidth(title);
        titled = QRectF(p.xoffset, p.yscreen(0.5f) - w / 2, th, w);
    } else {
        titled = sideTitle(g, p, ytitle, p.yscreen(0.45f) + th * 0.25);
    }

    // Labels upper y - i R / n to the nearest thousandth, the upper limit at
    // the top. A range too small for one interval is labelled at its two
    // ends; a zero or non-finite range leaves nothing to place.
    if (std::isfinite(R) && std::isfinite(uppery) && R != 0) {
        double n = potentialIntervals(p, ytitle, R);
        if (n == 0 || !std::isfinite(n))
            n = 1;
        const double step = boundedStep(n, 1);
        std::vector<ScaleLabel> labels;
        for (int k = 0; k * step <= n; ++k) {
            const double i = k * step;
            const double value = std::round((double(uppery) - i * double(R) / n) * 1000) / 1000;
            labels.push_back({ float(i / n), numtext::str(value) });
        }
        const double size = g.textSize();
        fitScaleLabels(g, p, labels, titled);
        // Drawn smaller, their blank before the frame is narrower than half
        // the x label centred on the corner below: the bottom one is raised
        // clear of that label's line.
        const bool smaller = g.textSize() < size;
        const double shift = g.textHeight() * 0.25;
        const int T = tickLength(p);
        for (const ScaleLabel& l : labels) {
            g.drawLine(p.xscreen(0), p.yscreen(l.f), p.xscreen(0) + T, p.yscreen(l.f));
            if (p.m.plottype != plottypes::TitrateDistributionVolts)
                g.drawLine(p.xscreen(1), p.yscreen(l.f), p.xscreen(1) - T, p.yscreen(l.f));
            double y = p.yscreen(l.f) + shift;
            if (smaller && l.f == 1.0f)
                y = cornerBaseline(g, p, y);
            g.drawText(l.text, p.xscreen(0) - g.textWidth(l.text + u' '), y);
        }
        if (g.textSize() != size)
            g.setTextSize(size);
    }

    if (p.margin < 4)
        return;

    if (p.m.seriescount == 1) {
        // Half-way between the right-hand scale's 0.5 and 0.4, whose labels
        // leave too little room beside them.
        g.setTextSize(reducedSize(p, 2));
        drawchem(g, secondtitle, p.plotwidth - g.textWidth(secondtitle + u' '),
            p.yscreen(0.55f) + g.textHeight() * 0.25);
        g.setTextSize(std::max(1, p.fontsize));
    }

    // Species legend, one column of at most 20 names right-aligned to the
    // surface: r counts the rows of the series before, s the names skipped
    // (empty, or beyond the twentieth row), so m - s + r is the number of
    // names drawn so far.
    int rows; // highest species row read per series
    if (p.m.plottype == plottypes::Frost)
        rows = 8;
    else if (p.m.plottype == plottypes::Pourbaix)
        rows = speciesRows(p, 1);
    else
        rows = int(p.m.speciesnames.upper(0));
    const double rowHeight = g.textHeight();
    std::vector<KeyRow> key;
    int r = 0;
    int s = 0;
    for (int k = 1; k <= seriesIndex(p.m.seriescount); ++k) {
        for (int m = 0; m <= rows; ++m) {
            const QString& name = p.m.speciesnames(m, k);
            if (name.isEmpty() || m - s + r >= 20) {
                ++s;
                continue;
            }
            // Colours past the sixteenth wrap round the palette. A Pourbaix
            // region takes the colour of its row, so a name after a row
            // without one keeps that colour too.
            key.push_back(
                { name, p.colour(p.m.plottype == plottypes::Pourbaix ? m : std::abs(m - s)),
                    p.yscreen(0) + rowHeight * 1.5 * (m - s + r + 0.5) });
        }
        r += rows + 1;
    }
    // Right of the frame (a Pourbaix diagram's regions reach it), and of a
    // right-hand scale's labels.
    const bool scale = p.m.plottype != plottypes::Frost && p.m.plottype != plottypes::Pourbaix;
    double left = p.xscreen(1) + std::max(2.0, 3.0 * double(p.scale));
    if (scale)
        left += g.textWidth(QStringLiteral(" 0.0"));
    drawKey(g, p, key, left, Align::Right);

    g.setColor(frameColor());
    if (scale)
        rightFractionScale(g, p);
}

// Master-ion and redox distributions: species of every series at the right
// of the plot area, one empty row between series.
void speciesFractionAxis(Surface& g, const Plot& p, const QString& ytitle)
{
    rotatedTitle(g, p, ytitle, p.xoffset + g.textAscent(), frameColor());
    const double th = g.textHeight();
    std::vector<KeyRow> rows;
    int r = 0;
    for (int k = 1; k <= seriesIndex(p.m.seriescount); ++k) {
        const int n = speciesRows(p, k);
        for (int l = 0; l <= n; ++l)
            rows.push_back({ u' ' + p.m.speciesnames(l, k), p.colour(l),
                p.yscreen(0) + th * (1.5 * (l + r) + 1) });
        r += n + 2;
    }
    drawKey(g, p, rows, p.xscreen(1), Align::Left);
    fractionScale(g, p);
}

// Acid-base and metal-ligand distributions: the index legend alpha0..alphaN
// (delta0..deltaN) in place of a title, centred on the middle of the plot.
void indexFractionAxis(Surface& g, const Plot& p, const QString& ytitle)
{
    const int s = seriesIndex(p.m.seriescount);
    const int n = speciesRows(p, s);
    const double th = g.textHeight();
    for (int i = 0; i <= n; ++i) {
        g.setColor(p.colour(i));
        drawchem(g, u' ' + ytitle + QString::number(i), p.xoffset,
            p.yscreen(0.5f) + th * (2 * i + 0.25 - n));
    }
    if (p.m.sidefactor(s) > 1) {
        // The buffer or second-ligand complex, with B as its index.
        const int i = n + 1;
        const double y = p.yscreen(0.5f) + th * (2 * i + 0.25 - n);
        g.setColor(frameColor());
        drawchem(g, u' ' + ytitle, p.xoffset, y);
        drawchem(g, QStringLiteral("B"), p.xoffset + g.textWidth(u' ' + ytitle), y + th * 0.25);
    }
    fractionScale(g, p);
}

} // namespace

void axes3(Surface& g, const Plot& p, const QString& xtitle, const QString& ytitle, float lowerx,
    float upperx, float lowery, float uppery, const QString& secondtitle)
{
    trace(QStringLiteral("Module1.axes3, ")
        + traceArguments(xtitle, ytitle, lowerx, upperx, lowery, uppery, secondtitle));

    const plottypes::PlotType& type = plottypes::info(p.m.plottype);
    switch (type.drawing) {
    case plottypes::Drawing::PrecipitationTitration:
        precipitationTitles(g, p, ytitle, secondtitle);
        break;
    case plottypes::Drawing::RedoxTitration:
    case plottypes::Drawing::Frost:
    case plottypes::Drawing::Voltammetry:
    case plottypes::Drawing::Pourbaix:
        potentialAxis(g, p, ytitle, lowery, uppery, secondtitle);
        break;
    default:
        switch (type.family) {
        case plottypes::Family::MasterIon:
        case plottypes::Family::Redox:
            speciesFractionAxis(g, p, ytitle);
            break;
        case plottypes::Family::AcidBase:
        case plottypes::Family::MetalLigand:
            indexFractionAxis(g, p, ytitle);
            break;
        default:
            break;
        }
        break;
    }
    g.setColor(frameColor());
}
