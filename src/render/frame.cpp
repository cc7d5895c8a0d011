#include "render/frame.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/framedetail.h"
#include "render/geometry.h"
#include "render/plot.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace framedetail {

int tickLength(const Plot& p)
{
    return numtext::truncint(5.0 * double(p.scale));
}

double reducedSize(const Plot& p, double less)
{
    const double full = std::max(1, p.fontsize);
    const double size = double(p.fontsize) - less;
    if (!std::isfinite(size))
        return full;
    return std::clamp(size, 1.0, full);
}

int seriesIndex(int s)
{
    return std::clamp(s, 0, maxseries);
}

int speciesRows(const Plot& p, int s)
{
    const int rows = p.m.nsteps(seriesIndex(s));
    return std::clamp(rows, -1, int(p.m.speciesnames.upper(0)));
}

double boundedStep(double span, double step)
{
    if (!(step > 0) || !std::isfinite(span) || span / step <= maxIntervals)
        return step;
    double power = std::pow(10.0, std::floor(std::log10(step)));
    double mantissa = step / power;
    while (span / step > maxIntervals && std::isfinite(step)) {
        if (mantissa < 2) {
            mantissa = 2;
        } else if (mantissa < 5) {
            mantissa = 5;
        } else {
            mantissa = 1;
            power *= 10;
        }
        step = mantissa * power;
    }
    return step;
}

QString traceArguments(const QString& xtitle, const QString& ytitle, float lowerx, float upperx,
    float lowery, float uppery, const QString& secondtitle)
{
    return QStringList { xtitle, ytitle, numtext::str(lowerx), numtext::str(upperx),
        numtext::str(lowery), numtext::str(uppery), secondtitle }
        .join(QStringLiteral(", "));
}

double keyFloor(const Plot& p)
{
    return std::max(1.0, std::floor(0.8 * std::max(1, p.fontsize)));
}

QString cutToFit(const QString& text, const std::function<bool(const QString&)>& fits)
{
    // Widths grow with the characters kept: the most that fit, halving the
    // range (a text of thousands of characters is measured a dozen times,
    // not thousands).
    const QString ellipsis(QChar(0x2026));
    qsizetype fitting = 0;
    qsizetype beyond = text.size();
    while (beyond - fitting > 1) {
        const qsizetype keep = fitting + (beyond - fitting) / 2;
        if (fits(text.left(keep) + ellipsis))
            fitting = keep;
        else
            beyond = keep;
    }
    return text.left(fitting) + ellipsis;
}

} // namespace framedetail

namespace {

// Whether a name may be broken before its character i: anywhere but inside
// its charge, the first sign of a word and what follows it, which drawchem
// raises together.
bool breakable(const QString& t, qsizetype i)
{
    if (t.at(i) == u' ' || t.at(i - 1) == u' ')
        return true;
    qsizetype begin = i;
    while (begin > 0 && t.at(begin - 1) != u' ')
        --begin;
    for (qsizetype k = begin; k < i; ++k)
        if (t.at(k) == u'+' || t.at(k) == u'-')
            return false;
    return true;
}

// Whether a break before character i falls between the parts of a formula
// a reader sees as parts: at a bracket, before the charge, at a blank.
bool breaksNicely(const QString& t, qsizetype i)
{
    const QChar before = t.at(i - 1), at = t.at(i);
    return QStringLiteral("({[+- ").contains(at) || QStringLiteral(")}] ").contains(before);
}

// A name takes at most so many lines of a key; what is left of it after
// the last is cut.
constexpr int keyLines = 3;

// The lines of a name too wide for one line: each as long as fits, broken
// where breakable, at a nice place where one fits; fits says whether a
// piece fits a line.
QStringList wrapName(const QString& t, const std::function<bool(const QString&)>& fits)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = t.size();
    while (start < n) {
        const QString rest = t.mid(start);
        if (fits(rest)) {
            lines << rest;
            break;
        }
        if (lines.size() == keyLines - 1) {
            lines << framedetail::cutToFit(rest, fits);
            break;
        }
        qsizetype best = -1;
        qsizetype nice = -1;
        for (qsizetype i = start + 1; i < n; ++i) {
            if (!breakable(t, i))
                continue;
            if (!fits(t.mid(start, i - start).trimmed()))
                break;
            best = i;
            if (breaksNicely(t, i))
                nice = i;
        }
        const qsizetype at = nice > start ? nice : best;
        if (at <= start) {
            // Not even one character ahead of the charge fits, or the charge
            // alone does not: the rest cut, visibly.
            lines << framedetail::cutToFit(rest, fits);
            break;
        }
        lines << t.mid(start, at - start).trimmed();
        start = at;
        while (start < n && t.at(start) == u' ')
            ++start;
    }
    return lines;
}

} // namespace

namespace framedetail {

void drawKey(Surface& g, const Plot& p, const std::vector<KeyRow>& rows, double left, Align align)
{
    const double right = align == Align::Left
        ? double(p.plotwidth) - std::max(2.0, 3.0 * double(p.scale))
        : double(p.plotwidth);
    const double saved = g.textSize();
    // A left-aligned name starts at left; a right-aligned one ends a blank
    // before right.
    const auto width = [&](const QString& name) {
        return align == Align::Left ? chemwidth(g, name) : g.textWidth(name + u' ');
    };
    const double room = right - left;
    const auto widest = [&] {
        double w = 0.0;
        for (const KeyRow& r : rows)
            w = std::max(w, width(r.name));
        return w;
    };
    // Text widths follow the size only roughly (hinting): step down until the
    // widest name is measured inside, or the floor is reached.
    const double least = std::min(saved, keyFloor(p));
    double size = saved;
    for (double w = widest(); size > least && w > room; w = widest()) {
        size = std::max(least, std::min(size - 1.0, std::floor(size * room / w)));
        g.setTextSize(size);
    }

    const double pitch = 1.25 * g.textHeight();
    double down = 0.0; // the further lines of the names above
    for (const KeyRow& r : rows) {
        if (r.name.isEmpty())
            continue;
        g.setColor(r.colour);
        QStringList lines { r.name };
        if (width(r.name) > room) {
            // Every line of a left-aligned name starts with the name's
            // blanks; a plain name's lines stay plain.
            qsizetype lead = 0;
            while (lead < r.name.size() && (r.name.at(lead) == u' ' || r.name.at(lead) == u':'))
                ++lead;
            const QString prefix = r.name.left(lead);
            lines = wrapName(r.name.mid(lead),
                [&](const QString& piece) { return width(prefix + piece) <= room; });
            for (QString& line : lines)
                line.prepend(prefix);
        }
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const double y = r.y + down + double(k) * pitch;
            const double x = align == Align::Left ? left : right - g.textWidth(lines[k] + u' ');
            drawchem(g, lines[k], x, y);
        }
        down += double(lines.size() - 1) * pitch;
    }
    g.setTextSize(saved);
}

void rightFractionScale(Surface& g, const Plot& p)
{
    const int T = tickLength(p);
    for (int i = 0; i <= 10; ++i) {
        const float f = float(i / 10.0);
        g.drawLine(p.xscreen(1), p.yscreen(f), p.xscreen(1) - T, p.yscreen(f));
        double y = p.yscreen(f) + g.textHeight() * 0.25;
        if (i == 10)
            y = cornerBaseline(g, p, y);
        g.drawText(QStringLiteral(" ") + numtext::format(1.0 - i / 10.0, QStringLiteral("0.0")),
            p.xscreen(1), y);
    }
}

double cornerBaseline(Surface& g, const Plot& p, double centred)
{
    const double size = g.textSize();
    const double plotfont = std::max(1, p.fontsize);
    const double descent = g.textHeight() - g.textAscent();
    // A change of font costs the painter surface its metrics: only where
    // the label's font is not the plot font already.
    if (size != plotfont)
        g.setTextSize(plotfont);
    const double xlabels = p.yscreen(1) + g.textHeight() - g.textAscent();
    if (size != plotfont)
        g.setTextSize(size);
    return std::min(centred, xlabels - descent);
}

} // namespace framedetail

using namespace framedetail;

namespace {

// Label scale e: ticks are counted in steps of 1/e of an x unit, so that a
// range of r x units gives between about 10 and 100 tick counts. The first
// four bands compare the range widened to double with double constants, so a
// single-precision 0.1 (0.1000000015) falls in the band above 0.1.
float labelScale(float r)
{
    const double rd = r;
    if (rd < 0.02)
        return 10000;
    if (rd < 0.05)
        return 5000;
    if (rd < 0.1)
        return 1000;
    if (rd < 0.2)
        return 500;
    if (r < 0.5f)
        return 200;
    if (r < 1.0f)
        return 100;
    if (r < 2.0f)
        return 50;
    if (r < 5.0f)
        return 20;
    if (r < 10.0f)
        return 10;
    return 1;
}

// Distance between labelled ticks for an axis of n tick counts.
double labelStep(float n)
{
    if (n >= 2000)
        return 500;
    if (n >= 1000)
        return 200;
    if (n >= 750)
        return 100;
    if (n >= 500)
        return 50;
    if (n >= 200)
        return 20;
    if (n >= 100)
        return 10;
    if (n >= 50)
        return 5;
    if (n >= 20)
        return 2;
    return 1;
}

// With activity corrections the p functions become -log of the
// concentration: "pH" -> "-log[H+]", "pL" -> "-log[L]", "p" + X ->
// "-log[X]" with X the master ion of the edited series without its charge.
QString activityTitle(const Plot& p, const QString& xtitle)
{
    QString title = xtitle;
    for (int s = 1; s <= seriesIndex(p.m.seriescount); ++s) {
        if (p.m.activity(s) != 1)
            continue;
        if (title == QStringLiteral("pH")) {
            title = p.m.minus + QStringLiteral("log[H+]");
        } else if (title == QStringLiteral("pL")) {
            title = p.m.minus + QStringLiteral("log[L]");
        } else if (title.startsWith(u'p')) {
            const QString name = p.m.editseries >= 0 && p.m.editseries <= maxseries
                ? p.m.mastername(p.m.editseries)
                : QString();
            const int sign = findany(name, QStringLiteral("+-"), 1);
            const QString ion = sign > 0 ? name.left(sign - 1) : name;
            title = p.m.minus + QStringLiteral("log[") + ion + u']';
        }
    }
    return title;
}

void xTick(Surface& g, const Plot& p, float f, int T)
{
    g.drawLine(p.xscreen(f), p.yscreen(1), p.xscreen(f), p.yscreen(1) - T);
    g.drawLine(p.xscreen(f), p.yscreen(0), p.xscreen(f), p.yscreen(0) + T);
}

void xLabel(Surface& g, const Plot& p, float f, const QString& label)
{
    g.drawText(label, p.xscreen(f) - g.textWidth(label) / 2, p.yscreen(1) + g.textHeight());
}

// The labelled step widened, where the labels would run into each other on
// a narrow plot, to the next round step (1, 2 or 5 times a power of ten, in
// axis units) whose labels keep a digit's width apart.
double readableStep(
    Surface& g, const Plot& p, double d, float n, float e, float lo, float hi, bool logAxis)
{
    const auto text = [&](float v) { return numtext::str(logAxis ? -v / e : v / e); };
    const double widest = std::max(g.textWidth(text(lo)), g.textWidth(text(hi)))
        + std::max(g.textWidth(text((lo + hi) / 2)), g.textWidth(QStringLiteral("-0.0")));
    const double room = g.textWidth(QStringLiteral("0"));
    const auto spacing = [&](double step) { return p.xscreen(float(step / n)) - p.xscreen(0.0f); };
    if (spacing(d) >= widest / 2 + room)
        return d;
    // Each pair of neighbours of a wider step measured as drawn: on a huge
    // range the texts between the ends can be the longer ones
    // ("2.0000002e36" between "-1e37" and "1e37").
    const auto apart = [&](double step) {
        double before = 0.0;
        for (int i = 0; i * step <= n; ++i) {
            const double w = g.textWidth(text(lo + float(i * step)));
            if (i > 0 && spacing(step) < (before + w) / 2 + room)
                return false;
            before = w;
        }
        return true;
    };
    // Up to any finite range: a huge titration volume needs steps of
    // billions of millilitres and more.
    for (double unit = 0.1; std::isfinite(unit * 5 * e); unit *= 10) {
        for (const double nice : { 1.0, 2.0, 5.0 }) {
            const double step = nice * unit * e;
            if (step <= d || std::fabs(step - std::round(step)) > 1e-6)
                continue;
            if ((spacing(step) >= widest / 2 + room && apart(step)) || step >= n)
                return step;
        }
    }
    return d;
}

} // namespace

void axes(Surface& g, const Plot& p, const QString& xtitle, const QString& ytitle, float lowerx,
    float upperx, float lowery, float uppery, const QString& secondtitle)
{
    trace(QStringLiteral("Module1.axes, ")
        + traceArguments(xtitle, ytitle, lowerx, upperx, lowery, uppery, secondtitle));

    const int T = tickLength(p);
    g.setColor(frameColor());
    g.setPenSize(double(p.m.penwidth) * double(p.scale) * 0.5);

    // The frame, counter-clockwise from the top left corner.
    g.drawLine(p.xscreen(0), p.yscreen(0), p.xscreen(0), p.yscreen(1));
    g.drawLine(p.xscreen(0), p.yscreen(1), p.xscreen(1), p.yscreen(1));
    g.drawLine(p.xscreen(1), p.yscreen(1), p.xscreen(1), p.yscreen(0));
    g.drawLine(p.xscreen(1), p.yscreen(0), p.xscreen(0), p.yscreen(0));

    if (p.m.showplottype)
        g.drawText(QString::number(p.m.plottype), p.fontsize * 0.5, p.fontsize);

    const QString title = activityTitle(p, xtitle);
    drawchem(
        g, title, p.xscreen(0.5f) - g.textWidth(title) / 2, p.plotheight - g.textHeight() * 0.25);

    // Tick counts: lo and hi are the limits in steps of 1/e x units.
    float e = labelScale(upperx - lowerx);
    if (p.plotwidth <= 499)
        e /= 2;
    const float lo = float(std::round(double(lowerx) * e));
    const float hi = float(std::round(double(upperx) * e));
    const float n = hi - lo;

    // Every other step for two types that each differ: the two-panel
    // titration's narrow panels, and the Frost diagram's whole oxidation
    // states.
    double d = labelStep(n);
    if (p.m.plottype == plottypes::TitrateLogConcAcid || p.m.plottype == plottypes::Frost)
        d *= 2;

    // An infinite or overflowing limit leaves nothing to place; a huge one
    // gets a larger step rather than an endless row of ticks.
    if (std::isfinite(lo) && std::isfinite(hi) && std::isfinite(n) && n > 0) {
        d = boundedStep(n, d);
        const bool logAxis = title.left(3) == QStringLiteral("Log");
        d = readableStep(g, p, d, n, e, lo, hi, logAxis);
        // The voltammogram of the classical convention runs from high to low
        // potential.
        const bool reversed
            = p.m.iupac == 0 && p.m.cvplot == 0 && p.m.plottype == plottypes::CyclicVoltammetry;
        for (int i = 0; i * d <= n; ++i) {
            const float k = float(i * d);
            const float f = k / n;
            xTick(g, p, f, T);
            if (n < 5 && k + 0.5f <= n) {
                const float half = (k + 0.5f) / n;
                xTick(g, p, half, T);
                xLabel(g, p, half, numtext::str((lo + k + 0.5f) / e));
            }
            float value;
            if (logAxis)
                value = -(lo + k) / e;
            else if (reversed)
                value = (lo + n - k) / e;
            else
                value = (lo + k) / e;
            xLabel(g, p, f, numtext::str(value));
        }
    }

    axes2(g, p, title, ytitle, lo, hi, lowery, uppery, secondtitle);
}

QRectF sideTitle(Surface& g, const Plot& p, const QString& title, double y)
{
    const double gap = std::max(2.0, 3.0 * double(p.scale));
    const double frameLeft = p.xscreen(0);
    const QString spaced = u' ' + title;
    if (p.xoffset + g.textWidth(spaced) <= frameLeft - gap) {
        g.drawText(spaced, p.xoffset, y);
        return QRectF(p.xoffset, y - g.textAscent(), g.textWidth(spaced), g.textHeight());
    }
    const double size = g.textSize();
    const double room = frameLeft - p.xoffset - 2 * gap;
    for (double s = size; s > 1 && g.textWidth(title) > room; --s)
        g.setTextSize(s - 1);
    g.drawText(title, p.xoffset + gap, y);
    const QRectF taken(p.xoffset, y - g.textAscent(), gap + g.textWidth(title), g.textHeight());
    g.setTextSize(size);
    return taken;
}

void axes4(Surface& g, const Plot& p, const QString& title, const QString& label, float side)
{
    trace(QStringLiteral("Module1.axes4, ") + title + QStringLiteral(", ") + label
        + QStringLiteral(", ") + numtext::str(side));

    if (std::isfinite(side)) {
        // Title one letter under the other, centred on a column one "W" wide
        // beside the right edge, from three tenths down the plot.
        g.setTextSize(reducedSize(p, 2.0 * double(p.scale)));
        const double column = p.xscreen(1) + side * g.textWidth(QStringLiteral("W"));
        for (int i = 1; i <= title.size(); ++i) {
            const QString c = title.mid(i - 1, 1);
            g.drawText(c, column - g.textWidth(c) / 2, p.yscreen(0.3f) + i * g.textHeight());
        }

        g.setTextSize(reducedSize(p, 4.0 * double(p.scale)));
        const double w = side * g.textWidth(QStringLiteral("."));
        const QString zero = QStringLiteral("0.00");
        if (w < 0) {
            // Inside the frame, right-aligned one full stop from the edge.
            const double x = p.xscreen(1) + w;
            g.drawText(zero, x - g.textWidth(zero), p.yscreen(1) - g.textHeight() * 0.5);
            g.drawText(label, x - g.textWidth(label), p.yscreen(0) + g.textHeight());
        } else {
            // Outside the frame, one full stop from it, and as small as it
            // must be to end one full stop inside the picture's right edge
            // on a narrow window; the label ends where "0.00" ends.
            const double room = p.plotwidth - p.xscreen(1) - 2 * w;
            for (double size = g.textSize(); size > 1 && g.textWidth(zero) > room; --size)
                g.setTextSize(size - 1);
            const double x = p.xscreen(1) + w;
            g.drawText(zero, x, cornerBaseline(g, p, p.yscreen(1) + g.textHeight() * 0.25));
            g.drawText(label, x + g.textWidth(zero) - g.textWidth(label),
                p.yscreen(0) - g.textHeight() * 0.25);
        }
    }
    g.setTextSize(std::max(1, p.fontsize));
}

void indicator(Surface& g, const Plot& p)
{
    trace(QStringLiteral("Module1.indicator ") + QString::number(p.m.showindicator));

    if (p.m.showindicator != 1) {
        g.setColor(Qt::white);
        g.fillRect(0, 0, p.plotwidth, p.plotheight);
        g.setColor(frameColor());
        return;
    }

    // The transition range: the indicator value +-1 p unit, or +-0.05916 V
    // (one decade of a one-electron couple at 25 degrees) on the redox plots.
    const bool volts = plottypes::info(p.m.plottype).family == plottypes::Family::Redox;
    const float h = volts ? 0.05916f : 1.0f;
    const int slot = plottypes::indicatorentry(p.m.plottype);
    if (slot < 0 || slot > p.m.indicatorvalue.upper())
        return;
    const float v = p.m.indicatorvalue(slot);
    // Fractions of the band's upper and lower edges up the y axis. A zero or
    // infinite y range leaves no place for the band.
    const double range = double(p.ymax) - double(p.ymin);
    if (!std::isfinite(range) || range == 0)
        return;
    const float a = float(double(v + h - p.ymin) / range);
    const float b = float(double(v - h - p.ymin) / range);
    if (!std::isfinite(a) || !std::isfinite(b))
        return;

    g.setPenSize(1);
    g.setColor(QColor(255, 255, 150));
    double top = p.yscreen(1 - a);
    double height = double(p.yscreen(a)) - double(p.yscreen(b)) + 1;
    if (a < b) {
        // A y axis that runs downwards: the same band, from its other edge.
        top = p.yscreen(1 - b);
        height = double(p.yscreen(b)) - double(p.yscreen(a)) + 1;
    }
    g.fillRect(p.xscreen(0) + 1, top, double(p.xscreen(1)) - double(p.xscreen(0)) - 1, height);
    g.setColor(frameColor());
    g.drawLine(p.xscreen(0), p.yscreen(1 - a), p.xscreen(1), p.yscreen(1 - a));
    g.drawLine(p.xscreen(0), p.yscreen(1 - b), p.xscreen(1), p.yscreen(1 - b));
    g.setPenSize(double(p.m.penwidth) * double(p.scale));
}

QString alphaletter(const Surface& g, const Plot& p)
{
    return g.options().plainletters ? QStringLiteral("a") : p.m.alphalabel;
}

QString deltaletter(const Surface& g, const Plot& p)
{
    return g.options().plainletters ? QStringLiteral("d") : p.m.deltalabel;
}

QString fractiontitle(const Surface& g, const Plot& p)
{
    return g.options().plainletters ? QStringLiteral("Fraction titrated") : p.m.fractionlabel;
}
