/*
 * Pins down how numtext turns text into numbers and numbers into text. The lenient reader val
 * takes what number it can from the start of a text and falls back to 0, and the integer reads cut
 * and clamp. The strict readnumber and tosingle return a status instead and write their output
 * argument only on success. The writers str, format and readable are checked against exact texts,
 * and several of their results go back through val, so a change to the reader can also fail tests
 * of the writers.
 */
#include "common/testsupport.h"
#include "core/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct ValCase {
    const char* text;
    double expected;
};

// Reading stops at the first character that cannot continue the number, and what was read so far
// counts. An exponent needs a digit to belong to it, so "3e-" gives 3, and "0x10" gives 0 from its
// leading zero. Words such as "inf" hold no digit at the start and read as 0, although strtod
// would accept them.
TEST(LenientNumber, ReadsTheNumericPrefixAndNothingElse)
{
    const ValCase cases[] = {
        { "", 0 },
        { "   ", 0 },
        { "7", 7 },
        { "  7.5", 7.5 },
        { "\t3", 3 },
        { "+2", 2 },
        { "-2", -2 },
        { ".5", 0.5 },
        { "-.5", -0.5 },
        { "5.", 5 },
        { "1e-3", 0.001 },
        { "1E+2", 100 },
        { "-4.76", -4.76 },
        { "2.5abc", 2.5 },
        { "0.1 M", 0.1 },
        { "3e", 3 },
        { "3e-", 3 },
        { "3ex", 3 },
        { "1,5", 1 },
        { "abc", 0 },
        { "- 5", 0 },
        { "+", 0 },
        { ".", 0 },
        { "nan", 0 },
        { "NaN", 0 },
        { "inf", 0 },
        { "-Infinity", 0 },
        { "&h10", 0 },
        { "0x10", 0 },
        { "1e-400", 0 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numtext::val(QString::fromUtf8(c.text)), c.expected)
            << "text: \"" << c.text << "\"";
}

TEST(LenientNumber, OverflowReadsAsInfinityOfItsSign)
{
    EXPECT_EQ(numtext::val("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numtext::val("-1e400"), -std::numeric_limits<double>::infinity());
}

TEST(LenientNumber, DoesNotDependOnTheSystemLocale)
{
    // The object needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before the three conversions below run.
    const CommaDecimals comma;
    EXPECT_DOUBLE_EQ(numtext::val("2.5"), 2.5);
    EXPECT_EQ(numtext::str(2.5), "2.5");
    EXPECT_EQ(numtext::format(2.5, "0.000"), "2.500");
}

// Truncation differs from rounding down for negatives: "-2.9" gives -2, where floor would give -3.
// The limits matter because C++ leaves the conversion of an out-of-range double, or of NaN, to int
// undefined, so these inputs need an answer before any cast.
TEST(LenientNumber, IntegerFieldsTruncateTowardZeroAndSaturate)
{
    EXPECT_EQ(numtext::valint("2.9"), 2);
    EXPECT_EQ(numtext::valint("-2.9"), -2);
    EXPECT_EQ(numtext::valint("abc"), 0);
    EXPECT_EQ(numtext::valint("1e30"), std::numeric_limits<int>::max());
    EXPECT_EQ(numtext::valint("-1e30"), std::numeric_limits<int>::min());
    EXPECT_EQ(numtext::truncint(std::nan("")), 0);
}

TEST(NumberText, DefaultTextIsShortestAndNeverMinusZero)
{
    // Zero of either sign must give "0"; the two compare equal as doubles, so only the text can
    // show the difference. Exponents carry no padding: "1.5e-7", not "1.5e-07".
    const struct {
        double v;
        const char* text;
    } doubles[] = {
        { 14, "14" },
        { -1, "-1" },
        { 0.5, "0.5" },
        { 0.025, "0.025" },
        { -0.75, "-0.75" },
        { 0.0, "0" },
        { -0.0, "0" },
        { 1e-14, "1e-14" },
        { 1.5e-7, "1.5e-7" },
        { 123456, "123456" },
    };
    for (const auto& c : doubles)
        EXPECT_EQ(numtext::str(c.v), QString(c.text)) << c.v;

    // Single-precision values print as typed, not with their binary tail.
    const struct {
        // Must stay a float so that the single-precision overload of str is chosen. Widened to
        // double, 0.1f is 0.10000000149011612, and its shortest text would show those digits.
        float v;
        const char* text;
    } singles[] = {
        { 0.1f, "0.1" },
        { 0.0314f, "0.0314" },
        { 1e-5f, "1e-5" },
        { -4.76f, "-4.76" },
        { 14.0f, "14" },
        { -0.0f, "0" },
    };
    for (const auto& c : singles)
        EXPECT_EQ(numtext::str(c.v), QString(c.text)) << c.v;
}

// Compared exactly, since the shortest text still has to identify one value. For a float that
// holds only after narrowing: val returns the double nearest to the text, which need not equal the
// widened float.
TEST(NumberText, DefaultTextReadsBackToTheSameValue)
{
    for (float f : { 0.1f, 1.0f / 3.0f, 6.02e23f, 1.8e-10f, -9.244f, 7.0f })
        EXPECT_EQ(float(numtext::val(numtext::str(f))), f) << f;
    for (double d : { 0.1, 1.0 / 3.0, 6.02214076e23, 1e-14, -9.244 })
        EXPECT_EQ(numtext::val(numtext::str(d)), d) << d;
}

TEST(NumberText, FormatPatterns)
{
    // The sign is settled after rounding: -0.0001 at three decimals is zero, so it loses its
    // minus, and under a "+" pattern it becomes "+0.000". A 0 before the point keeps a leading
    // zero, while # drops it, so 0.5 with "#.00" is ".50". In the "e" patterns a mantissa that
    // rounds up to ten moves into the exponent: 9.996 becomes 10.00, written "1.00e1".
    const struct {
        double v;
        const char* pattern;
        const char* text;
    } cases[] = {
        { 7.25, "0.000", "7.250" },
        { 2.8826, "0.000", "2.883" },
        { -1.5, "0.000", "-1.500" },
        { 0.0, "0.000", "0.000" },
        { -0.0001, "0.000", "0.000" },
        { 0.5, "+0.000", "+0.500" },
        { -0.5, "+0.000", "-0.500" },
        { 0.0, "+0.000", "+0.000" },
        { -0.0004, "+0.000", "+0.000" },
        { 7.25, "-0.000", "7.250" },
        { -7.25, "-0.000", "-7.250" },
        { -0.0002, "-0.000", "0.000" },
        { 14, "-##.000", "14.000" },
        { 2.88264, "-##.000", "2.883" },
        { -3.5, "-##.000", "-3.500" },
        { 0.5, "-##.000", ".500" },
        { 1.234, "+##.000", "+1.234" },
        { 0.01, "#.00e", "1.00e-2" },
        { 0.1, "#.00e", "1.00e-1" },
        { 12345, "#.00e", "1.23e4" },
        { 9.996, "#.00e", "1.00e1" },
        { 1, "#.00e", "1.00e0" },
        { 1.0, "0.0", "1.0" },
        { 1.0 - 0.3, "0.0", "0.7" },
        { 0.0, "0.0", "0.0" },
        { 7, "#.00", "7.00" },
        { 0.5, "#.00", ".50" },
        { 3, "0.00", "3.00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(numtext::format(c.v, c.pattern), QString(c.text)) << c.v << " with " << c.pattern;
}

TEST(LenientNumber, OverflowAndUnderflowByTheNumbersSize)
{
    // A huge or tiny number is told by where its first digit stands, not by
    // the sign after "e": as strtod reads them.
    const std::string tiny = "0." + std::string(330, '0') + "1";
    // A one with 400 zeros times 1e-5 is 1e395, still past the largest double although its
    // exponent is negative.
    const std::string huge = "1" + std::string(400, '0') + "e-5";
    EXPECT_EQ(numtext::val(QString::fromStdString(tiny)), 0.0);
    EXPECT_EQ(numtext::val(QString::fromStdString(huge)), std::numeric_limits<double>::infinity());
    EXPECT_EQ(
        numtext::val(QString::fromStdString("-" + huge)), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(numtext::val("1e-400"), 0.0);
    EXPECT_EQ(numtext::val("0.001e-330"), 0.0);
    // This exponent does not fit a 64-bit integer, so a reader that accumulates it must not wrap
    // around. With a zero mantissa, as in the next line, the size of the exponent has no effect.
    EXPECT_EQ(numtext::val("1e99999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numtext::val("0e99999"), 0.0);
    EXPECT_DOUBLE_EQ(
        numtext::val(QString::fromStdString("0." + std::string(300, '0') + "1")), 1e-301);
}

// Unlike val, the strict reader needs the whole text, apart from surrounding blanks, to be a
// number: "0.1 M" is refused where val gives 0.1. Range is treated unevenly: "1e-400" is accepted
// as 0, but "1e400" is TooLarge.
TEST(StrictNumber, TellsNumbersFromOtherText)
{
    struct Case {
        const char* text;
        numtext::NumberRead read;
        double value;
    };
    const Case cases[] = {
        { "0.1", numtext::NumberRead::Number, 0.1 },
        { "  -4.76 ", numtext::NumberRead::Number, -4.76 },
        { "+2", numtext::NumberRead::Number, 2 },
        { ".5", numtext::NumberRead::Number, 0.5 },
        { "5.", numtext::NumberRead::Number, 5 },
        { "1.75e-5", numtext::NumberRead::Number, 1.75e-5 },
        { "1E+2", numtext::NumberRead::Number, 100 },
        { "1e-400", numtext::NumberRead::Number, 0 },
        { "", numtext::NumberRead::Empty, 0 },
        { "   ", numtext::NumberRead::Empty, 0 },
        { "abc", numtext::NumberRead::NotNumber, 0 },
        { "4,76", numtext::NumberRead::NotNumber, 0 },
        { "0.1 M", numtext::NumberRead::NotNumber, 0 },
        { "1e", numtext::NumberRead::NotNumber, 0 },
        { "1e+", numtext::NumberRead::NotNumber, 0 },
        { "-", numtext::NumberRead::NotNumber, 0 },
        { ".", numtext::NumberRead::NotNumber, 0 },
        { "nan", numtext::NumberRead::NotNumber, 0 },
        { "inf", numtext::NumberRead::NotNumber, 0 },
        { "0x10", numtext::NumberRead::NotNumber, 0 },
        { "1..2", numtext::NumberRead::NotNumber, 0 },
        { "1e400", numtext::NumberRead::TooLarge, 0 },
        { "-1e400", numtext::NumberRead::TooLarge, 0 },
    };
    for (const Case& c : cases) {
        // A marker no case expects as a value: finding it unchanged after a refusal shows that the
        // caller's previous number survives.
        double v = -123.0;
        EXPECT_EQ(numtext::readnumber(QString::fromUtf8(c.text), v), c.read) << c.text;
        EXPECT_DOUBLE_EQ(v, c.read == numtext::NumberRead::Number ? c.value : -123.0) << c.text;
    }
    EXPECT_EQ(numtext::refusal(numtext::NumberRead::NotNumber), "not a number");
    EXPECT_EQ(numtext::refusal(numtext::NumberRead::TooLarge), "too large");
    EXPECT_EQ(numtext::refusal(numtext::NumberRead::TooSmall), "too small");
    EXPECT_TRUE(numtext::refusal(numtext::NumberRead::Number).isEmpty());
}

// A single holds magnitudes from about 1.4e-45 (the smallest subnormal) to
// 3.4028235e38; 0 itself, of either sign, is a number it holds.
TEST(StrictNumber, SinglePrecisionHoldsOrRefusesWithTheCause)
{
    struct Case {
        double v;
        numtext::NumberRead read;
    };
    // The limits are judged after rounding to single: 1.5e-45 lands on the smallest subnormal and
    // is held, while 1e-46 is under half of it and would become 0. Being nonzero, it is refused as
    // TooSmall rather than silently lost.
    const Case cases[] = {
        { 0.1, numtext::NumberRead::Number },
        { 0.0, numtext::NumberRead::Number },
        { -0.0, numtext::NumberRead::Number },
        { 1.5e-45, numtext::NumberRead::Number },
        { 3.4e38, numtext::NumberRead::Number },
        { -3.4e38, numtext::NumberRead::Number },
        { 1e-46, numtext::NumberRead::TooSmall },
        { -1e-300, numtext::NumberRead::TooSmall },
        { 3.5e38, numtext::NumberRead::TooLarge },
        { -1e308, numtext::NumberRead::TooLarge },
    };
    for (const Case& c : cases) {
        float out = -123.0f;
        EXPECT_EQ(numtext::tosingle(c.v, out), c.read) << c.v;
        // The conditional converts c.v only for accepted cases; C++ leaves the conversion of a
        // double beyond float's range undefined.
        EXPECT_EQ(out, c.read == numtext::NumberRead::Number ? float(c.v) : -123.0f) << c.v;
    }
}

TEST(ReadableNumber, FitsTheRoomWithTheExponentInSight)
{
    struct Case {
        double v;
        int room; // characters
        const char* text;
    };
    // Digits are given up before the exponent is: with room 8, 4.45621894959492e-6 becomes
    // "4.456e-6", exactly eight characters. A whole part too long for the room switches to
    // scientific form, so 123456789.123 fits 9 as "123456789" but needs "1.2346e8" for 8. For the
    // cut cases, 1.7e308 to one digit would round to 2e308, above the largest double of about
    // 1.797e308.
    const Case cases[] = {
        { 4.45621894959492e-6, 30, "4.45621894959492e-6" }, { 4.45621894959492e-6, 9, "4.4562e-6" },
        { 4.45621894959492e-6, 8, "4.456e-6" }, { 0.9999152844362201, 10, "0.99991528" },
        { 0.9999152844362201, 6, "0.9999" }, { 123456789.123, 9, "123456789" },
        { 123456789.123, 8, "1.2346e8" }, { -1.5e-12, 8, "-1.5e-12" },
        { 0.025, 3, "0.03" }, // nothing fits: the one-digit text
        { 0.0, 1, "0" }, { 14.0, 2, "14" },
        // Rounded up, these would pass the largest double and read back as
        // infinity: cut instead.
        { 1.7e308, 5, "1e308" }, { -1.66166666e308, 6, "-1e308" }, { 1.79e308, 7, "1.7e308" },
        { 1.7976931348623157e308, 8, "1.79e308" },
        { 1.7976931348623157e308, 30, "1.7976931348623157e308" },
        { 9.96e307, 5, "1e308" }, // rounding up that stays a double
    };
    for (const Case& c : cases)
        EXPECT_EQ(numtext::readable(c.v, c.room), QString::fromLatin1(c.text))
            << c.v << " in " << c.room;
}

TEST(ReadableNumber, ReadsBackToTheDigitsShown)
{
    // What a mirrored field reads back agrees with the value to the
    // significant digits it shows.
    const double values[] = { 0.9999152844362201, 4.45621894959492e-6, 6.02214076e23, -0.0123456789,
        3.16227766016838e-13 };
    for (double v : values)
        for (int room = 6; room <= 20; ++room) {
            const QString t = numtext::readable(v, room);
            EXPECT_LE(t.size(), std::max(room, 5)) << t.toStdString();
            // Drops the exponent so that its digits are not counted as significant; a text without
            // an "e" comes back whole.
            const QString mantissa = t.section(u'e', 0, 0);
            int digits = 0;
            // Zeros before the first nonzero digit only place the point: "0.012" counts two
            // digits, while later zeros do count.
            bool leading = true;
            for (QChar c : mantissa)
                if (c.isDigit() && !(leading && c == u'0')) {
                    ++digits;
                    leading = false;
                }
            // Rounding to n digits errs by at most half a unit of the last one, which relative to
            // the value is at most 0.5 x 10^(1 - n). Five digits thus allow 0.00005 of v. The last
            // factor leaves space for rounding in the check's own arithmetic.
            EXPECT_NEAR(
                numtext::val(t), v, std::fabs(v) * 0.5 * std::pow(10.0, 1 - digits) * 1.000001)
                << t.toStdString();
        }
}

TEST(ReadableNumber, SinglesByTheirShortestText)
{
    const auto wide = [](const QString&) { return true; };
    EXPECT_EQ(numtext::readable(0.05f, wide), "0.05");
    EXPECT_EQ(numtext::readable(0.1f, wide), "0.1");
    // The same number passed as a double shows the binary tail, so callers holding a single must
    // not widen it first.
    EXPECT_EQ(numtext::readable(double(0.05f), wide), "0.05000000074505806");
    EXPECT_EQ(
        numtext::readable(1.75e-5f, [](const QString& t) { return t.size() <= 7; }), "1.75e-5");
}

TEST(FormatPattern, LongPatternsAndSubnormals)
{
    // Hundreds of decimals: every digit written, no stray bytes.
    const QString pattern = QStringLiteral("0.") + QString(600, u'0');
    const QString big = numtext::format(1e300, pattern);
    EXPECT_EQ(numtext::val(big), 1e300);
    EXPECT_TRUE(std::all_of(big.begin(), big.end(), [](QChar c) {
        return c.isDigit() || c == u'.';
    })) << big.left(80).toStdString();
    // 1e300 has 301 digits before the point, then come the point and 600 decimals. Doubles of this
    // size are whole numbers, which is why the decimals are zeros.
    EXPECT_EQ(big.size(), 301 + 1 + 600);
    EXPECT_TRUE(big.endsWith(QString(600, u'0')));
    // The smallest subnormals in scientific form keep their exponent.
    EXPECT_EQ(numtext::format(4.9e-324, QStringLiteral("#.00e")), "4.94e-324");
    // The double nearest to -1e-320 is about -9.9999e-321, as subnormals are coarsely spaced. Its
    // mantissa rounds to 10.0, so the carry has to raise the exponent from -321 to -320.
    EXPECT_EQ(numtext::format(-1e-320, QStringLiteral("0.0e")), "-1.0e-320");
    EXPECT_EQ(numtext::format(9.999, QStringLiteral("#.00e")), "1.00e1");
}

} // namespace
