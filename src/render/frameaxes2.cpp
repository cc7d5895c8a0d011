// The y axes of the titration plots ("p" style: 0 at the bottom, the upper
// limit at the top) and of the log-concentration plots ("L" style: 0 at the
// top, negative powers of ten downwards), their legends, the plot title and
// the answer mark of the Solve types.

#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/framedetail.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/plot.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace framedetail;

namespace {

// Title slot of plottitle by plot family; -1 for types without a title.
int titleSlot(int plottype)
{
    return plottypes::info(plottype).titleslot;
}

// Left tick, optional right tick and the label right-aligned against the
// frame, at the vertical plot fraction f.
void yTick(Surface& g, const Plot& p, float f, bool right, const QString& label)
{
    const int T = tickLength(p);
    g.drawLine(p.xscreen(0), p.yscreen(f), p.xscreen(0) + T, p.yscreen(f));
    if (right)
        g.drawLine(p.xscreen(1), p.yscreen(f), p.xscreen(1) - T, p.yscreen(f));
    g.drawText(
        label, p.xscreen(0) - g.textWidth(label + u' '), p.yscreen(f) + g.textHeight() * 0.25);
}

// pH, pM, pTitrant: labels upper y at the top down to 0 at the bottom, every
// 1, 5 or 10 units. An upper limit of 0 or below, or not finite, leaves no
// scale to place.
void pScale(Surface& g, const Plot& p, float uppery)
{
    if (!(uppery > 0) || !std::isfinite(uppery))
        return;
    double s = 1;
    if (uppery > 30)
        s = 5;
    if (uppery > 60)
        s = 10;
    s = boundedStep(uppery, s);
    for (int i = 0; i * s <= uppery; ++i) {
        const float v = float(i * s);
        yTick(g, p, v / uppery, p.margin == 3, numtext::str(uppery - v));
    }
}

// Species fractions beside a titration: legend rows second title + index,
// centred on the middle of the plot, then the 0.0-1.0 scale on the right.
void fractionLegend(Surface& g, const Plot& p, const QString& secondtitle)
{
    const int s = seriesIndex(p.m.seriescount);
    const int n = speciesRows(p, s);
    const double th = g.textHeight();
    for (int i = 0; i <= n; ++i) {
        g.setColor(p.colour(i));
        const QString text = secondtitle + QString::number(i);
        drawchem(g, text, p.plotwidth - g.textWidth(text + u' '),
            p.yscreen(0.5f) + th * (2 * i + 0.25 - n));
    }
    g.setColor(frameColor());
    if (p.m.sidefactor(s) > 1) {
        // The buffer or second-ligand complex, with B as its index.
        const int i = n + 1;
        drawchem(g, secondtitle, p.plotwidth - g.textWidth(secondtitle + QStringLiteral("B  ")),
            p.yscreen(0.5f) + th * (2 * i + 0.25 - n));
        drawchem(g, QStringLiteral("B"), p.plotwidth - g.textWidth(QStringLiteral("B  ")),
            p.yscreen(0.5f) + th * (2 * i + 0.5 - n));
    }
    rightFractionScale(g, p);
}

void pStyle(Surface& g, const Plot& p, const QString& xtitle, const QString& ytitle, float lowerx,
    float upperx, float lowery, float uppery, const QString& secondtitle)
{
    if (plottypes::family(p.m.plottype) == plottypes::Family::MasterIon
        && plottypes::kind(p.m.plottype) == plottypes::Kind::Titration) {
        axes3(g, p, xtitle, ytitle, lowerx, upperx, lowery, uppery, secondtitle);
    } else {
        QString title = ytitle;
        for (int s = 1; s <= seriesIndex(p.m.seriescount); ++s)
            if (p.m.activity(s) == 1 && title == QStringLiteral("pH"))
                title = p.m.minus + QStringLiteral("log[H+]");
        if (title != ytitle) {
            // The longer title at a smaller size, as small as it must be to
            // fit between the picture's edge and the frame with a gap on
            // both sides (it stands between two rows of the scale's labels).
            const double gap = std::max(2.0, 3.0 * double(p.scale));
            const double room = p.xscreen(0) - p.xoffset - 2 * gap;
            g.setTextSize(reducedSize(p, 2));
            for (double size = g.textSize(); size > 1 && chemwidth(g, title) > room; --size)
                g.setTextSize(size - 1);
            drawchem(g, title, p.xoffset + gap, p.yscreen(0.5f) + 1.25 * g.textHeight());
            g.setTextSize(std::max(1, p.fontsize));
        } else {
            drawchem(g, u' ' + title, p.xoffset, p.yscreen(0.5f) + 1.25 * g.textHeight());
        }
    }

    pScale(g, p, uppery);

    if (p.margin >= 4)
        fractionLegend(g, p, secondtitle);
}

// Log C: 0 at the top down to -(upper y) at the bottom, ticks on both sides.
void lStyle(Surface& g, const Plot& p, const QString& ytitle, float uppery)
{
    g.drawText(u' ' + ytitle, p.xoffset, p.yscreen(0.5f) + g.textHeight() * 0.25);

    if (uppery > 0 && std::isfinite(uppery)) {
        const double s = boundedStep(uppery, 1);
        for (int i = 0; i * s <= uppery; ++i) {
            const double v = i * s;
            yTick(g, p, float(v / uppery), true, numtext::str(-v));
        }
    }

    // Species legend of the master-ion and redox log C plots, right of the
    // plot area; the master ion heads the master-ion plots.
    const plottypes::Family family = plottypes::info(p.m.plottype).family;
    if (family != plottypes::Family::MasterIon && family != plottypes::Family::Redox)
        return;
    const double th = g.textHeight();
    std::vector<KeyRow> rows;
    auto addRow = [&](const QString& name, const QColor& colour) {
        rows.push_back({ u' ' + name, colour, p.yscreen(0) + th * (1.5 * rows.size() + 1) });
    };
    if (family == plottypes::Family::MasterIon)
        addRow(p.m.mastername(seriesIndex(p.m.seriescount)), frameColor());
    for (int k = 1; k <= seriesIndex(p.m.seriescount); ++k) {
        const int n = speciesRows(p, k);
        for (int l = 0; l <= n; ++l)
            addRow(p.m.speciesnames(l, k), p.colour(l));
        if (p.m.otherconc(k) > 0)
            addRow(p.m.othername(k), p.colour(std::clamp(p.m.nsteps(k), 0, 64) + 1));
        rows.push_back({ QString(), QColor(), 0.0 }); // one empty row between series
    }
    drawKey(g, p, rows, p.xscreen(1), Align::Left);
}

// The plot's title, ending at the frame's right edge a line above it. One
// too long to start a gap inside the picture's left edge (whichever panel
// the frame belongs to) is drawn smaller, down to the keys' floor, and cut
// there with an ellipsis: it ran off the picture.
void plotTitle(Surface& g, const Plot& p, const QString& title)
{
    const double size = g.textSize();
    const double room = double(p.xscreen(1)) - std::max(2.0, 3.0 * double(p.scale));
    QString shown = title;
    if (g.textWidth(shown) > room) {
        const double least = std::min(size, keyFloor(p));
        for (double s = size; s > least && g.textWidth(shown) > room;) {
            s = std::max(least, std::min(s - 1.0, std::floor(s * room / g.textWidth(shown))));
            g.setTextSize(s);
        }
        if (g.textWidth(shown) > room)
            shown = cutToFit(title, [&](const QString& t) { return g.textWidth(t) <= room; });
    }
    drawchem(g, shown, p.xscreen(1) - g.textWidth(shown), g.textHeight() * 0.95);
    g.setTextSize(size);
}

// The plot title of the family and the answer of a Solve type above the plot.
void titleAndAnswer(Surface& g, const Plot& p)
{
    g.setColor(frameColor());
    const int slot = titleSlot(p.m.plottype);
    if (slot >= 0 && !p.untitled)
        plotTitle(g, p, p.m.plottitle(slot));

    if (p.m.answerstatus == 1) {
        // The answer is an x value: placed on the shared x limits.
        const double answer = numtext::val(p.m.answer);
        const float f = float((answer - double(p.xmin)) / (double(p.xmax) - double(p.xmin)));
        if (!std::isfinite(f))
            return; // no x range to place it on
        g.drawLine(p.xscreen(f), p.yscreen(0), p.xscreen(f), p.yscreen(1));
        // Centred on its line, but kept within the frame's width: an answer
        // near the left edge ran into the top y label ("1.0" and "0.000"
        // read "1.0.000").
        const QString label = numtext::format(answer, QStringLiteral("-0.000"));
        const double width = g.textWidth(label);
        const double left = p.xscreen(0);
        const double x = std::clamp(
            p.xscreen(f) - width / 2, left, std::max(left, double(p.xscreen(1)) - width));
        g.drawText(label, x, p.yscreen(0) - g.textHeight() / 5);
    } else if (p.m.answerstatus == 2) {
        g.drawText(p.m.answer, p.xscreen(0), p.yscreen(0) - g.textHeight() / 5);
    }
}

} // namespace

void axes2(Surface& g, const Plot& p, const QString& xtitle, const QString& ytitle, float lowerx,
    float upperx, float lowery, float uppery, const QString& secondtitle)
{
    trace(QStringLiteral("Module1.axes2, ")
        + traceArguments(xtitle, ytitle, lowerx, upperx, lowery, uppery, secondtitle));

    if (ytitle.startsWith(u'p'))
        pStyle(g, p, xtitle, ytitle, lowerx, upperx, lowery, uppery, secondtitle);
    else if (ytitle.startsWith(u'L'))
        lStyle(g, p, ytitle, uppery);
    else
        axes3(g, p, xtitle, ytitle, lowerx, upperx, lowery, uppery, secondtitle);

    titleAndAnswer(g, p);
}
