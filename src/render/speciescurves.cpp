#include "render/speciescurves.h"

#include "core/module1.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

StepPowers::StepPowers(int n, int first, int last)
    : m_n(n)
    , m_first(first)
{
    for (int k = first; k <= last; ++k)
        m_values.push_back(tenpower(k, n));
}

double StepPowers::operator()(int k) const
{
    const long long i = (long long)k - m_first;
    if (i >= 0 && i < (long long)m_values.size())
        return m_values[std::size_t(i)];
    return tenpower(k, m_n);
}

void fractioncurves(Surface& g, const Plot& p, const StepPowers& powers, int n, double lo,
    double xmax, const std::vector<QColor>& colours, const FractionsAt& fractions)
{
    const int count = std::min(int(colours.size()), maxspeciescurves);
    const double span = xmax - lo;
    const int first = firststep(lo, n);
    const int last = laststep(xmax, n);
    std::array<Lines, maxspeciescurves> curves;
    for (int i = 0; i < count; ++i)
        curves[size_t(i)].reserve(size_t(std::max(0, last - first)));
    std::array<double, maxspeciescurves> f {};
    // Each point's screen y is worked out once and kept for the next step.
    std::array<double, maxspeciescurves> yprev {};
    fractions(std::pow(10.0, -lo), f.data());
    for (int i = 0; i < count; ++i)
        yprev[size_t(i)] = p.yscreen(float(1.0 - f[size_t(i)]));
    double xprev = p.xscreen(0.0f);
    for (int k = first + 1; k <= last; ++k) {
        const double x = p.xscreen(float((double(k) / n - lo) / span));
        fractions(powers(k), f.data());
        for (int i = 0; i < count; ++i) {
            const double y = p.yscreen(float(1.0 - f[size_t(i)]));
            curves[size_t(i)].push_back({ xprev, yprev[size_t(i)], x, y });
            yprev[size_t(i)] = y;
        }
        xprev = x;
    }
    for (int i = 0; i < count; ++i) {
        g.setColor(colours[size_t(i)]);
        drawlines(g, curves[size_t(i)]);
    }
}

void logconcsegments(const StepPowers& powers, int n, double xmax, float ymax, double total,
    int count, int whole, const FractionsAt& fractions, std::vector<Segment>* out)
{
    count = std::min(count, maxspeciescurves);
    for (int i = 0; i < count; ++i)
        out[i].clear();
    // Much of a curve lies far below the frame, where a step whose two
    // ends are both below it is left out whatever their depths: a
    // concentration under half of 10^-ymax mol/L lies deeper than 1, and
    // its logarithm is taken only when the step beside it needs its depth.
    const double deep = total > 0.0 ? 0.5 * std::pow(10.0, -double(ymax)) / total : 0.0;
    auto below = [&](double fraction) { return fraction >= 0.0 && fraction < deep; };
    std::array<double, maxspeciescurves> f {};
    std::array<double, maxspeciescurves> fprev {};
    std::array<double, maxspeciescurves> prev {};
    std::array<bool, maxspeciescurves> known {};
    auto depth = [&](int i) {
        const size_t k = size_t(i);
        if (!known[k]) {
            prev[k] = logdepth(total, fprev[k], ymax);
            known[k] = true;
        }
        return prev[k];
    };
    fractions(powers(0), fprev.data());
    double uprev = 0.0;
    const int last = laststep(xmax, n);
    for (int k = 1; k <= last; ++k) {
        const double u = double(k) / n / xmax;
        fractions(powers(k), f.data());
        for (int i = 0; i < count; ++i) {
            const size_t j = size_t(i);
            if (below(f[j]) && below(fprev[j])) {
                fprev[j] = f[j];
                known[j] = false;
                continue;
            }
            const double d = logdepth(total, f[j], ymax);
            Segment seg { uprev, depth(i), u, d };
            if (i < whole ? cutatbottom(seg) : (seg.d1 <= 1.0 && seg.d2 <= 1.0))
                out[i].push_back(seg);
            fprev[j] = f[j];
            prev[j] = d;
            known[j] = true;
        }
        uprev = u;
    }
}

void TitrationCurves::begin(int count)
{
    m_count = std::clamp(count, 0, maxspeciescurves);
    m_coloured = true;
    m_colouredcurve.clear();
    m_blackcurve.clear();
    for (Lines& l : m_species)
        l.clear();
}

namespace {

// A titration crowds most of its steps onto one point where it levels off
// (pM or the fractions stop changing as the ligand runs out). A step that
// stays on the point where the curve already is adds nothing drawlines
// would draw, and is left out; one that starts a curve or follows a gap is
// a dot, and stays.
void addstep(Lines& l, double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2 && !l.empty() && l.back().x2 == x1 && l.back().y2 == y1)
        return;
    l.push_back({ x1, y1, x2, y2 });
}

} // namespace

void TitrationCurves::curve(double x1, double y1, double x2, double y2)
{
    addstep(m_coloured ? m_colouredcurve : m_blackcurve, x1, y1, x2, y2);
}

void TitrationCurves::species(double x1, double x2, const double* fprev, const double* f)
{
    for (int i = 0; i < m_count; ++i) {
        const double y1 = fractiony(i, fprev[i]);
        addstep(m_species[size_t(i)], x1, y1, x2, fractiony(i, f[i]));
    }
    m_coloured = false;
}

void TitrationCurves::draw(Surface& g, const QColor& colour, const Lines* between)
{
    g.setColor(colour);
    drawlines(g, m_colouredcurve);
    for (int i = 0; i < m_count; ++i) {
        g.setColor(m_plot.colour(i));
        drawlines(g, m_species[size_t(i)]);
    }
    g.setColor(nearblack());
    if (between)
        drawlines(g, *between);
    drawlines(g, m_blackcurve);
}

void TitrationCurves::collect(Lines& into) const
{
    into.insert(into.end(), m_colouredcurve.begin(), m_colouredcurve.end());
    for (int i = 0; i < m_count; ++i)
        into.insert(into.end(), m_species[size_t(i)].begin(), m_species[size_t(i)].end());
    into.insert(into.end(), m_blackcurve.begin(), m_blackcurve.end());
}

namespace {

// Whether the line passes through the box (left, top, right, bottom):
// the line cut to the box one side at a time.
bool crossesbox(const Line& l, double left, double top, double right, double bottom)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double sides[4][2] = { { -dx, l.x1 - left }, { dx, right - l.x1 }, { -dy, l.y1 - top },
        { dy, bottom - l.y1 } };
    for (const auto& side : sides) {
        if (side[0] == 0.0) {
            if (side[1] < 0.0)
                return false;
            continue;
        }
        const double t = side[1] / side[0];
        if (side[0] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

void drawstackedkey(
    Surface& g, const Plot& p, const std::vector<StackedLabel>& labels, const Lines& curves)
{
    if (labels.empty())
        return;
    const double H = g.textHeight();
    const double ascent = g.textAscent();
    const double blank = g.textWidth(QStringLiteral(" "));
    // Where each label starts: right-aligned, its trailing blanks keeping it
    // off the frame, or two blanks inside the left edge, clear of its ticks.
    const auto start = [&](const StackedLabel& l, bool right) {
        return right ? double(p.xscreen(1.0f)) - g.textWidth(l.text)
                     : double(p.xscreen(0.0f)) + 2.0 * blank;
    };
    double first = labels.front().y, last = first; // the given baselines, top and bottom
    for (const StackedLabel& l : labels) {
        first = std::min(first, l.y);
        last = std::max(last, l.y);
    }
    // A place for the key: on the right or the left, shifted from the
    // given baselines by so much.
    struct Place {
        bool right;
        double shift;
    };
    const double top = p.yscreen(0.0f) + H - first;
    const double bottom = p.yscreen(1.0f) - 0.6 * H - last;
    const bool atTop = std::abs(top) < std::abs(bottom);
    const Place places[] = { { true, 0.0 }, { true, atTop ? bottom : top },
        { false, atTop ? top : bottom }, { false, atTop ? bottom : top } };
    // The pen's half width keeps the key off a curve passing by.
    const double pen = 0.5 * g.penSize();
    std::size_t best = 0;
    std::size_t fewest = curves.size() + 1;
    for (std::size_t k = 0; k < std::size(places); ++k) {
        const Place& place = places[k];
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (const StackedLabel& l : labels) {
            const double x = start(l, place.right);
            left = std::min(left, x);
            right = std::max(right, x + g.textWidth(l.text.trimmed()));
        }
        const double boxtop = first + place.shift - ascent - pen;
        const double boxbottom = last + place.shift + (H - ascent) + pen;
        std::size_t crossed = 0;
        for (const Line& l : curves)
            crossed += crossesbox(l, left - pen, boxtop, right + pen, boxbottom) ? 1 : 0;
        if (crossed < fewest) {
            fewest = crossed;
            best = k;
        }
        if (crossed == 0)
            break;
    }
    const Place& place = places[best];
    for (const StackedLabel& l : labels) {
        g.setColor(l.colour);
        g.drawText(l.text, start(l, place.right), l.y + place.shift);
    }
}

void begintitration(Surface& g, const Plot& p)
{
    if (p.m.showindicator >= 1)
        indicator(g, p);
    setfontsize(g, p.fontsize - 3.0 * p.scale);
}

QColor seriescolour(const Plot& p, int s, int count)
{
    return count == 1 ? nearblack() : p.colour(s - 1);
}

void drawsegments(Surface& g, const PlotLayout& l, const std::vector<Segment>& segments,
    const QColor& colour, bool sideways)
{
    // (u, d) in device units; sideways: (yscreen(d), xscreen(1 - u)).
    auto screen = [&](double u, double d, double& x, double& y) {
        if (sideways) {
            x = l.yscreen(float(d));
            y = l.xscreen(float(1.0 - u));
        } else {
            x = l.xscreen(float(u));
            y = l.yscreen(float(d));
        }
    };
    Lines lines;
    lines.reserve(segments.size());
    // A step mostly starts where the one before ended: that end's device
    // point is kept, not worked out again.
    double lastu = std::numeric_limits<double>::quiet_NaN(), lastd = lastu;
    Line line { 0.0, 0.0, 0.0, 0.0 };
    for (const Segment& seg : segments) {
        if (seg.u1 == lastu && seg.d1 == lastd) {
            line.x1 = line.x2;
            line.y1 = line.y2;
        } else {
            screen(seg.u1, seg.d1, line.x1, line.y1);
        }
        screen(seg.u2, seg.d2, line.x2, line.y2);
        lastu = seg.u2;
        lastd = seg.d2;
        lines.push_back(line);
    }
    g.setColor(colour);
    drawlines(g, lines);
}
