#include "common/testsupport.h"

#include "render/chords.h"
#include "render/display30curve.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <random>

namespace {

// A distribution-like curve on a 1000 x 700 plot: flat, a steep sigmoid at
// x = 400 and a gentle one at x = 700, 2000 points.
std::vector<QPointF> densecurve()
{
    std::vector<QPointF> p;
    for (int i = 0; i <= 2000; ++i) {
        const double x = 50.0 + i * 0.45;
        const double f = 0.6 / (1.0 + std::pow(10.0, -(x - 400.0) / 5.0))
            + 0.4 / (1.0 + std::pow(10.0, -(x - 700.0) / 40.0));
        p.emplace_back(x, 650.0 - 600.0 * f);
    }
    return p;
}

double distanceToSegment(const QPointF& p, const RecordingSurface::Op& l)
{
    const double dx = l.x2 - l.x1;
    const double dy = l.y2 - l.y1;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x() - l.x1) * dx + (p.y() - l.y1) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - (l.x1 + t * dx), p.y() - (l.y1 + t * dy));
}

} // namespace

TEST(CurveLineTest, EveryPointStaysOnTheDrawnCurve)
{
    const auto points = densecurve();
    CurveLine curve(Qt::red);
    for (const QPointF& p : points)
        curve.lineTo(p.x(), p.y());
    RecordingSurface g;
    curve.draw(g);
    const auto lines = g.ofKind(RecordingSurface::Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), points.size() / 10);
    EXPECT_EQ(lines.front().color, QColor(Qt::red));
    EXPECT_EQ(QPointF(lines.front().x1, lines.front().y1), points.front());
    EXPECT_EQ(QPointF(lines.back().x2, lines.back().y2), points.back());
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(QPointF(lines[i].x1, lines[i].y1), QPointF(lines[i - 1].x2, lines[i - 1].y2));
    for (const QPointF& p : points) {
        double best = std::numeric_limits<double>::max();
        for (const auto& l : lines)
            best = std::min(best, distanceToSegment(p, l));
        EXPECT_LE(best, 0.25 + 1e-9) << p.x() << " " << p.y();
    }
}

// The redox curves are given point by point; what they draw must be the
// chords chordpoints keeps of the same points (so that every point left out
// lies within the tolerance of its chord, the chords in order, a point that
// is not finite breaking the curve), horizontal stretches or not. The points
// lie on the device's float grid, as the renderers place them.
TEST(CurveLineTest, GivesTheChordsOfThePlainRule)
{
    auto device = [](double v) { return double(float(v)); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string what;
        std::vector<QPointF> points;
    };
    std::vector<Case> cases { { "dense curve", densecurve() } };
    // A fraction rising from 0 to 1 and settling on a level a little off
    // it, from within the tolerance and from beyond, many steps along it,
    // then falling away.
    for (const double tail : { 0.0, 0.1, 0.24, 0.2499, 0.25, 0.3, 1.0, -0.2 }) {
        Case c { "sigmoid with a tail " + std::to_string(tail), {} };
        for (int k = 0; k <= 160; ++k) {
            const double f = 1.0 / (1.0 + std::exp(-(k - 40) * 0.4));
            const double y = k > 140 ? 100.0 : k > 70 ? 700.0 - tail : 700.0 - 600.0 * f;
            c.points.emplace_back(device(76.0 + 5.4464 * k), device(y));
        }
        cases.push_back(c);
    }
    cases.push_back({ "a level walked leftwards, then back",
        { { 100, 5 }, { 80, 5 }, { 60, 5 }, { 40, 5 }, { 60, 5 }, { 90, 5 } } });
    cases.push_back(
        { "first point twice", { { 0, 5 }, { 0, 5 }, { 10, 5 }, { 20, 5 }, { 30, 9 } } });
    cases.push_back({ "points that are not finite",
        { { 0, 5 }, { 10, 5 }, { 20, 5 }, { nan, 5 }, { 30, 5 }, { 40, 6 }, { 50, 7 }, { 60, inf },
            { 70, 7 }, { 80, 7 }, { 90, 7 } } });
    // Random curves of horizontal stretches, slopes, jumps and turns back.
    std::mt19937 random(30);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 300; ++n) {
        Case c { "random curve " + std::to_string(n), {} };
        double x = 50.0 * unit(random), y = 300.0;
        for (int k = 0; k < 200; ++k) {
            const double r = unit(random);
            if (r < 0.06)
                y += 40.0 * (unit(random) - 0.5); // a jump
            else if (r < 0.2)
                y += 0.3 * (unit(random) - 0.5); // within about a quarter unit
            else if (r < 0.35)
                y += 3.0 * unit(random); // a slope
            x += r < 0.95 ? 5.0 * unit(random) + 1e-3 : -3.0 * unit(random);
            c.points.emplace_back(device(x), device(y));
        }
        cases.push_back(c);
    }

    auto segments = [](const std::vector<RecordingSurface::Op>& ops) {
        std::vector<std::pair<QPointF, QPointF>> s;
        for (const auto& l : ops)
            s.emplace_back(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
        return s;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurveLine curve;
        for (const QPointF& p : c.points)
            curve.lineTo(p.x(), p.y());
        RecordingSurface drawn;
        curve.draw(drawn);
        RecordingSurface plain;
        plain.drawPolyline(chordpoints(c.points));
        const auto expected = segments(plain.ofKind(RecordingSurface::Kind::Line));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(segments(drawn.ofKind(RecordingSurface::Kind::Line)), expected);
    }
}

TEST(CurveLineTest, TurnsBackAndGapsAreKept)
{
    // Out and back along one line: the turn must not be merged away.
    CurveLine curve;
    for (int i = 0; i <= 10; ++i)
        curve.lineTo(i * 10.0, 100.0);
    for (int i = 9; i >= 0; --i)
        curve.lineTo(i * 10.0, 100.0);
    // A point that is not finite ends the piece; a segment that does not
    // start at the last point starts a new one.
    curve.lineTo(std::numeric_limits<double>::quiet_NaN(), 0.0);
    curve.lineTo(0.0, 200.0);
    curve.lineTo(100.0, 200.0);
    curve.segment(0.0, 300.0, 100.0, 300.0);
    RecordingSurface g;
    curve.draw(g);
    const auto lines = g.ofKind(RecordingSurface::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[0].x2, 100.0);
    EXPECT_DOUBLE_EQ(lines[1].x2, 0.0);
    EXPECT_DOUBLE_EQ(lines[2].y1, 200.0);
    EXPECT_DOUBLE_EQ(lines[3].y1, 300.0);
}

// A point that cannot be drawn in the middle of a sloping run (not finite
// in either coordinate) ends the piece at the run's last point, and the
// curve starts afresh after it, as it does along a horizontal.
TEST(CurveLineTest, PointsThatAreNotFiniteEndASlopingRun)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A slope so gentle that its sleeve takes in the horizontal: a point
    // at infinity along it would lie within it.
    const QPointF bad[] = { { nan, 0.05 }, { 25.0, nan }, { inf, 0.05 }, { 25.0, -inf } };
    for (const QPointF& b : bad) {
        CurveLine curve;
        for (int i = 0; i <= 4; ++i)
            curve.lineTo(i * 5.0, i * 0.01);
        curve.lineTo(b.x(), b.y());
        curve.lineTo(0.0, 200.0);
        curve.lineTo(100.0, 200.0);
        RecordingSurface g;
        curve.draw(g);
        const auto lines = g.ofKind(RecordingSurface::Kind::Line);
        ASSERT_EQ(lines.size(), 2u) << b.x() << " " << b.y();
        EXPECT_DOUBLE_EQ(lines[0].x1, 0.0);
        EXPECT_DOUBLE_EQ(lines[0].x2, 20.0);
        EXPECT_DOUBLE_EQ(lines[0].y2, 0.04);
        EXPECT_DOUBLE_EQ(lines[1].x1, 0.0);
        EXPECT_DOUBLE_EQ(lines[1].y1, 200.0);
        EXPECT_DOUBLE_EQ(lines[1].x2, 100.0);
    }
}

TEST(CurveLineTest, FlatRunsKeepTheirEnds)
{
    // A curve's first point often comes twice (a moveTo and the grid's first
    // lineTo); the flat run after it must still end where the curve turns
    // back, rises or stops being a number.
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<QPointF> points;
        std::vector<QPointF> drawn; // the polyline's vertices
    };
    auto flat = [](double from, double to) {
        std::vector<QPointF> p;
        for (double x = from; from < to ? x <= to : x >= to; x += from < to ? 10.0 : -10.0)
            p.emplace_back(x, 100.0);
        return p;
    };
    auto join = [](std::vector<QPointF> a, const std::vector<QPointF>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        { "right and back", join(flat(0, 100), flat(90, 0)),
            { { 0, 100 }, { 100, 100 }, { 0, 100 } } },
        { "left and back", join(flat(0, -100), flat(-90, 50)),
            { { 0, 100 }, { -100, 100 }, { 50, 100 } } },
        { "back past the start", join(flat(0, 100), { { -200, 100 } }),
            { { 0, 100 }, { 100, 100 }, { -200, 100 } } },
        { "flat then a slope", join(flat(0, 100), { { 110, 90 }, { 150, 50 }, { 200, 0 } }),
            { { 0, 100 }, { 100, 100 }, { 200, 0 } } },
        // A rise that ends a tenth of a unit below the flat it settles on:
        // the flat is taken from that last point of the rise up to where
        // the curve falls away.
        { "settling on a flat",
            join({ { 0, 0 }, { 10, 99.9 } }, join(flat(20, 200), { { 210, 50 } })),
            { { 0, 0 }, { 10, 99.9 }, { 200, 100 }, { 210, 50 } } },
        // From 0.3 below, the flat is in reach up to 60 units on (where its
        // direction leaves the first flat point's bounds).
        { "settling from just out of reach",
            join({ { 0, 0 }, { 10, 99.7 } }, join(flat(20, 200), { { 210, 50 } })),
            { { 0, 0 }, { 10, 99.7 }, { 70, 100 }, { 200, 100 }, { 210, 50 } } },
        // Settling a whole unit below, only the first flat point is in reach.
        { "settling from below",
            join({ { 0, 0 }, { 10, 99 } }, join(flat(20, 200), { { 210, 50 } })),
            { { 0, 0 }, { 10, 99 }, { 20, 100 }, { 200, 100 }, { 210, 50 } } },
        { "flat then no number", join(flat(0, 100), { { inf, 100 } }),
            { { 0, 100 }, { 100, 100 } } },
    };
    for (const Case& c : cases) {
        CurveLine curve;
        curve.moveTo(c.points.front().x(), c.points.front().y());
        for (const QPointF& p : c.points)
            curve.lineTo(p.x(), p.y());
        RecordingSurface g;
        curve.draw(g);
        const auto lines = g.ofKind(RecordingSurface::Kind::Line);
        ASSERT_EQ(lines.size() + 1, c.drawn.size()) << c.what;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(QPointF(lines[i].x1, lines[i].y1), c.drawn[i]) << c.what << " " << i;
            EXPECT_EQ(QPointF(lines[i].x2, lines[i].y2), c.drawn[i + 1]) << c.what << " " << i;
        }
    }
}

TEST(CurveLineTest, FlatStretchesCanBePassedOverInOneStep)
{
    // A flat stretch of a curve (a fraction settled at 0 or 1) may be given
    // by its last point alone wherever alongLevel says so: the drawn curve
    // is then the one every point gives. Each case: points up to the
    // question, then the flat points at height 100 from 10 units on, every
    // 10 units, then a fall, and the furthest flat x where the answer is yes.
    struct Case {
        const char* what;
        std::vector<QPointF> before;
        double flatto;
        double yesupto; // no answer is yes beyond (-1: none is)
    };
    const Case cases[] = {
        { "a flat run", { { 0, 100 }, { 10, 100 } }, 300, 300 },
        // From 0.1 and 0.3 below: as in FlatRunsKeepTheirEnds, the flat is
        // in reach of the rise's last point to the end, or up to 70. The
        // question comes from the second flat point on, when the run is
        // known to go along the flat.
        { "settling on a flat", { { 0, 0 }, { 10, 99.9 }, { 20, 100 }, { 30, 100 } }, 300, 300 },
        { "settling from just out of reach", { { 0, 0 }, { 10, 99.7 }, { 20, 100 }, { 30, 100 } },
            300, 70 },
        { "one flat point", { { 0, 0 }, { 10, 99.9 }, { 20, 100 } }, 300, -1 },
        // A unit below: the second flat point ends the run and starts a flat
        // run of its own.
        { "settling from below", { { 0, 0 }, { 10, 99 }, { 20, 100 }, { 30, 100 } }, 300, 300 },
        { "still rising", { { 0, 0 }, { 10, 50 } }, 300, -1 },
    };
    auto drawn = [](const std::vector<QPointF>& points) {
        CurveLine curve;
        for (const QPointF& p : points)
            curve.lineTo(p.x(), p.y());
        RecordingSurface g;
        curve.draw(g);
        std::vector<QPointF> v;
        for (const auto& l : g.ofKind(RecordingSurface::Kind::Line)) {
            if (v.empty())
                v.emplace_back(l.x1, l.y1);
            v.emplace_back(l.x2, l.y2);
        }
        return v;
    };
    for (const Case& c : cases) {
        const double from = c.before.back().x() + 10.0;
        for (double x = from; x <= c.flatto; x += 10.0) {
            CurveLine curve;
            for (const QPointF& p : c.before)
                curve.lineTo(p.x(), p.y());
            const bool yes = curve.alongLevel(x, 100.0);
            EXPECT_EQ(yes, x <= c.yesupto) << c.what << " " << x;
            // Never at another height, nor back where the curve has been.
            EXPECT_FALSE(curve.alongLevel(x, 100.5)) << c.what << " " << x;
            EXPECT_FALSE(curve.alongLevel(c.before.back().x() - 5.0, 100.0)) << c.what;
            if (!yes)
                continue;
            std::vector<QPointF> every = c.before;
            std::vector<QPointF> skipping = c.before;
            for (double k = from; k <= x; k += 10.0)
                every.emplace_back(k, 100.0);
            skipping.emplace_back(x, 100.0);
            for (auto* p : { &every, &skipping })
                p->insert(p->end(), { { c.flatto + 10.0, 100.0 }, { c.flatto + 20.0, 50.0 } });
            EXPECT_EQ(drawn(skipping), drawn(every)) << c.what << " " << x;
        }
    }
}

// The painter's fast polyline looks like the round-capped segments it
// stands for: the same pixels inked, but for a few along the joints.
TEST(CurveLineTest, PolylineLooksLikeItsSegments)
{
    // The simplified curve, as segments and as one polyline.
    CurveLine curve;
    for (const QPointF& q : densecurve())
        curve.lineTo(q.x(), q.y());
    RecordingSurface recorded;
    curve.draw(recorded);
    std::vector<QPointF> points;
    for (const auto& l : recorded.ofKind(RecordingSurface::Kind::Line)) {
        if (points.empty())
            points.emplace_back(l.x1, l.y1);
        points.emplace_back(l.x2, l.y2);
    }
    QImage segments(1000, 700, QImage::Format_RGB32);
    QImage polyline(1000, 700, QImage::Format_RGB32);
    segments.fill(Qt::white);
    polyline.fill(Qt::white);
    for (QImage* image : { &segments, &polyline }) {
        QPainter p(image);
        PainterSurface g(p);
        g.setPenSize(2.0);
        g.setColor(Qt::blue);
        if (image == &polyline) {
            g.drawPolyline(points);
            continue;
        }
        for (std::size_t i = 1; i < points.size(); ++i)
            g.drawLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
    }
    int inked = 0;
    int different = 0;
    for (int y = 0; y < 700; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const bool a = segments.pixelColor(x, y).red() < 128;
            const bool b = polyline.pixelColor(x, y).red() < 128;
            inked += a ? 1 : 0;
            different += a != b ? 1 : 0;
        }
    }
    ASSERT_GT(inked, 1000);
    EXPECT_LT(different, inked / 100) << different << " of " << inked;
}

TEST(SurfacePolylineTest, RecordsSegmentsAndDropsWhatIsNotFinite)
{
    RecordingSurface g;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    g.drawPolyline({ { 0, 0 }, { 1, 1 }, { 2, 0 }, { nan, 0 }, { 3, 3 }, { 4, 4 }, { 5, 5 } });
    const auto lines = g.ofKind(RecordingSurface::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[1].x2, 2.0);
    EXPECT_DOUBLE_EQ(lines[2].x1, 3.0);
    EXPECT_EQ(g.droppedCount(), 2);
}
