#include "render/strokeraster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define STROKERASTER_WIDE_STEPS 1
#include <immintrin.h>
#endif

namespace {

bool wideAllowed = true;

bool wideSteps()
{
#if defined(STROKERASTER_WIDE_STEPS)
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide && wideAllowed;
#else
    return false;
#endif
}

} // namespace

#if defined(STROKERASTER_WIDE_STEPS)
namespace {

// Everything below runs only where the processor has the 256-bit steps.
#define WIDE __attribute__((target("avx2")))

// Coordinates here are clipped to a picture, well inside the int range.
int ifloor(double v)
{
    const int i = int(v);
    return i - (v < i ? 1 : 0);
}

int iceil(double v)
{
    const int i = int(v);
    return i + (v > i ? 1 : 0);
}

// ---------------------------------------------------------------- pixels

// Where a stroke is drawn: the picture's rows and the clip's columns, in the
// opaque colour.
struct Target {
    uchar* bits;
    qsizetype stride;
    int left, right; // the clip's first and last column
    quint32 colour;
    quint32* line(int row) const { return reinterpret_cast<quint32*>(bits + row * stride); }
};

// The lanes 0 .. count - 1 of eight (count 1 to 8): the pixels of a group
// that lie in the clip, where a group runs past its last column.
WIDE inline __m256i lanesBelow(int count)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// The colour at weight w over p, each in 16-bit lanes: (colour w + p (255 -
// w)) / 255, rounded once.
WIDE inline __m256i mix8(__m256i p, __m256i w, __m256i colour16)
{
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(colour16, w),
        _mm256_mullo_epi16(p, _mm256_sub_epi16(_mm256_set1_epi16(255), w)));
    t = _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(t, 8);
}

// Source over for eight pixels at once, each channel mixed as mix8 mixes
// it, by the pixel's alpha (the low byte of its lane).
WIDE inline __m256i blend8(__m256i pixels, __m256i alphas, quint32 colour)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i colour16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(colour)), zero);
    // Each alpha spread to the four 16-bit channels of its pixel, for the
    // pixels of each half.
    const __m256i spreadLo = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4,
        -1, 0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1);
    const __m256i spreadHi = _mm256_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1,
        12, -1, 8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1);
    const __m256i lo
        = mix8(_mm256_unpacklo_epi8(pixels, zero), _mm256_shuffle_epi8(alphas, spreadLo), colour16);
    const __m256i hi
        = mix8(_mm256_unpackhi_epi8(pixels, zero), _mm256_shuffle_epi8(alphas, spreadHi), colour16);
    return _mm256_packus_epi16(lo, hi);
}

// The eight pixels at p blended toward colour by alphas, of which only the
// first count lie in the clip: the others are neither read nor written.
WIDE inline void blendPixels8(quint32* p, __m256i alphas, quint32 colour, int count)
{
    auto* at = reinterpret_cast<__m256i*>(p);
    if (count >= 8) {
        _mm256_storeu_si256(at, blend8(_mm256_loadu_si256(at), alphas, colour));
        return;
    }
    auto* words = reinterpret_cast<int*>(p);
    const __m256i in = lanesBelow(count);
    _mm256_maskstore_epi32(words, in, blend8(_mm256_maskload_epi32(words, in), alphas, colour));
}

// A covered share of 0 .. 1 (of each lane) as an alpha of 0 .. 255.
WIDE inline __m256i alphasOf(__m256 share)
{
    return _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(share, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f)));
}

// The covered share of eight pixels (their left edges at c, each a pixel
// wide) that lies right of a side crossing their row from x = a to x = b
// (a <= b, b - a its run across the row), times weight: along the side,
// the part of each pixel's width right of it, averaged. Each piece of the
// side left of a pixel adds its whole length, each piece across it its mean
// share. A side too short across to divide by (upright) is taken at its
// mean x, to far below a level. The one coverage formula of the strokes:
// the rows along a stroke and the rows at its ends take it alike.
WIDE inline __m256 shareRightOf8(__m256 a, __m256 b, __m256 weight, bool upright, __m256 c)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 c1 = _mm256_add_ps(c, one);
    if (upright) {
        const __m256 mean = _mm256_mul_ps(half, _mm256_add_ps(a, b));
        return _mm256_mul_ps(
            weight, _mm256_min_ps(one, _mm256_max_ps(zero, _mm256_sub_ps(c1, mean))));
    }
    const __m256 lo = _mm256_min_ps(c1, _mm256_max_ps(a, c));
    const __m256 hi = _mm256_min_ps(c1, _mm256_max_ps(b, c));
    const __m256 left = _mm256_max_ps(zero, _mm256_sub_ps(_mm256_min_ps(b, c), a));
    const __m256 across = _mm256_mul_ps(
        _mm256_sub_ps(hi, lo), _mm256_sub_ps(c1, _mm256_mul_ps(half, _mm256_add_ps(lo, hi))));
    return _mm256_mul_ps(_mm256_add_ps(left, across), weight);
}

// Pixels from .. to of a row at one alpha: filled where it is whole.
WIDE void blendRun(quint32* line, int from, int to, quint32 colour, quint32 alpha)
{
    if (alpha == 255) {
        std::fill(line + from, line + std::max(from, to + 1), colour);
        return;
    }
    const __m256i alphas = _mm256_set1_epi32(int(alpha));
    for (int x = from; x <= to; x += 8)
        blendPixels8(line + x, alphas, colour, to - x + 1);
}

// Pixels from .. to of a row at one covered share (signed, of 1), where the
// stroke's coverage holds between the cells its sides touch.
WIDE void paintRun(quint32* line, int from, int to, double share, quint32 colour)
{
    // Mostly the stretches outside the stroke, at no share.
    if (std::abs(share) < 0.5 / 255.0)
        return;
    const quint32 alpha = quint32(std::min(1.0, std::abs(share)) * 255.0 + 0.5);
    if (alpha != 0)
        blendRun(line, from, to, colour, alpha);
}

// ------------------------------------------------ rows along the stroke

// The rows of a stroke that only its two long sides cross, each over its
// whole height (away from its ends): each pixel's share is the share right
// of the left side less the share right of the right one, each side running
// run across the row. The x of pixels and sides are taken from the first
// pixel of the row that either side touches, so they stay small and single
// precision holds the shares to far below a level.
struct Band {
    float run; // how far each side runs across the row
    float perpixel; // 1 / run
    bool upright; // a run too short to divide by: each side taken at its mean x
    // A point on each side, the sides' x per row down, and the step from a
    // side's x at the top of a row to its smaller x in the row.
    double leftX, leftY, rightX, rightY, slope, back;
    int first, limit; // the clip's first and last column

    // The left side's smaller x in a row, and how far the right side's lies
    // beyond it.
    double leftAt(int row) const { return leftX + (row - leftY) * slope + back; }
    double width() const { return rightX - leftX - (rightY - leftY) * slope; }

    // Where a row's pixels begin and end, and its sides' x from there. The
    // rows given to a band lie inside the clip's columns, but a side's x
    // worked out for a row may round to a hair left of the first: the row
    // then begins there all the same, a side a hair left of its first pixel.
    struct Row {
        int from, to;
        float a, b;
    };
    Row at(int row) const
    {
        const double a = leftAt(row);
        const double b = rightX + (row - rightY) * slope + back;
        const int from = std::max(ifloor(a), first);
        return { from, std::min(iceil(b + run) - 1, limit), float(a - from), float(b - from) };
    }
};

// The alphas of eight pixels between the band's sides, starting at a (left)
// and b (right) from the pixels' left edges c.
WIDE inline __m256i bandAlphas8(const Band& band, __m256 a, __m256 b, __m256 c)
{
    const __m256 run = _mm256_set1_ps(band.run);
    const __m256 weight = _mm256_set1_ps(band.upright ? 1.0f : band.perpixel);
    const __m256 share
        = _mm256_sub_ps(shareRightOf8(a, _mm256_add_ps(a, run), weight, band.upright, c),
            shareRightOf8(b, _mm256_add_ps(b, run), weight, band.upright, c));
    return alphasOf(_mm256_min_ps(_mm256_set1_ps(1.0f), _mm256_max_ps(_mm256_setzero_ps(), share)));
}

// Pixels from .. to of a row between the band's sides, starting at a and b
// (x relative to pixel from), eight at a time.
WIDE void paintBandStretch(
    quint32* line, int from, int to, const Band& band, float a, float b, quint32 colour)
{
    const __m256 av = _mm256_set1_ps(a);
    const __m256 bv = _mm256_set1_ps(b);
    for (int x = from; x <= to; x += 8) {
        const __m256 c = _mm256_add_ps(_mm256_set1_ps(float(x - from)),
            _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f));
        blendPixels8(line + x, bandAlphas8(band, av, bv, c), colour, to - x + 1);
    }
}

// A pair of rows of the band, where their first pixels lie (bytes from the
// picture's first) and their alphas, four pixels each from the left side's
// x in the first row; not narrow (ok false) where either row touches more
// than four pixels or reaches out of the clip's columns. Worked out ahead of
// painting, for rows that may lie past the picture: no pointer is formed
// until then.
struct Pair {
    qsizetype at0, at1;
    __m256i alphas;
    bool ok;
};

// Inside: every pair lies well inside the clip's columns.
WIDE inline Pair preparePair(
    const Band& band, qsizetype stride, double x, int row, double width, bool inside)
{
    // The last pixel touched lies reach beyond the left side's smaller x.
    const double reach = width + band.run;
    // The two rows' numbers side by side: x, floor and the rest as ifloor()
    // gives them, and each row's a and b in its half.
    const __m128d xs = _mm_add_pd(_mm_set1_pd(x), _mm_set_pd(band.slope, 0.0));
    const __m128d floors = _mm_floor_pd(xs);
    const __m128d f = _mm_sub_pd(xs, floors);
    const __m128i froms = _mm_cvttpd_epi32(floors);
    const int from0 = _mm_cvtsi128_si32(froms);
    const int from1 = _mm_extract_epi32(froms, 1);
    Pair p;
    p.ok = !_mm_movemask_pd(_mm_cmpgt_pd(_mm_add_pd(f, _mm_set1_pd(reach)), _mm_set1_pd(4.0)))
        && (inside
            || (std::min(from0, from1) >= band.first && std::max(from0, from1) + 3 <= band.limit));
    p.at0 = row * stride + 4 * qsizetype(from0);
    p.at1 = (row + 1) * stride + 4 * qsizetype(from1);
    const __m256 ab = _mm256_castps128_ps256(
        _mm256_cvtpd_ps(_mm256_set_m128d(_mm_add_pd(f, _mm_set1_pd(width)), f)));
    const __m256 a = _mm256_permutevar8x32_ps(ab, _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1));
    const __m256 b = _mm256_permutevar8x32_ps(ab, _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3));
    const __m256 c = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 0.0f, 1.0f, 2.0f, 3.0f);
    p.alphas = bandAlphas8(band, a, b, c);
    return p;
}

// Rows row, row + 1, ... of the band two at a time, four pixels each, while
// both rows of a pair are narrow (and up to last): most rows along a stroke
// of a pen of a few pixels touch four pixels or fewer (up to a third of the
// paint of 20 series at device pixel ratio 1, paired runs). The left side's
// x steps by the slope from pair to pair. Returns the first row not painted.
WIDE int paintBandPairs(
    uchar* bits, qsizetype stride, const Band& shared, int row, int last, quint32 colour)
{
    // A copy the pixels' stores cannot be taken to change: read once, not
    // again for every pair.
    const Band band = shared;
    if (row >= last)
        return row;
    // The left side's smaller x at the first row and past the last: x runs
    // evenly between, and the steps' roundings stay far below the pixel to
    // spare.
    const double x0 = band.leftAt(row);
    const double x1 = band.leftAt(last + 2);
    const bool inside
        = std::min(x0, x1) >= band.first + 1.0 && std::max(x0, x1) + 4.0 <= double(band.limit);
    const double width = band.width();
    double x = x0;
    // Each pair's shares are worked out while the pair before is blended:
    // the next pair's arithmetic starts before this one's pixels are in.
    Pair pair = preparePair(band, stride, x, row, width, inside);
    while (pair.ok) {
        const double next = x + 2.0 * band.slope;
        const Pair after = preparePair(band, stride, next, row + 2, width, inside);
        auto* line0 = reinterpret_cast<__m128i*>(bits + pair.at0);
        auto* line1 = reinterpret_cast<__m128i*>(bits + pair.at1);
        // Each 128-bit half holds its own row.
        const __m256i pixels = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(line0)), _mm_loadu_si128(line1), 1);
        const __m256i out = blend8(pixels, pair.alphas, colour);
        _mm_storeu_si128(line0, _mm256_castsi256_si128(out));
        _mm_storeu_si128(line1, _mm256_extracti128_si256(out, 1));
        row += 2;
        x = next;
        if (row >= last)
            break;
        pair = after;
    }
    return row;
}

// A row of the band of eight pixels or fewer, where its first pixel lies and
// its alphas, as a Pair; not so (ok false) where it touches more or reaches
// out of the clip's columns.
struct Row8 {
    qsizetype at;
    __m256i alphas;
    bool ok;
};

WIDE inline Row8 prepareRow8(const Band& band, qsizetype stride, int row)
{
    const Band::Row r = band.at(row);
    Row8 p;
    p.ok = r.to - r.from <= 7 && r.from + 7 <= band.limit;
    p.at = row * stride + 4 * qsizetype(r.from);
    const __m256 c = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f);
    p.alphas = bandAlphas8(band, _mm256_set1_ps(r.a), _mm256_set1_ps(r.b), c);
    return p;
}

// Rows row .. stop of the band one at a time, eight pixels each, while each
// touches eight pixels or fewer inside the clip's columns: the rows along a
// stroke of a pen of a few pixels at twice the resolution (up to a quarter
// of the paint of 20 series at device pixel ratio 2, paired runs). Each
// row's shares are worked out while the row before is blended, as the pairs
// are. Returns the first row not painted.
WIDE int paintBandRows8(
    uchar* bits, qsizetype stride, const Band& shared, int row, int stop, quint32 colour)
{
    const Band band = shared; // as in paintBandPairs
    if (row > stop)
        return row;
    Row8 at = prepareRow8(band, stride, row);
    while (at.ok) {
        const Row8 after = prepareRow8(band, stride, row + 1);
        auto* p = reinterpret_cast<__m256i*>(bits + at.at);
        _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), at.alphas, colour));
        if (++row > stop)
            break;
        at = after;
    }
    return row;
}

// Rows from .. to of the band.
WIDE void paintBand(const Target& t, const Band& band, int from, int to)
{
    // Rows that touch four pixels or fewer go two at a time where they can,
    // rows of up to eight pixels one at a time: where pairs are taken, only
    // the row that left them, so that the next pair may be.
    const bool pairs = band.width() + band.run <= 4.0;
    for (int row = from; row <= to;) {
        if (pairs) {
            row = paintBandPairs(t.bits, t.stride, band, row, to, t.colour);
            if (row > to)
                break;
        }
        const int next = paintBandRows8(t.bits, t.stride, band, row, pairs ? row : to, t.colour);
        if (next > row) {
            row = next;
            continue;
        }
        // A row wider than eight pixels, or one reaching the clip's last
        // columns.
        const Band::Row r = band.at(row);
        paintBandStretch(t.line(row), r.from, r.to, band, r.a, r.b, t.colour);
        ++row;
    }
}

// ------------------------------------------------ rows at the stroke's ends

// A stroke's four sides, one in each lane, each from its upper end y0 down to
// y1, with its x at y0, its x per row down and the sense in which the outline
// runs along it; lanes without a side run from far below to far above.
struct Sides4 {
    alignas(32) double x0[4] = { 0.0, 0.0, 0.0, 0.0 };
    alignas(32) double y0[4] = { 1e300, 1e300, 1e300, 1e300 };
    alignas(32) double y1[4] = { -1e300, -1e300, -1e300, -1e300 };
    alignas(32) double slope[4] = { 0.0, 0.0, 0.0, 0.0 };
    alignas(32) double sense[4] = { 0.0, 0.0, 0.0, 0.0 };
    int count = 0;

    // The side from p to q, unless it is level.
    void add(QPointF p, QPointF q)
    {
        // A side level to within a few of the smallest doubles runs across
        // more pixels a row than a double holds: it closes off no share any
        // pixel could show, and is left out as a level one is.
        const double perRow = (q.x() - p.x()) / (q.y() - p.y());
        if (!std::isfinite(perRow))
            return;
        const bool down = p.y() < q.y();
        const QPointF& top = down ? p : q;
        x0[count] = top.x();
        y0[count] = top.y();
        y1[count] = down ? q.y() : p.y();
        slope[count] = perRow;
        sense[count] = down ? 1.0 : -1.0;
        ++count;
    }
};

// A side's part within one pixel row: from x = a to b (a <= b), closing off
// height d (signed by the sense in which the outline runs along it). It
// touches the pixels first .. last (none when last < first: an upright part
// on a pixel's edge).
struct Piece {
    double a, b, d;
    int first, last;
    float weight; // d / (b - a), or d where the part is too short to divide by
    bool upright;
};

// A part shorter than this across is taken at its mean x, to far below a
// level: the part of a pixel it leaves out is at most an eighth of it.
constexpr double uprightRun = 1.0 / 256.0;

// The eight pixels at x of a row blended toward colour by the share the
// pieces close off (flat, plus what the pieces wholly left of them close
// off, plus each one's share of them), the share's sign dropped and capped
// at 1; of the eight, lanes past last keep their colour, and only the first
// count lie in the clip.
WIDE inline void paintPieces8(quint32* line, int x, int last, int count, const Piece* pieces, int n,
    double flat, quint32 colour)
{
    const __m256 c = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f);
    double before = flat;
    __m256 sum = _mm256_setzero_ps();
    for (int i = 0; i < n; ++i) {
        const Piece& p = pieces[i];
        if (p.b <= x) {
            before += p.d;
            continue;
        }
        if (p.a >= x + 8)
            continue;
        sum = _mm256_add_ps(sum,
            shareRightOf8(_mm256_set1_ps(float(p.a - x)), _mm256_set1_ps(float(p.b - x)),
                _mm256_set1_ps(p.weight), p.upright, c));
    }
    sum = _mm256_add_ps(sum, _mm256_set1_ps(float(before)));
    const __m256 share
        = _mm256_min_ps(_mm256_set1_ps(1.0f), _mm256_andnot_ps(_mm256_set1_ps(-0.0f), sum));
    const __m256i beyond = _mm256_cmpgt_epi32(
        _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(last - x));
    blendPixels8(line + x, _mm256_andnot_si256(beyond, alphasOf(share)), colour, count);
}

// Pixels from .. to of a row whose covered share is flat plus the shares the
// pieces close off, eight at a time, inside the clip's columns up to limit.
// Each piece is taken from the pixels at hand, so that its x stays small.
WIDE void paintPieces(quint32* line, int from, int to, int limit, const Piece* pieces, int n,
    double flat, quint32 colour)
{
    for (int x = from; x <= to; x += 8)
        paintPieces8(line, x, to, limit - x + 1, pieces, n, flat, colour);
}

// A row at a stroke's ends: its sides' parts in it (pieces), in the order of
// the sides, and the pixels they touch.
struct RowPieces {
    Piece pieces[4];
    int n;
    int first, last; // the pixels their pieces touch
    bool far; // pieces far apart, a stretch of one share between them
};

// The least, the greatest and the sum of four lanes.
WIDE inline int leastOf(__m128i v)
{
    v = _mm_min_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(_mm_min_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1))));
}

WIDE inline int greatestOf(__m128i v)
{
    v = _mm_max_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(_mm_max_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1))));
}

WIDE inline int sumOf(__m128i v)
{
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(_mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1))));
}

// The one place a row's pieces are worked out: each side's part in the row,
// all four sides at once. x runs evenly along a side, and so does its height.
// Worked out ahead of painting, for a row that may not be one of the
// stroke's; first and last are those of the uncut pieces.
WIDE inline void prepareRowPieces(const Sides4& sides, int row, RowPieces& p)
{
    const __m256d x0 = _mm256_load_pd(sides.x0);
    const __m256d top = _mm256_load_pd(sides.y0);
    const __m256d slope = _mm256_load_pd(sides.slope);
    const __m256d y0 = _mm256_max_pd(top, _mm256_set1_pd(double(row)));
    const __m256d y1 = _mm256_min_pd(_mm256_load_pd(sides.y1), _mm256_set1_pd(double(row + 1)));
    const __m256d cross = _mm256_cmp_pd(y1, y0, _CMP_GT_OQ);
    const int crossing = _mm256_movemask_pd(cross);
    const __m256d xa = _mm256_add_pd(x0, _mm256_mul_pd(_mm256_sub_pd(y0, top), slope));
    const __m256d xb = _mm256_add_pd(x0, _mm256_mul_pd(_mm256_sub_pd(y1, top), slope));
    const __m256d d = _mm256_mul_pd(_mm256_sub_pd(y1, y0), _mm256_load_pd(sides.sense));
    const __m256d a = _mm256_min_pd(xa, xb);
    const __m256d b = _mm256_max_pd(xa, xb);
    const __m256d run = _mm256_sub_pd(b, a);
    const __m256d upright = _mm256_cmp_pd(run, _mm256_set1_pd(uprightRun), _CMP_LT_OQ);
    // A lane without a side may divide by nothing; it is left out below.
    const __m128 weight = _mm256_cvtpd_ps(_mm256_blendv_pd(_mm256_div_pd(d, run), d, upright));
    const __m128i from = _mm256_cvttpd_epi32(_mm256_floor_pd(a));
    const __m128i to = _mm_sub_epi32(_mm256_cvttpd_epi32(_mm256_ceil_pd(b)), _mm_set1_epi32(1));
    alignas(32) double as[4], bs[4], ds[4];
    alignas(16) float weights[4];
    alignas(16) int froms[4], tos[4];
    _mm256_store_pd(as, a);
    _mm256_store_pd(bs, b);
    _mm256_store_pd(ds, d);
    _mm_store_ps(weights, weight);
    _mm_store_si128(reinterpret_cast<__m128i*>(froms), from);
    _mm_store_si128(reinterpret_cast<__m128i*>(tos), to);
    const int uprights = _mm256_movemask_pd(upright);
    // The crossing sides in order, with no step that depends on which sides
    // cross: each row's pattern is its own.
    static constexpr std::uint8_t order[16][4] = { { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 1, 0, 0, 0 },
        { 0, 1, 0, 0 }, { 2, 0, 0, 0 }, { 0, 2, 0, 0 }, { 1, 2, 0, 0 }, { 0, 1, 2, 0 },
        { 3, 0, 0, 0 }, { 0, 3, 0, 0 }, { 1, 3, 0, 0 }, { 0, 1, 3, 0 }, { 2, 3, 0, 0 },
        { 0, 2, 3, 0 }, { 1, 2, 3, 0 }, { 0, 1, 2, 3 } };
    for (int i = 0; i < 4; ++i) {
        const int e = order[crossing][i];
        p.pieces[i]
            = { as[e], bs[e], ds[e], froms[e], tos[e], weights[e], bool(uprights & (1 << e)) };
    }
    static constexpr std::uint8_t counts[16] = { 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4 };
    const __m128i in = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
        _mm256_castpd_si256(cross), _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
    const int touched = sumOf(_mm_and_si128(in,
        _mm_max_epi32(
            _mm_setzero_si128(), _mm_sub_epi32(to, _mm_sub_epi32(from, _mm_set1_epi32(1))))));
    p.n = counts[crossing];
    p.first = leastOf(_mm_blendv_epi8(_mm_set1_epi32(INT_MAX), from, in));
    p.last = greatestOf(_mm_blendv_epi8(_mm_set1_epi32(INT_MIN), to, in));
    p.far = p.n > 0 && p.last - p.first + 1 > touched + 8;
}

// The row's pieces cut to the clip's columns: what lies left of them covers
// every pixel shown by its whole height (added to flat), what lies right of
// them none. Returns the number of pieces left.
WIDE int cutToColumns(const RowPieces& row, const Target& t, Piece* pieces, double& flat)
{
    const double shownLo = t.left;
    const double shownHi = t.right + 1.0;
    int n = 0;
    for (int i = 0; i < row.n; ++i) {
        Piece p = row.pieces[i];
        if (p.b <= shownLo) {
            flat += p.d;
            continue;
        }
        if (p.a >= shownHi)
            continue;
        if (p.a < shownLo || p.b > shownHi) {
            const double width = p.b - p.a;
            if (p.a < shownLo)
                flat += p.d * (shownLo - p.a) / width;
            const double a = std::max(p.a, shownLo);
            const double b = std::min(p.b, shownHi);
            p.d *= (b - a) / width;
            p.a = a;
            p.b = b;
            p.upright = b - a < uprightRun;
            p.weight = float(p.upright ? p.d : p.d / (b - a));
        }
        p.first = ifloor(p.a);
        p.last = std::min(iceil(p.b) - 1, t.right);
        pieces[n++] = p;
    }
    return n;
}

// A row at a stroke's end, its sides cut to the clip's columns.
WIDE void paintEndRow(const Target& t, const Sides4& sides, int row)
{
    RowPieces uncut;
    prepareRowPieces(sides, row, uncut);
    Piece pieces[4];
    double flat = 0.0; // the share of the pixels left of every piece
    const int n = cutToColumns(uncut, t, pieces, flat);
    quint32* line = t.line(row);
    if (n == 0) {
        paintRun(line, t.left, t.right, flat, t.colour);
        return;
    }
    // Mostly the pieces lie close together (a pen of a few pixels): the
    // pixels from the first they touch to the last are worked out as one
    // stretch, with no more decisions that depend on where they fall.
    int first = pieces[0].first;
    int last = pieces[0].last;
    int touched = 0;
    double after = flat;
    for (int i = 0; i < n; ++i) {
        first = std::min(first, pieces[i].first);
        last = std::max(last, pieces[i].last);
        touched += std::max(0, pieces[i].last - pieces[i].first + 1);
        after += pieces[i].d;
    }
    if (last - first + 1 <= touched + 8) {
        paintRun(line, t.left, first - 1, flat, t.colour);
        if (last >= first)
            paintPieces(line, first, last, t.right, pieces, n, flat, t.colour);
        paintRun(line, std::max(first, last + 1), t.right, after, t.colour);
        return;
    }
    // Else (a long, nearly level end) the covered share holds between the
    // pixels the pieces touch, and is filled there at once: up to a quarter
    // of the paint of the redox types' curves, paired runs. Where they touch,
    // the pieces that overlap there are worked out together.
    for (int r = 1; r < n; ++r)
        for (int q = r; q > 0 && pieces[q].first < pieces[q - 1].first; --q)
            std::swap(pieces[q], pieces[q - 1]);
    int x = t.left;
    for (int i = 0; i < n && x <= t.right;) {
        const int from = std::max(pieces[i].first, x);
        if (from > x)
            paintRun(line, x, std::min(from - 1, t.right), flat, t.colour);
        int to = pieces[i].last;
        int j = i + 1;
        while (j < n && pieces[j].first <= to + 1)
            to = std::max(to, pieces[j++].last);
        if (to >= from)
            paintPieces(line, from, to, t.right, pieces + i, j - i, flat, t.colour);
        for (; i < j; ++i)
            flat += pieces[i].d;
        x = std::max(from, to + 1);
    }
    if (x <= t.right)
        paintRun(line, x, t.right, flat, t.colour);
}

// Rows row .. end at the ends of a stroke that lies inside the clip's
// columns, each painted from its pieces as paintEndRow paints them, eight
// pixels at a time, with no share left or right of them: the same shares,
// with none of the steps between, each row's pieces worked out while the row
// before is painted (up to a sixth of the paint of 20 series at device pixel
// ratio 1, paired runs). Stops, having painted nothing of it, at a row whose
// pieces lie far apart, or reach left of the clip's first column (a side
// worked out to a hair left of a corner on it), or whose eight pixels at a
// time would pass its last column; returns that row, or end + 1.
WIDE int paintEndRowsInside(const Target& t, const Sides4& sides, int row, int end)
{
    RowPieces rows[2];
    RowPieces* at = &rows[0];
    RowPieces* after = &rows[1];
    prepareRowPieces(sides, row, *at);
    for (; row <= end; ++row, std::swap(at, after)) {
        const RowPieces& p = *at;
        if (p.n > 0
            && (p.far || p.first < t.left || p.first + ((p.last - p.first) / 8) * 8 + 7 > t.right))
            return row;
        if (row < end)
            prepareRowPieces(sides, row + 1, *after);
        quint32* line = t.line(row);
        for (int x = p.first; x <= p.last; x += 8)
            paintPieces8(line, x, p.last, 8, p.pieces, p.n, 0.0, t.colour);
    }
    return row;
}

// Rows from .. to at the ends of a stroke; inside: the stroke lies inside
// the clip's columns.
WIDE void paintEndRows(const Target& t, const Sides4& sides, int from, int to, bool inside)
{
    for (int row = from; row <= to; ++row) {
        if (inside) {
            row = paintEndRowsInside(t, sides, row, to);
            if (row > to)
                break;
        }
        paintEndRow(t, sides, row);
    }
}

// ------------------------------------------------------------ a stroke

// A height taken to within a few rows of the clip's, so that no coordinate
// far outside it turns into an int: only the clip's rows are walked.
double nearRows(double y, const QRect& clip)
{
    return std::clamp(y, clip.top() - 4.0, clip.bottom() + 4.0);
}

// The rows of the stroke of corners 0-1-2-3 that only its two long sides
// (0-1 and 2-3) cross, each over its full height, between its ends (1-2 and
// 3-0): first .. last, none where last < first (an end spans the other's
// rows).
struct Rows {
    int first, last;
};

Rows middleRows(const QPointF* corners, const QRect& clip)
{
    const double p0 = nearRows(std::min(corners[3].y(), corners[0].y()), clip);
    const double p1 = nearRows(std::max(corners[3].y(), corners[0].y()), clip);
    const double q0 = nearRows(std::min(corners[1].y(), corners[2].y()), clip);
    const double q1 = nearRows(std::max(corners[1].y(), corners[2].y()), clip);
    if (p1 <= q0)
        return { iceil(p1), ifloor(q0) - 1 };
    if (q1 <= p0)
        return { iceil(q1), ifloor(p0) - 1 };
    return { 0, -1 };
}

// The band of the stroke of corners 0-1-2-3, whose long sides run slope
// pixels across per row down.
Band bandOf(const QPointF* corners, double slope, const Target& t)
{
    // A point on each long side, the left one first.
    QPointF leftStart = corners[0];
    QPointF rightStart = corners[3];
    if (corners[3].x() - corners[3].y() * slope < corners[0].x() - corners[0].y() * slope)
        std::swap(leftStart, rightStart);
    Band band;
    band.run = float(std::abs(slope));
    band.upright = band.run < 1.0f / 256.0f;
    band.perpixel = band.upright ? 0.0f : 1.0f / band.run;
    band.leftX = leftStart.x();
    band.leftY = leftStart.y();
    band.rightX = rightStart.x();
    band.rightY = rightStart.y();
    band.slope = slope;
    band.back = std::min(0.0, slope);
    band.first = t.left;
    band.limit = t.right;
    return band;
}

// The stroke whose outline runs through corners 0-1-2-3 (0-1 and 2-3 its
// long sides), inside the clip: the rows along it as a band where it lies
// inside the clip's columns, the rows at its ends (and every row of a stroke
// reaching out of the clip's columns) side by side.
WIDE void fillStroke(const QPointF* corners, const QRect& clip, const Target& t)
{
    Sides4 sides;
    double top = corners[0].y(), bottom = top, left = corners[0].x(), right = left;
    for (int e = 0; e < 4; ++e) {
        const QPointF& p = corners[e];
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        if (p.y() != corners[(e + 1) % 4].y())
            sides.add(p, corners[(e + 1) % 4]);
    }
    const int firstRow = std::max(ifloor(nearRows(top, clip)), clip.top());
    const int lastRow = std::min(iceil(nearRows(bottom, clip)) - 1, clip.bottom());
    if (firstRow > lastRow)
        return;

    const double slope = (corners[1].x() - corners[0].x()) / (corners[1].y() - corners[0].y());
    Rows middle { 0, -1 };
    if (left >= t.left && right < t.right + 1 && std::isfinite(slope))
        middle = middleRows(corners, clip);
    middle.first = std::max(middle.first, firstRow);
    middle.last = std::min(middle.last, lastRow);
    if (middle.first <= middle.last)
        paintBand(t, bandOf(corners, slope, t), middle.first, middle.last);

    // A stroke wholly inside the clip's columns has no part of a side to cut
    // away in any row.
    const bool within = left > t.left && right < t.right + 1;
    if (middle.first <= middle.last) {
        paintEndRows(t, sides, firstRow, middle.first - 1, within);
        paintEndRows(t, sides, middle.last + 1, lastRow, within);
    } else {
        paintEndRows(t, sides, firstRow, lastRow, within);
    }
}

} // namespace
#endif

bool StrokeRaster::allowWideSteps(bool allowed)
{
    const bool before = wideAllowed;
    wideAllowed = allowed;
    return before;
}

bool StrokeRaster::available()
{
    return wideSteps();
}

bool StrokeRaster::handles(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

StrokeRaster::StrokeRaster(QImage& picture, std::vector<QRect> clip)
    : m_picture(picture)
{
    // Every pixel walked lies in a clip rectangle: one reaching past the
    // picture is cut to it.
    for (const QRect& r : clip)
        if (const QRect in = r & picture.rect(); !in.isEmpty())
            m_clip.push_back(in);
}

void StrokeRaster::stroke(QPointF a, QPointF b, double width)
{
    // Nothing that is not finite has a place in the pixels.
    if (!available() || !(width > 0.0) || !std::isfinite(width) || !std::isfinite(a.x())
        || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return;
    // Wider than any picture: the same strip across it, and the corners'
    // arithmetic stays far from overflow.
    width = std::min(width, maxwidth);
    const double half = 0.5 * width;
    // Reach of the stroke beyond its centre line, with a pixel to spare.
    const double margin = width + 2.0;
    for (const QRect& clip : m_clip) {
        // Mostly the whole stroke lies well inside: nothing to cut.
        if (std::min(a.x(), b.x()) >= clip.left() - margin
            && std::max(a.x(), b.x()) <= clip.right() + 1 + margin
            && std::min(a.y(), b.y()) >= clip.top() - margin
            && std::max(a.y(), b.y()) <= clip.bottom() + 1 + margin) {
            strokeWithin(a, b, half, clip);
            continue;
        }
        // The centre line cut to the clip widened by the margin (Liang and
        // Barsky): what lies beyond cannot reach the clip, and the cut ends
        // lie outside it.
        const double origin[2] = { a.x(), a.y() };
        const double delta[2] = { b.x() - a.x(), b.y() - a.y() };
        const double low[2] = { clip.left() - margin, clip.top() - margin };
        const double high[2] = { clip.right() + 1 + margin, clip.bottom() + 1 + margin };
        double t0 = 0.0;
        double t1 = 1.0;
        bool outside = false;
        for (int i = 0; i < 2 && !outside; ++i) {
            if (delta[i] == 0.0) {
                outside = origin[i] < low[i] || origin[i] > high[i];
                continue;
            }
            double tl = (low[i] - origin[i]) / delta[i];
            double th = (high[i] - origin[i]) / delta[i];
            if (tl > th)
                std::swap(tl, th);
            t0 = std::max(t0, tl);
            t1 = std::min(t1, th);
            outside = !(t0 < t1);
        }
        if (outside)
            continue;
        strokeWithin(QPointF(origin[0] + t0 * delta[0], origin[1] + t0 * delta[1]),
            QPointF(origin[0] + t1 * delta[0], origin[1] + t1 * delta[1]), half, clip);
    }
}

void StrokeRaster::strokeWithin(QPointF p, QPointF q, double half, const QRect& clip)
{
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0))
        return;
    const QPointF normal(-dy / length * half, dx / length * half);
    const QPointF corners[4] = { p + normal, q + normal, q - normal, p - normal };
#if defined(STROKERASTER_WIDE_STEPS)
    // The painter drawing on the picture holds these same pixels; bits()
    // would detach a shared picture from them. The colour is kept apart
    // from the pixels, which the compiler must otherwise assume it might
    // share memory with.
    const Target t { const_cast<uchar*>(m_picture.constBits()), m_picture.bytesPerLine(),
        clip.left(), clip.right(), m_color };
    fillStroke(corners, clip, t);
#endif
}
