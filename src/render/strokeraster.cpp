#include "render/strokeraster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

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

// A covered share (signed, of 1) as an alpha of 0..255.
inline quint32 coverage(double share)
{
    return quint32(std::min(1.0, std::abs(share)) * 255.0 + 0.5);
}

// Source over: the opaque colour at the given alpha over the pixel,
// (colour a + pixel (255 - a)) / 255 for every channel, rounded once.
inline void blend(quint32& pixel, quint32 colour, quint32 alpha)
{
    const quint32 rest = 255 - alpha;
    quint32 t = (colour & 0xff00ff) * alpha + (pixel & 0xff00ff) * rest;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 x = ((colour >> 8) & 0xff00ff) * alpha + ((pixel >> 8) & 0xff00ff) * rest;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    pixel = x | t;
}

// The covered shares of the pixels of a row between two parallel sides that
// cross the whole row over the same run (the rows of a stroke away from its
// ends), each pixel worked out on its own, with no branch that depends on
// where the sides fall: four pixels at a time, and no misjudged jumps. The x
// of pixels and sides are taken from the first pixel of the row that either
// side touches, so they stay small and single precision holds the shares to
// far below a level.
struct Band {
    float run; // how far each side runs across the row
    float perpixel; // 1 / run
    bool upright; // a run too short to divide by: each side taken at its mean x
    // A point on each side, the sides' x per row down, and the step from a
    // side's x at the top of a row to its smaller x in the row.
    double leftX, leftY, rightX, rightY, slope, back;
    int first, limit; // the clip's first and last column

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
        const double a = leftX + (row - leftY) * slope + back;
        const double b = rightX + (row - rightY) * slope + back;
        const int from = std::max(ifloor(a), first);
        return { from, std::min(iceil(b + run) - 1, limit), float(a - from), float(b - from) };
    }

    // The share of pixel c (x from c to c + 1) that lies right of a side from
    // x = a to a + run: along the side, the part of the pixel's width right
    // of it, averaged. Each piece of the side left of the pixel adds its
    // whole length, each piece across it its mean share.
    float right(float a, float c) const
    {
        if (upright)
            return std::clamp(c + 1.0f - (a + 0.5f * run), 0.0f, 1.0f);
        const float b = a + run;
        const float lo = std::clamp(a, c, c + 1.0f);
        const float hi = std::clamp(b, c, c + 1.0f);
        const float left = std::max(0.0f, std::min(b, c) - a);
        return (left + (hi - lo) * (c + 1.0f - 0.5f * (lo + hi))) * perpixel;
    }

    // The alpha of pixel c between sides starting at a (left) and b (right).
    quint32 alpha(float a, float b, float c) const
    {
        const float share = std::clamp(right(a, c) - right(b, c), 0.0f, 1.0f);
        return quint32(share * 255.0f + 0.5f);
    }
};

#if defined(__SSE2__)
// The same shares, of pixels c .. c + 3 at once, as alphas.
inline __m128i bandAlphas(const Band& band, __m128 a, __m128 b, __m128 c)
{
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 run = _mm_set1_ps(band.run);
    const __m128 c1 = _mm_add_ps(c, one);
    auto right = [&](__m128 from) {
        if (band.upright) {
            const __m128 mean = _mm_add_ps(from, _mm_mul_ps(half, run));
            return _mm_min_ps(one, _mm_max_ps(zero, _mm_sub_ps(c1, mean)));
        }
        const __m128 to = _mm_add_ps(from, run);
        const __m128 lo = _mm_min_ps(c1, _mm_max_ps(from, c));
        const __m128 hi = _mm_min_ps(c1, _mm_max_ps(to, c));
        const __m128 left = _mm_max_ps(zero, _mm_sub_ps(_mm_min_ps(to, c), from));
        const __m128 across
            = _mm_mul_ps(_mm_sub_ps(hi, lo), _mm_sub_ps(c1, _mm_mul_ps(half, _mm_add_ps(lo, hi))));
        return _mm_mul_ps(_mm_add_ps(left, across), _mm_set1_ps(band.perpixel));
    };
    const __m128 share = _mm_min_ps(one, _mm_max_ps(zero, _mm_sub_ps(right(a), right(b))));
    return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(share, _mm_set1_ps(255.0f)), half));
}

// Source over for four pixels at once, as blend() does each: colour16 holds
// the colour's channels as 16-bit lanes, twice.
inline __m128i blend4(__m128i pixels, __m128i alphas, __m128i colour16)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i round = _mm_set1_epi16(0x80);
    __m128i a = _mm_packs_epi32(alphas, alphas);
    a = _mm_unpacklo_epi16(a, a);
    auto mix = [&](__m128i p, __m128i al) {
        __m128i t = _mm_add_epi16(
            _mm_mullo_epi16(colour16, al), _mm_mullo_epi16(p, _mm_sub_epi16(full, al)));
        t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), round);
        return _mm_srli_epi16(t, 8);
    };
    const __m128i lo = mix(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(a, a));
    const __m128i hi = mix(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(a, a));
    return _mm_packus_epi16(lo, hi);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define STROKERASTER_WIDE_STEPS 1
#include <immintrin.h>

// Where the processor has the 256-bit steps, the same arithmetic lane for
// lane, eight lanes at a time, so the pixels come out the same either way.
#define STROKERASTER_WIDE __attribute__((target("avx2")))

bool wideAllowed = true;

bool wideSteps()
{
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide && wideAllowed;
}

// Band::right for eight lanes, for a band upright or not.
template <bool Upright>
STROKERASTER_WIDE inline __m256 rightOf8(const Band& band, __m256 from, __m256 c)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 run = _mm256_set1_ps(band.run);
    const __m256 c1 = _mm256_add_ps(c, one);
    if constexpr (Upright) {
        const __m256 mean = _mm256_add_ps(from, _mm256_mul_ps(half, run));
        return _mm256_min_ps(one, _mm256_max_ps(zero, _mm256_sub_ps(c1, mean)));
    } else {
        const __m256 to = _mm256_add_ps(from, run);
        const __m256 lo = _mm256_min_ps(c1, _mm256_max_ps(from, c));
        const __m256 hi = _mm256_min_ps(c1, _mm256_max_ps(to, c));
        const __m256 left = _mm256_max_ps(zero, _mm256_sub_ps(_mm256_min_ps(to, c), from));
        const __m256 across = _mm256_mul_ps(
            _mm256_sub_ps(hi, lo), _mm256_sub_ps(c1, _mm256_mul_ps(half, _mm256_add_ps(lo, hi))));
        return _mm256_mul_ps(_mm256_add_ps(left, across), _mm256_set1_ps(band.perpixel));
    }
}

STROKERASTER_WIDE inline __m256 rightOf8(const Band& band, __m256 from, __m256 c)
{
    return band.upright ? rightOf8<true>(band, from, c) : rightOf8<false>(band, from, c);
}

// The colour at weight w over p, each in 16-bit lanes, rounded as blend().
STROKERASTER_WIDE inline __m256i mix8(__m256i p, __m256i w, __m256i colour16)
{
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(colour16, w),
        _mm256_mullo_epi16(p, _mm256_sub_epi16(_mm256_set1_epi16(255), w)));
    t = _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(t, 8);
}

// Source over for eight pixels at once, as blend4 does each four.
STROKERASTER_WIDE inline __m256i blend8(__m256i pixels, __m256i alphas, quint32 colour)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i colour16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(colour)), zero);
    // Each alpha (0..255, the low byte of its lane) spread to the four
    // 16-bit channels of its pixel, for the pixels of each half.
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

constexpr int pairAhead = 8;

// How far in bytes the pixels rows rows down a band lie from a row's first
// pixel: the rows down and the columns the band moves meanwhile (to within a
// pixel, as a fetch needs it).
qsizetype bytesAhead(const Band& band, qsizetype stride, int rows)
{
    return rows * stride + 4 * qsizetype(std::clamp(rows * band.slope, -64.0, 64.0));
}

// Asks for the pixels at p + offset to be fetched, and those at p + offset +
// also. A hint only: memory there, inside the picture or not, is not read.
inline void fetchAhead(const void* p, qsizetype offset, qsizetype also)
{
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p) + std::uintptr_t(offset);
    __builtin_prefetch(reinterpret_cast<const void*>(at), 1);
    __builtin_prefetch(reinterpret_cast<const void*>(at + std::uintptr_t(also)), 1);
}

// Rows row, row + 1, ... of the band two at a time, four pixels each, while
// both rows of a pair are narrow (and up to last): most rows along a stroke
// of a pen of a few pixels touch four pixels or fewer. Returns the first row
// not painted. The pixels pairAhead rows on are fetched meanwhile: the
// picture's rows lie far apart, and most of the time went on waiting for
// them.
// A pair of rows of the band, where their first pixels lie (bytes from the
// picture's first) and their alphas, from the left side's x in the first
// row; not narrow (ok false) where either row touches more than four pixels
// or reaches past the picture's last column. Worked out ahead of painting,
// for rows that may lie past the picture: no pointer is formed until then.
struct Pair {
    qsizetype at0, at1;
    __m256i alphas;
    bool ok;
};

template <bool Upright, bool Inside>
STROKERASTER_WIDE inline Pair preparePair(
    const Band& band, qsizetype stride, double x, int row, double width)
{
    const __m256 c = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 0.0f, 1.0f, 2.0f, 3.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 full = _mm256_set1_ps(255.0f);
    // The last pixel touched lies reach beyond the left side's smaller x.
    const double reach = width + band.run;
    // The two rows' numbers side by side: x, floor and the rest as ifloor()
    // and the scalar steps give them, and each row's a and b in its half.
    const __m128d xs = _mm_add_pd(_mm_set1_pd(x), _mm_set_pd(band.slope, 0.0));
    const __m128d floors = _mm_floor_pd(xs);
    const __m128d f = _mm_sub_pd(xs, floors);
    const __m128i froms = _mm_cvttpd_epi32(floors);
    const int from0 = _mm_cvtsi128_si32(froms);
    const int from1 = _mm_extract_epi32(froms, 1);
    Pair p;
    p.ok = !_mm_movemask_pd(_mm_cmpgt_pd(_mm_add_pd(f, _mm_set1_pd(reach)), _mm_set1_pd(4.0)))
        && (Inside
            || (std::min(from0, from1) >= band.first && std::max(from0, from1) + 3 <= band.limit));
    p.at0 = row * stride + 4 * qsizetype(from0);
    p.at1 = (row + 1) * stride + 4 * qsizetype(from1);
    const __m256 ab = _mm256_castps128_ps256(
        _mm256_cvtpd_ps(_mm256_set_m128d(_mm_add_pd(f, _mm_set1_pd(width)), f)));
    const __m256 a = _mm256_permutevar8x32_ps(ab, _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1));
    const __m256 b = _mm256_permutevar8x32_ps(ab, _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3));
    const __m256 share = _mm256_min_ps(one,
        _mm256_max_ps(
            zero, _mm256_sub_ps(rightOf8<Upright>(band, a, c), rightOf8<Upright>(band, b, c))));
    p.alphas = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(share, full), half));
    return p;
}

// Inside: every pair up to last lies well inside the clip's columns.
template <bool Upright, bool Inside>
STROKERASTER_WIDE int paintBandPairsOf(
    uchar* bits, qsizetype stride, const Band& shared, int row, int last, quint32 colour)
{
    // A copy the pixels' stores cannot be taken to change: read once, not
    // again for every pair.
    const Band band = shared;
    // The left side's smaller x in the row, a step of the slope a row; the
    // right side's lies width beyond it.
    const double width = band.rightX - band.leftX - (band.rightY - band.leftY) * band.slope;
    double x = band.leftX + (row - band.leftY) * band.slope + band.back;
    const qsizetype ahead = bytesAhead(band, stride, pairAhead);
    if (row >= last)
        return row;
    // Each pair's shares are worked out while the pair before is blended:
    // the next pair's arithmetic starts before this one's pixels are in.
    Pair pair = preparePair<Upright, Inside>(band, stride, x, row, width);
    while (pair.ok) {
        const double next = x + 2.0 * band.slope;
        const Pair after = preparePair<Upright, Inside>(band, stride, next, row + 2, width);
        auto* line0 = reinterpret_cast<__m128i*>(bits + pair.at0);
        auto* line1 = reinterpret_cast<__m128i*>(bits + pair.at1);
        if (row + pairAhead + 1 < last)
            fetchAhead(line0, ahead, stride);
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

// The same, with the test for an upright band taken once, not in every step.
STROKERASTER_WIDE int paintBandPairs(
    uchar* bits, qsizetype stride, const Band& band, int row, int last, quint32 colour)
{
    // The left side's smaller x at the first row and past the last: x runs
    // evenly between, and the steps' roundings stay far below the pixel
    // to spare.
    const double x0 = band.leftX + (row - band.leftY) * band.slope + band.back;
    const double x1 = band.leftX + (last + 2 - band.leftY) * band.slope + band.back;
    const bool inside
        = std::min(x0, x1) >= band.first + 1.0 && std::max(x0, x1) + 4.0 <= double(band.limit);
    if (band.upright)
        return inside ? paintBandPairsOf<true, true>(bits, stride, band, row, last, colour)
                      : paintBandPairsOf<true, false>(bits, stride, band, row, last, colour);
    return inside ? paintBandPairsOf<false, true>(bits, stride, band, row, last, colour)
                  : paintBandPairsOf<false, false>(bits, stride, band, row, last, colour);
}
#endif

#if defined(STROKERASTER_WIDE_STEPS)
// Pixels x, x + 1, ... of a row of the band eight at a time, while more than
// four are left (a and b taken from pixel from); returns the first pixel not
// painted.
STROKERASTER_WIDE int paintBand8(quint32* line, int x, int from, int to, int limit,
    const Band& band, float a, float b, quint32 colour)
{
    const __m256 av = _mm256_set1_ps(a);
    const __m256 bv = _mm256_set1_ps(b);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    for (; x + 4 <= to && x + 7 <= limit; x += 8) {
        const __m256 c = _mm256_add_ps(_mm256_set1_ps(float(x - from)),
            _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f));
        const __m256 share = _mm256_min_ps(
            one, _mm256_max_ps(zero, _mm256_sub_ps(rightOf8(band, av, c), rightOf8(band, bv, c))));
        const __m256i alphas = _mm256_cvttps_epi32(
            _mm256_add_ps(_mm256_mul_ps(share, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f)));
        auto* p = reinterpret_cast<__m256i*>(line + x);
        _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), alphas, colour));
    }
    return x;
}
#endif

#if defined(STROKERASTER_WIDE_STEPS)
// A row of the band of eight pixels or fewer, where its first pixel lies and
// its alphas, as a Pair; not so (ok false) where it touches more or reaches
// past the picture's last column.
struct Row8 {
    qsizetype at;
    __m256i alphas;
    bool ok;
};

template <bool Upright>
STROKERASTER_WIDE inline Row8 prepareRow8(const Band& band, qsizetype stride, int row)
{
    const __m256 c = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const Band::Row r = band.at(row);
    Row8 p;
    p.ok = r.to - r.from <= 7 && r.from + 7 <= band.limit;
    p.at = row * stride + 4 * qsizetype(r.from);
    const __m256 share = _mm256_min_ps(one,
        _mm256_max_ps(zero,
            _mm256_sub_ps(rightOf8<Upright>(band, _mm256_set1_ps(r.a), c),
                rightOf8<Upright>(band, _mm256_set1_ps(r.b), c))));
    p.alphas = _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(share, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f)));
    return p;
}

// Rows row .. stop of the band one at a time, eight pixels each, while each
// touches eight pixels or fewer inside the picture's columns: the rows along
// a stroke of a pen of a few pixels at twice the resolution. The pixels of
// the row ahead rows on (up to last; offset bytes on from the row's first
// pixel, see bytesAhead) are fetched meanwhile. The same shares
// as paintBand gives them. Returns the first row not painted.
template <bool Upright>
STROKERASTER_WIDE int paintBandRowsOf(uchar* bits, qsizetype stride, const Band& shared, int row,
    int stop, int last, int ahead, qsizetype offset, quint32 colour)
{
    const Band band = shared; // as in paintBandPairs
    if (row > stop)
        return row;
    // Each row's shares worked out while the row before is blended, as the
    // pairs are.
    Row8 at = prepareRow8<Upright>(band, stride, row);
    while (at.ok) {
        const Row8 after = prepareRow8<Upright>(band, stride, row + 1);
        auto* p = reinterpret_cast<__m256i*>(bits + at.at);
        if (row + ahead <= last)
            fetchAhead(p, offset, 28);
        _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), at.alphas, colour));
        if (++row > stop)
            break;
        at = after;
    }
    return row;
}

// The same, with the test for an upright band taken once.
STROKERASTER_WIDE int paintBandRows(uchar* bits, qsizetype stride, const Band& band, int row,
    int stop, int last, int ahead, qsizetype offset, quint32 colour)
{
    return band.upright
        ? paintBandRowsOf<true>(bits, stride, band, row, stop, last, ahead, offset, colour)
        : paintBandRowsOf<false>(bits, stride, band, row, stop, last, ahead, offset, colour);
}
#endif

#if defined(STROKERASTER_WIDE_STEPS)
// Pixels from .. to of a row blended toward colour at one alpha, eight at a
// time while eight are left; returns the first pixel not painted.
STROKERASTER_WIDE int blendRun8(quint32* line, int from, int to, quint32 colour, quint32 alpha)
{
    const __m256i alphas = _mm256_set1_epi32(int(alpha));
    for (; from + 7 <= to; from += 8) {
        auto* p = reinterpret_cast<__m256i*>(line + from);
        _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), alphas, colour));
    }
    return from;
}
#endif

// paintBandPairs one pixel at a time, lane for lane: where the 256-bit steps
// are not taken, the same pairs of rows come out the same.
int paintBandPairsLanes(
    uchar* bits, qsizetype stride, const Band& band, int row, int last, quint32 colour)
{
    const double x0 = band.leftX + (row - band.leftY) * band.slope + band.back;
    const double x1 = band.leftX + (last + 2 - band.leftY) * band.slope + band.back;
    const bool inside
        = std::min(x0, x1) >= band.first + 1.0 && std::max(x0, x1) + 4.0 <= double(band.limit);
    const double width = band.rightX - band.leftX - (band.rightY - band.leftY) * band.slope;
    const double reach = width + band.run;
    double x = x0;
    while (row < last) {
        const double xs[2] = { x + 0.0, x + band.slope };
        int froms[2];
        double f[2];
        for (int i = 0; i < 2; ++i) {
            const double floor = std::floor(xs[i]);
            f[i] = xs[i] - floor;
            froms[i] = int(floor);
        }
        if (f[0] + reach > 4.0 || f[1] + reach > 4.0
            || !(inside
                || (std::min(froms[0], froms[1]) >= band.first
                    && std::max(froms[0], froms[1]) + 3 <= band.limit)))
            break;
        for (int i = 0; i < 2; ++i) {
            auto* line = reinterpret_cast<quint32*>(bits + (row + i) * stride) + froms[i];
            for (int c = 0; c < 4; ++c)
                blend(line[c], colour, band.alpha(float(f[i]), float(f[i] + width), float(c)));
        }
        row += 2;
        x += 2.0 * band.slope;
    }
    return row;
}

// Pixels from .. to of a row at one covered share, where the stroke's
// coverage holds between the cells its sides touch.
void paintRun(quint32* line, int from, int to, double share, quint32 colour)
{
    // Mostly the stretches outside the stroke, at no share.
    if (std::abs(share) < 0.5 / 255.0)
        return;
    const quint32 alpha = coverage(share);
    if (alpha == 255) {
        std::fill(line + from, line + std::max(from, to + 1), colour);
        return;
    }
    if (alpha == 0)
        return;
    int x = from;
#if defined(STROKERASTER_WIDE_STEPS)
    // A stroke along a row (an axis, a flat stretch of a curve) leaves long
    // runs at one share in the rows its sides cross.
    if (wideSteps())
        x = blendRun8(line, x, to, colour, alpha);
#endif
    for (; x <= to; ++x)
        blend(line[x], colour, alpha);
}

// Pixels from .. to of a row between the band's sides, starting at a and b
// (x relative to pixel from), inside the picture's columns limit at most.
void paintBandStretch(quint32* line, int from, int to, [[maybe_unused]] int limit, const Band& band,
    float a, float b, quint32 colour)
{
    int x = from;
#if defined(STROKERASTER_WIDE_STEPS)
    if (wideSteps())
        x = paintBand8(line, x, from, to, limit, band, a, b, colour);
#endif
#if defined(__SSE2__)
    const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), _mm_setzero_si128());
    const __m128 av = _mm_set1_ps(a);
    const __m128 bv = _mm_set1_ps(b);
    __m128 c = _mm_add_ps(_mm_set1_ps(float(x - from)), _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f));
    const __m128 four = _mm_set1_ps(4.0f);
    // Four at a time while they lie in the picture's columns; the pixels
    // beyond to take alpha 0 and keep their colour.
    for (; x <= to && x + 3 <= limit; x += 4, c = _mm_add_ps(c, four)) {
        auto* p = reinterpret_cast<__m128i*>(line + x);
        _mm_storeu_si128(p, blend4(_mm_loadu_si128(p), bandAlphas(band, av, bv, c), colour16));
    }
#endif
    for (; x <= to; ++x)
        blend(line[x], colour, band.alpha(a, b, float(x - from)));
}

// The same, filling the pixels wholly between the sides (a wide pen) at once:
// only those the sides cross are worked out.
void paintBand(
    quint32* line, int from, int to, int limit, const Band& band, float a, float b, quint32 colour)
{
    const int leftLast = from + int(std::ceil(a + band.run)) - 1;
    const int rightFirst = from + int(std::floor(b));
    if (rightFirst - leftLast <= 8) {
        paintBandStretch(line, from, to, limit, band, a, b, colour);
        return;
    }
    // The stretch worked out before the solid one may run a few pixels into
    // it: they are covered wholly there, and take the colour either way.
    paintBandStretch(line, from, leftLast, limit, band, a, b, colour);
    std::fill(line + leftLast + 1, line + rightFirst, colour);
    const float shift = float(rightFirst - from);
    paintBandStretch(line, rightFirst, to, limit, band, a - shift, b - shift, colour);
}

// A stroke's four sides, one in each lane, each from its upper end y0 down to
// y1, with its x at y0, its x per row down and the sense in which the outline
// runs along it; lanes without a side run from far below to far above.
struct Sides4 {
    alignas(32) double x0[4] = { 0.0, 0.0, 0.0, 0.0 };
    alignas(32) double y0[4] = { 1e300, 1e300, 1e300, 1e300 };
    alignas(32) double y1[4] = { -1e300, -1e300, -1e300, -1e300 };
    alignas(32) double slope[4] = { 0.0, 0.0, 0.0, 0.0 };
    alignas(32) double sense[4] = { 0.0, 0.0, 0.0, 0.0 };

    void set(int e, double x, double top, double bottom, double perRow, double along)
    {
        x0[e] = x;
        y0[e] = top;
        y1[e] = bottom;
        slope[e] = perRow;
        sense[e] = along;
    }
};

// A side's part within one pixel row, cut to the columns shown: from x = a
// to b (a <= b), closing off height d (signed by the sense in which the
// outline runs along it). It touches the pixels first .. last (none when
// last < first: an upright part on a pixel's edge).
struct Piece {
    double a, b, d;
    int first, last;
    float weight; // d / (b - a), or d where the part is too short to divide by
    bool upright;
};

// A part shorter than this across is taken at its mean x, to far below a
// level: the part of a pixel it leaves out is at most an eighth of it.
constexpr double uprightRun = 1.0 / 256.0;

// d times the share of pixel c (x from c to c + 1) that lies right of the
// piece, as Band::right.
double pieceShare(const Piece& p, int c)
{
    const double a = p.a - c;
    const double b = p.b - c;
    if (p.upright)
        return p.d * std::clamp(1.0 - 0.5 * (a + b), 0.0, 1.0);
    const double lo = std::clamp(a, 0.0, 1.0);
    const double hi = std::clamp(b, 0.0, 1.0);
    const double left = std::max(0.0, std::min(b, 0.0) - a);
    return (left + (hi - lo) * (1.0 - 0.5 * (lo + hi))) * p.d / (b - a);
}

#if defined(STROKERASTER_WIDE_STEPS)
// pieceShare for the eight pixels whose left edges lie at c (lanes, relative
// to where the piece's a and b are measured from), times the piece's weight.
STROKERASTER_WIDE inline __m256 pieceShare8(
    float pa, float pb, float weight, bool upright, __m256 c)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 a = _mm256_set1_ps(pa);
    const __m256 b = _mm256_set1_ps(pb);
    const __m256 w = _mm256_set1_ps(weight);
    const __m256 c1 = _mm256_add_ps(c, one);
    if (upright) {
        const __m256 mean = _mm256_mul_ps(half, _mm256_add_ps(a, b));
        return _mm256_mul_ps(w, _mm256_min_ps(one, _mm256_max_ps(zero, _mm256_sub_ps(c1, mean))));
    }
    const __m256 lo = _mm256_min_ps(c1, _mm256_max_ps(a, c));
    const __m256 hi = _mm256_min_ps(c1, _mm256_max_ps(b, c));
    const __m256 left = _mm256_max_ps(zero, _mm256_sub_ps(_mm256_min_ps(b, c), a));
    const __m256 across = _mm256_mul_ps(
        _mm256_sub_ps(hi, lo), _mm256_sub_ps(c1, _mm256_mul_ps(half, _mm256_add_ps(lo, hi))));
    return _mm256_mul_ps(_mm256_add_ps(left, across), w);
}

// pieceShare8 for a piece that runs across all eight pixels, from left of the
// first (pa <= 0) to right of the last (pb >= 8): each pixel's part right of
// it is its width past pa plus half of its own width, the same sums as
// pieceShare8 works out with its bounds all settled.
STROKERASTER_WIDE inline __m256 spanShare8(float pa, float weight, __m256 c)
{
    const __m256 left = _mm256_sub_ps(c, _mm256_set1_ps(pa));
    return _mm256_mul_ps(_mm256_add_ps(left, _mm256_set1_ps(0.5f)), _mm256_set1_ps(weight));
}

// The eight pixels at px blended toward colour by the pieces' shares sum
// plus before (the share of what lies left of every piece), the share's
// sign dropped and capped at 1; pixels past lane last keep their colour.
STROKERASTER_WIDE inline void blendShares8(
    quint32* px, int last, __m256 sum, double before, quint32 colour)
{
    sum = _mm256_add_ps(sum, _mm256_set1_ps(float(before)));
    const __m256 share
        = _mm256_min_ps(_mm256_set1_ps(1.0f), _mm256_andnot_ps(_mm256_set1_ps(-0.0f), sum));
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i beyond = _mm256_cmpgt_epi32(lanes, _mm256_set1_epi32(last));
    const __m256i alphas = _mm256_andnot_si256(beyond,
        _mm256_cvttps_epi32(
            _mm256_add_ps(_mm256_mul_ps(share, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f))));
    auto* p = reinterpret_cast<__m256i*>(px);
    _mm256_storeu_si256(p, blend8(_mm256_loadu_si256(p), alphas, colour));
}

// paintPieces eight pixels at a time, to the last even where fewer are left
// (the rest keep their colour), inside the picture's columns; returns the
// first pixel not painted.
STROKERASTER_WIDE int paintPieces8(quint32* line, int x, int to, int limit, const Piece* pieces,
    int n, double flat, quint32 colour)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 c = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f);
    for (; x <= to && x + 7 <= limit; x += 8) {
        double before = flat;
        __m256 sum = zero;
        for (int i = 0; i < n; ++i) {
            const Piece& p = pieces[i];
            if (p.b <= x) {
                before += p.d;
                continue;
            }
            if (p.a >= x + 8)
                continue;
            sum = _mm256_add_ps(
                sum, pieceShare8(float(p.a - x), float(p.b - x), p.weight, p.upright, c));
        }
        // Pixels after to are another stretch's: they keep their colour.
        blendShares8(line + x, to - x, sum, before, colour);
    }
    return x;
}
#endif

// One lane of pieceShare8, in the same single-precision steps.
float pieceShareLane(float a, float b, float weight, bool upright, float c)
{
    const float c1 = c + 1.0f;
    if (upright)
        return weight * std::min(1.0f, std::max(0.0f, c1 - 0.5f * (a + b)));
    const float lo = std::min(c1, std::max(a, c));
    const float hi = std::min(c1, std::max(b, c));
    const float left = std::max(0.0f, std::min(b, c) - a);
    return (left + (hi - lo) * (c1 - 0.5f * (lo + hi))) * weight;
}

// paintPieces8 one pixel at a time, lane for lane: where the 256-bit steps
// are not taken, the same eight pixels come out the same.
int paintPiecesLanes(quint32* line, int x, int to, int limit, const Piece* pieces, int n,
    double flat, quint32 colour)
{
    for (; x <= to && x + 7 <= limit; x += 8) {
        double before = flat;
        float sum[8] = {};
        for (int i = 0; i < n; ++i) {
            const Piece& p = pieces[i];
            if (p.b <= x) {
                before += p.d;
                continue;
            }
            if (p.a >= x + 8)
                continue;
            for (int k = 0; k < 8; ++k)
                sum[k] += pieceShareLane(float(p.a - x), float(p.b - x), p.weight, p.upright, k);
        }
        for (int k = 0; k < 8 && x + k <= to; ++k) {
            const float share = std::min(1.0f, std::abs(sum[k] + float(before)));
            blend(line[x + k], colour, quint32(share * 255.0f + 0.5f));
        }
    }
    return x;
}

// Pixels from .. to of a row whose covered share is flat plus the shares the
// pieces close off, inside the picture's columns limit at most. Each piece
// is taken from the pixels at hand, so that its x stays small: eight at a
// time as far as they go, however wide the steps.
void paintPieces(quint32* line, int from, int to, [[maybe_unused]] int limit, const Piece* pieces,
    int n, double flat, quint32 colour)
{
    int x = from;
#if defined(STROKERASTER_WIDE_STEPS)
    if (wideSteps())
        x = paintPieces8(line, x, to, limit, pieces, n, flat, colour);
    else
#endif
        x = paintPiecesLanes(line, x, to, limit, pieces, n, flat, colour);
    if (x > to)
        return;
#if defined(__SSE2__)
    const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), _mm_setzero_si128());
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 c = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
    const __m128 c1 = _mm_add_ps(c, one);
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
    for (; x <= to && x + 3 <= limit; x += 4) {
        double before = flat; // the pieces wholly left of the four pixels
        __m128 sum = zero;
        for (int i = 0; i < n; ++i) {
            const Piece& p = pieces[i];
            if (p.b <= x) {
                before += p.d;
                continue;
            }
            if (p.a >= x + 4)
                continue;
            const __m128 a = _mm_set1_ps(float(p.a - x));
            const __m128 b = _mm_set1_ps(float(p.b - x));
            const __m128 weight = _mm_set1_ps(p.weight);
            if (p.upright) {
                const __m128 mean = _mm_mul_ps(half, _mm_add_ps(a, b));
                sum = _mm_add_ps(sum,
                    _mm_mul_ps(weight, _mm_min_ps(one, _mm_max_ps(zero, _mm_sub_ps(c1, mean)))));
                continue;
            }
            const __m128 lo = _mm_min_ps(c1, _mm_max_ps(a, c));
            const __m128 hi = _mm_min_ps(c1, _mm_max_ps(b, c));
            const __m128 left = _mm_max_ps(zero, _mm_sub_ps(_mm_min_ps(b, c), a));
            const __m128 across = _mm_mul_ps(
                _mm_sub_ps(hi, lo), _mm_sub_ps(c1, _mm_mul_ps(half, _mm_add_ps(lo, hi))));
            sum = _mm_add_ps(sum, _mm_mul_ps(_mm_add_ps(left, across), weight));
        }
        sum = _mm_add_ps(sum, _mm_set1_ps(float(before)));
        const __m128 share = _mm_min_ps(one, _mm_andnot_ps(sign, sum));
        // Pixels after to are another stretch's: they keep their colour.
        const __m128i beyond = _mm_cmpgt_epi32(lanes, _mm_set1_epi32(to - x));
        const __m128i alphas = _mm_andnot_si128(
            beyond, _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(share, _mm_set1_ps(255.0f)), half)));
        auto* px = reinterpret_cast<__m128i*>(line + x);
        _mm_storeu_si128(px, blend4(_mm_loadu_si128(px), alphas, colour16));
    }
#endif
    for (; x <= to; ++x) {
        double share = flat;
        for (int i = 0; i < n; ++i)
            share += pieces[i].b <= x  ? pieces[i].d
                : pieces[i].a >= x + 1 ? 0.0
                                       : pieceShare(pieces[i], x);
        blend(line[x], colour, coverage(share));
    }
}

#if defined(STROKERASTER_WIDE_STEPS)
// A row of a stroke that lies inside the picture's columns: its sides' parts
// in it (pieces, see fill()), worked out all four at once, and the pixels
// they touch. Worked out ahead of painting, for a row that may not be one of
// the stroke's.
struct RowPieces {
    alignas(32) double as[4], bs[4], ds[4];
    alignas(16) float weights[4];
    std::uint8_t sidesIn[4]; // the sides crossing the row, in order
    int n;
    int first, last; // the pixels their pieces touch
    int uprights; // the pieces too short across to divide by
    bool far; // pieces far apart: not painted here
};

// The least, the greatest and the sum of four lanes.
STROKERASTER_WIDE inline int leastOf(__m128i v)
{
    v = _mm_min_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(_mm_min_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1))));
}

STROKERASTER_WIDE inline int greatestOf(__m128i v)
{
    v = _mm_max_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(_mm_max_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1))));
}

STROKERASTER_WIDE inline int sumOf(__m128i v)
{
    v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    return _mm_cvtsi128_si32(_mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1))));
}

STROKERASTER_WIDE inline void prepareRowPieces(const Sides4& sides, int row, RowPieces& p)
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
    _mm256_store_pd(p.as, a);
    _mm256_store_pd(p.bs, b);
    _mm256_store_pd(p.ds, d);
    _mm_store_ps(p.weights, weight);
    p.uprights = _mm256_movemask_pd(upright);
    // The crossing sides in order, and the pixels they touch, with no step
    // that depends on which sides cross: each row's pattern is its own.
    static constexpr std::uint8_t order[16][4] = { { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 1, 0, 0, 0 },
        { 0, 1, 0, 0 }, { 2, 0, 0, 0 }, { 0, 2, 0, 0 }, { 1, 2, 0, 0 }, { 0, 1, 2, 0 },
        { 3, 0, 0, 0 }, { 0, 3, 0, 0 }, { 1, 3, 0, 0 }, { 0, 1, 3, 0 }, { 2, 3, 0, 0 },
        { 0, 2, 3, 0 }, { 1, 2, 3, 0 }, { 0, 1, 2, 3 } };
    std::memcpy(p.sidesIn, order[crossing], 4);
    static constexpr std::uint8_t counts[16] = { 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4 };
    const int n = counts[crossing];
    const __m128i in = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
        _mm256_castpd_si256(cross), _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
    const int first = leastOf(_mm_blendv_epi8(_mm_set1_epi32(INT_MAX), from, in));
    const int last = greatestOf(_mm_blendv_epi8(_mm_set1_epi32(INT_MIN), to, in));
    const int touched = sumOf(_mm_and_si128(in,
        _mm_max_epi32(
            _mm_setzero_si128(), _mm_sub_epi32(to, _mm_sub_epi32(from, _mm_set1_epi32(1))))));
    p.n = n;
    p.first = first;
    p.last = last;
    p.far = n > 0 && last - first + 1 > touched + 8;
}

// Where a row of a flat stroke is long, one side mostly runs along it, and
// the pieces at its ends lie wholly left or right of most of its pixels: the
// runs of eight (at x) between from and to are crossed by that side alone,
// with those before the shares of the pieces wholly left of them. None
// (from > to) in a short row.
struct Span {
    int from = INT_MAX;
    int to = INT_MIN;
    int side = 0;
    double before = 0.0;
};

STROKERASTER_WIDE inline Span spanOf(const RowPieces& p)
{
    Span span;
    if (p.n == 0 || p.last - p.first < 32)
        return span;
    int side = p.sidesIn[0];
    for (int i = 1; i < p.n; ++i) {
        const int e = p.sidesIn[i];
        if (p.bs[e] - p.as[e] > p.bs[side] - p.as[side])
            side = e;
    }
    // The runs lie wholly within the side's run.
    int from = iceil(p.as[side]);
    int to = ifloor(p.bs[side]) - 8;
    const double middle = 0.5 * (p.as[side] + p.bs[side]);
    for (int i = 0; i < p.n; ++i) {
        const int e = p.sidesIn[i];
        if (e == side)
            continue;
        if (p.bs[e] <= middle)
            from = std::max(from, iceil(p.bs[e])); // wholly left from there
        else
            to = std::min(to, ifloor(p.as[e]) - 8); // wholly right up to there
    }
    if (from > to)
        return span;
    // Added as the runs add them, in the order of the sides.
    double before = 0.0;
    for (int i = 0; i < p.n; ++i) {
        const int e = p.sidesIn[i];
        if (e != side && p.bs[e] <= middle)
            before += p.ds[e];
    }
    span.from = from;
    span.to = to;
    span.side = side;
    span.before = before;
    return span;
}

// Rows row .. end of a stroke that lies inside the picture's columns, each
// painted from its pieces as paintPieces paints them, eight pixels at a time,
// with no share left or right of them: the same shares, with none of the
// steps between. Each row's pieces are worked out while the row before is
// painted. Stops, having painted nothing of it, at a row whose pieces lie
// far apart, or reach left of the clip's first column lo (a side worked out
// to a hair left of a corner on it), or whose eight pixels at a time would
// pass its last column limit; returns that row, or end + 1.
STROKERASTER_WIDE int paintRowsPieces(uchar* bits, qsizetype stride, const Sides4& sides, int row,
    int end, int lo, int limit, quint32 colour)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 c = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f);
    RowPieces rows[2];
    RowPieces* at = &rows[0];
    RowPieces* after = &rows[1];
    prepareRowPieces(sides, row, *at);
    for (; row <= end; ++row, std::swap(at, after)) {
        const RowPieces& p = *at;
        const int first = p.first;
        const int last = p.last;
        if (p.n > 0 && (p.far || first < lo || first + ((last - first) / 8) * 8 + 7 > limit))
            return row;
        if (row < end)
            prepareRowPieces(sides, row + 1, *after);
        auto* line = reinterpret_cast<quint32*>(bits + row * stride);
        const Span span = spanOf(p);
        // As paintPieces8, piece for piece.
        for (int x = first; x <= last;) {
            if (x >= span.from && x <= span.to) {
                // Only the one side across these pixels: as below, with the
                // pieces' places settled.
                const float weight = p.weights[span.side];
                do {
                    blendShares8(line + x, last - x,
                        spanShare8(float(p.as[span.side] - x), weight, c), span.before, colour);
                    x += 8;
                } while (x <= span.to);
                continue;
            }
            double before = 0.0;
            __m256 sum = zero;
            for (int i = 0; i < p.n; ++i) {
                const int e = p.sidesIn[i];
                if (p.bs[e] <= x) {
                    before += p.ds[e];
                    continue;
                }
                if (p.as[e] >= x + 8)
                    continue;
                sum = _mm256_add_ps(sum,
                    pieceShare8(float(p.as[e] - x), float(p.bs[e] - x), p.weights[e],
                        p.uprights & (1 << e), c));
            }
            blendShares8(line + x, last - x, sum, before, colour);
            x += 8;
        }
    }
    return row;
}
#endif

} // namespace

bool StrokeRaster::allowWideSteps([[maybe_unused]] bool allowed)
{
#if defined(STROKERASTER_WIDE_STEPS)
    const bool before = wideAllowed;
    wideAllowed = allowed;
    return before;
#else
    return false;
#endif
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
    if (!(width > 0.0) || !std::isfinite(width) || !std::isfinite(a.x()) || !std::isfinite(a.y())
        || !std::isfinite(b.x()) || !std::isfinite(b.y()))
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
    fill(corners, clip);
}

void StrokeRaster::fill(const QPointF* corners, const QRect& clip)
{
    // The four sides, each from its upper end down, with the sense in which
    // the outline runs along it (+1 downwards).
    Sides4 sides;
    int count = 0;
    double top = corners[0].y(), bottom = top, left = corners[0].x(), right = left;
    for (int e = 0; e < 4; ++e) {
        const QPointF& p = corners[e];
        const QPointF& q = corners[(e + 1) % 4];
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        // A side level to within a few of the smallest doubles runs across
        // more pixels a row than a double holds: it closes off no share any
        // pixel could show, and is left out as a level one is.
        const double slope = (q.x() - p.x()) / (q.y() - p.y());
        if (!std::isfinite(slope))
            continue;
        if (p.y() < q.y())
            sides.set(count++, p.x(), p.y(), q.y(), slope, 1.0);
        else
            sides.set(count++, q.x(), q.y(), p.y(), slope, -1.0);
    }
    // Only the rows and columns of the clip are walked; the bounds are taken
    // to it first, so that no coordinate far outside turns into an int.
    auto near = [](double v, int lo, int hi) { return std::clamp(v, lo - 4.0, hi + 4.0); };
    const int firstRow = std::max(ifloor(near(top, clip.top(), clip.bottom())), clip.top());
    const int lastRow = std::min(iceil(near(bottom, clip.top(), clip.bottom())) - 1, clip.bottom());
    if (firstRow > lastRow)
        return;
    // Kept apart from the pixels, which the compiler must otherwise assume
    // they might share memory with.
    const quint32 colour = m_color;
    const int clipLeft = clip.left();
    const int clipRight = clip.right();
    // The painter drawing on the picture holds these same pixels; bits()
    // would detach a shared picture from them.
    uchar* bits = const_cast<uchar*>(m_picture.constBits());
    const qsizetype stride = m_picture.bytesPerLine();
    // Rows that only the two long sides cross, each over its full height
    // (corners 0-1 and 2-3; the ends are 1-2 and 3-0), take a shorter way
    // when the stroke lies inside the clip across: the pixels left of the
    // left side's run are untouched, those between the runs fully covered.
    int middleFirst = 0;
    int middleLast = -1;
    const int rowLo = clip.top();
    const int rowHi = clip.bottom();
    const double capP0 = near(std::min(corners[3].y(), corners[0].y()), rowLo, rowHi);
    const double capP1 = near(std::max(corners[3].y(), corners[0].y()), rowLo, rowHi);
    const double capQ0 = near(std::min(corners[1].y(), corners[2].y()), rowLo, rowHi);
    const double capQ1 = near(std::max(corners[1].y(), corners[2].y()), rowLo, rowHi);
    const double slope = (corners[1].x() - corners[0].x()) / (corners[1].y() - corners[0].y());
    if (left >= clipLeft && right < clipRight + 1 && std::isfinite(slope)) {
        if (capP1 <= capQ0) {
            middleFirst = iceil(capP1);
            middleLast = ifloor(capQ0) - 1;
        } else if (capQ1 <= capP0) {
            middleFirst = iceil(capQ1);
            middleLast = ifloor(capP0) - 1;
        }
    }
    // The long sides' x at height y, the left one first.
    QPointF leftStart = corners[0];
    QPointF rightStart = corners[3];
    if (corners[3].x() - corners[3].y() * slope < corners[0].x() - corners[0].y() * slope)
        std::swap(leftStart, rightStart);
    // Rows that only the long sides cross: each pixel's covered share is the
    // share right of the left side less the share right of the right one.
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
    band.first = clipLeft;
    band.limit = clipRight;
    const int midFrom = std::max(middleFirst, firstRow);
    const int midTo = std::min(middleLast, lastRow);
    // Rows that may touch four pixels or fewer go two at a time where they
    // can; the pixels a few rows on are fetched while these are worked out,
    // a row of the picture apart from these.
    constexpr int ahead = 8;
    const double reach = band.rightX - band.leftX - (band.rightY - band.leftY) * slope + band.run;
    const bool pairs = reach <= 4.0;
#if defined(STROKERASTER_WIDE_STEPS)
    const bool wide = wideSteps();
    const qsizetype offset = wide && midFrom <= midTo ? bytesAhead(band, stride, ahead) : 0;
#else
    constexpr bool wide = false;
#endif
    for (int row = midFrom; row <= midTo;) {
        if (pairs) {
#if defined(STROKERASTER_WIDE_STEPS)
            if (wide)
                row = paintBandPairs(bits, stride, band, row, midTo, colour);
            else
#endif
                row = paintBandPairsLanes(bits, stride, band, row, midTo, colour);
            if (row > midTo)
                break;
        }
#if defined(STROKERASTER_WIDE_STEPS)
        // Rows of up to eight pixels, one at a time: where pairs are taken,
        // only the row that left them, so that the next pair may be.
        if (wide) {
            const int next = paintBandRows(
                bits, stride, band, row, pairs ? row : midTo, midTo, ahead, offset, colour);
            if (next > row) {
                row = next;
                continue;
            }
        }
#endif
        if (row + ahead <= midTo) {
            const double x = band.leftX + (row + ahead - band.leftY) * slope + band.back;
            const uchar* p = bits + (row + ahead) * stride;
            const int from = std::clamp(int(x), clipLeft, clipRight);
            __builtin_prefetch(p + 4 * from, 1);
            __builtin_prefetch(p + 4 * std::min(from + 7, clipRight), 1);
        }
        // A row the pairs leave: the last, or one of a pair not narrow.
        const Band::Row r = band.at(row);
        paintBand(reinterpret_cast<quint32*>(bits + row * stride), r.from, r.to, clipRight, band,
            r.a, r.b, colour);
        ++row;
    }

    const double shownLo = clipLeft;
    const double shownHi = clipRight + 1.0;
#if defined(STROKERASTER_WIDE_STEPS)
    // A stroke wholly inside the picture's columns has no part of a side to
    // cut away in any row: the four sides' pieces are worked out at once.
    const bool within = wide && left > clipLeft && right < clipRight + 1;
#endif
    for (int row = firstRow; row <= lastRow; ++row) {
        if (row == midFrom && midFrom <= midTo) {
            row = midTo;
            continue;
        }
#if defined(STROKERASTER_WIDE_STEPS)
        // Mostly the pieces lie close together (see below): no stretch left
        // or right of them has a share to paint.
        // The rows up to the middle ones, or to the last, are taken in one go.
        if (within) {
            const int end = midFrom <= midTo && row < midFrom ? midFrom - 1 : lastRow;
            row = paintRowsPieces(bits, stride, sides, row, end, clipLeft, clipRight, colour);
            if (row > end) {
                row = end;
                continue;
            }
        }
#endif
        // Each side's part in this row, cut to the columns shown: what lies
        // left of them covers every pixel shown by its whole height, what
        // lies right of them none. x runs evenly along a side, and so does
        // its height.
        Piece pieces[4];
        int n = 0;
        double flat = 0.0; // the share of the pixels left of every piece
        for (int e = 0; e < count; ++e) {
            const double y0 = std::max(sides.y0[e], double(row));
            const double y1 = std::min(sides.y1[e], double(row + 1));
            if (!(y1 > y0))
                continue;
            double xa = sides.x0[e] + (y0 - sides.y0[e]) * sides.slope[e];
            double xb = sides.x0[e] + (y1 - sides.y0[e]) * sides.slope[e];
            double d = (y1 - y0) * sides.sense[e];
            if (xa > xb)
                std::swap(xa, xb);
            if (xb <= shownLo) {
                flat += d;
                continue;
            }
            if (xa >= shownHi)
                continue;
            if (xa < shownLo || xb > shownHi) {
                const double width = xb - xa;
                if (xa < shownLo)
                    flat += d * (shownLo - xa) / width;
                const double a = std::max(xa, shownLo);
                const double b = std::min(xb, shownHi);
                d *= (b - a) / width;
                xa = a;
                xb = b;
            }
            Piece& p = pieces[n++];
            p.a = xa;
            p.b = xb;
            p.d = d;
            p.first = ifloor(xa);
            p.last = std::min(iceil(xb) - 1, clipRight);
            p.upright = xb - xa < uprightRun;
            p.weight = float(p.upright ? d : d / (xb - xa));
        }
        auto* line = reinterpret_cast<quint32*>(bits + row * stride);
        if (n == 0) {
            paintRun(line, clipLeft, clipRight, flat, colour);
            continue;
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
            paintRun(line, clipLeft, first - 1, flat, colour);
            if (last >= first)
                paintPieces(line, first, last, clipRight, pieces, n, flat, colour);
            paintRun(line, std::max(first, last + 1), clipRight, after, colour);
            continue;
        }
        for (int r = 1; r < n; ++r)
            for (int q = r; q > 0 && pieces[q].first < pieces[q - 1].first; --q)
                std::swap(pieces[q], pieces[q - 1]);
        // Else the covered share holds between the pixels the pieces touch,
        // where a flat stretch of the stroke is filled at one coverage; where
        // they touch, the pieces that overlap there are worked out together.
        int x = clipLeft;
        for (int i = 0; i < n && x <= clipRight;) {
            const int first = std::max(pieces[i].first, x);
            if (first > x)
                paintRun(line, x, std::min(first - 1, clipRight), flat, colour);
            int last = pieces[i].last;
            int j = i + 1;
            while (j < n && pieces[j].first <= last + 1)
                last = std::max(last, pieces[j++].last);
            if (last >= first)
                paintPieces(line, first, last, clipRight, pieces + i, j - i, flat, colour);
            for (; i < j; ++i)
                flat += pieces[i].d;
            x = std::max(first, last + 1);
        }
        if (x <= clipRight)
            paintRun(line, x, clipRight, flat, colour);
    }
}
