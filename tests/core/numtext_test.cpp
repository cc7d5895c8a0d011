#include "core/numtext.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

struct ValCase {
    const char* text;
    double expected;
};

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
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.expected)
            << "text: \"" << c.text << "\"";
}

TEST(LenientNumber, OverflowReadsAsInfinityOfItsSign)
{
    EXPECT_EQ(val("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(val("-1e400"), -std::numeric_limits<double>::infinity());
}

TEST(LenientNumber, DoesNotDependOnTheSystemLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(val("2.5"), 2.5);
    EXPECT_EQ(str(2.5), "2.5");
    EXPECT_EQ(format(2.5, "0.000"), "2.500");
    QLocale::setDefault(saved);
}

TEST(LenientNumber, IntegerFieldsTruncateTowardZeroAndSaturate)
{
    EXPECT_EQ(valint("2.9"), 2);
    EXPECT_EQ(valint("-2.9"), -2);
    EXPECT_EQ(valint("abc"), 0);
    EXPECT_EQ(valint("1e30"), std::numeric_limits<int>::max());
    EXPECT_EQ(valint("-1e30"), std::numeric_limits<int>::min());
    EXPECT_EQ(truncint(std::nan("")), 0);
}

TEST(NumberText, DefaultTextIsShortestAndNeverMinusZero)
{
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
        EXPECT_EQ(str(c.v), QString(c.text)) << c.v;

    // Single-precision values print as typed, not with their binary tail.
    const struct {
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
        EXPECT_EQ(str(c.v), QString(c.text)) << c.v;
}

TEST(NumberText, DefaultTextReadsBackToTheSameValue)
{
    for (float f : { 0.1f, 1.0f / 3.0f, 6.02e23f, 1.8e-10f, -9.244f, 7.0f })
        EXPECT_EQ(float(val(str(f))), f) << f;
    for (double d : { 0.1, 1.0 / 3.0, 6.02214076e23, 1e-14, -9.244 })
        EXPECT_EQ(val(str(d)), d) << d;
}

TEST(NumberText, FormatPatterns)
{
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
        EXPECT_EQ(format(c.v, c.pattern), QString(c.text)) << c.v << " with " << c.pattern;
}

} // namespace
