#include "render/chemtext.h"
#include "render/surface.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordingSurface::Kind;

struct Glyph {
    const char* text;
    double x, y;
};

// With the recording surface at text size 20 a character is 10 wide and a
// shift is a quarter of 20 = 5.
TEST(DrawChem, FormulaMarkup)
{
    const struct {
        const char* input;
        std::vector<Glyph> glyphs;
    } cases[] = {
        { "SO4-2",
            { { "S", 100, 200 }, { "O", 110, 200 }, { "4", 120, 205 }, { "-", 130, 195 },
                { "2", 140, 195 } } },
        { "NH4+", { { "N", 100, 200 }, { "H", 110, 200 }, { "4", 120, 205 }, { "+", 130, 195 } } },
        { "H2O", { { "H", 100, 200 }, { "2", 110, 205 }, { "O", 120, 200 } } },
        { ":text", { { "text", 100, 200 } } },
        { ":] = 10", { { "] = 10", 100, 200 } } },
        // empty first word, "\+" drawn plain as "+", then "e-" with the minus raised
        { " \\+ e-", { { "+", 110, 200 }, { "e", 130, 200 }, { "-", 140, 195 } } },
        { "0.25", { { "0.25", 100, 200 } } },
        { "\\0.5", { { "\\0.5", 100, 200 } } },
        { "HCl: \\0,-1",
            { { "H", 100, 200 }, { "C", 110, 200 }, { "l", 120, 200 }, { ":", 130, 200 },
                { "0,-1", 150, 200 } } },
        // a "-" before the "+" is lowered: the "+" is the charge
        { "a-b+", { { "a", 100, 200 }, { "-", 110, 205 }, { "b", 120, 200 }, { "+", 130, 195 } } },
        // a signed decimal is formatted, the point stays on the baseline
        { "-0.5", { { "-", 100, 195 }, { "0", 110, 195 }, { ".", 120, 200 }, { "5", 130, 195 } } },
        { "", {} },
    };
    for (const auto& c : cases) {
        RecordingSurface g;
        g.setTextSize(20);
        drawchem(g, QString::fromUtf8(c.input), 100, 200);
        const auto ops = g.texts();
        ASSERT_EQ(ops.size(), c.glyphs.size()) << c.input << ": " << g.textLog().toStdString();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            EXPECT_EQ(ops[i].text, QString::fromUtf8(c.glyphs[i].text)) << c.input << " #" << i;
            EXPECT_DOUBLE_EQ(ops[i].x1, c.glyphs[i].x) << c.input << " #" << i;
            EXPECT_DOUBLE_EQ(ops[i].y1, c.glyphs[i].y) << c.input << " #" << i;
        }
    }
}

// A name that stands before a "+" sign ends at its right edge, measured by
// the characters drawchem actually draws; one too wide starts at the window's
// left edge instead of outside it.
TEST(DrawChem, RightAlignedNamesEndAtTheirEdge)
{
    const struct {
        const char* input;
        double width; // 10 per drawn character at text size 20
        double right;
        double firstx; // where the first drawn character starts
    } cases[] = {
        { "SO4-2", 50, 200, 150 }, { ":text", 40, 200, 160 }, // the ":" is not drawn
        { "HCl: \\0,-1", 90, 200, 110 }, // nor the "\\" of a plain word
        { "\\0.5", 40, 200, 160 }, // a plain decimal keeps it
        { "Fe(CN)6-4", 90, 49, 0 }, // wider than 49: starts at 0, not at -41
        { "", 0, 49, -1 }, // nothing drawn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        RecordingSurface g;
        g.setTextSize(20);
        EXPECT_DOUBLE_EQ(chemwidth(g, c.input), c.width);
        drawchemright(g, c.input, c.right, 100);
        const auto ops = g.texts();
        if (c.firstx < 0) {
            EXPECT_TRUE(ops.empty());
            continue;
        }
        ASSERT_FALSE(ops.empty());
        EXPECT_DOUBLE_EQ(ops.front().x1, c.firstx);
        // The last character ends where the measured width says.
        const auto& last = ops.back();
        EXPECT_DOUBLE_EQ(last.x1 + g.textWidth(last.text), c.firstx + c.width);
    }
}

TEST(DrawChem, LeavesTheSurfaceStateAsItFoundIt)
{
    RecordingSurface g;
    g.setTextSize(17);
    g.setColor(QColor(1, 2, 3));
    g.setBold(true);
    drawchem(g, "Fe+3", 0, 0);
    EXPECT_EQ(g.textSize(), 17);
    EXPECT_EQ(g.color(), QColor(1, 2, 3));
    EXPECT_TRUE(g.bold());
}

TEST(ChargeOf, ReadsTheChargeOfASpeciesName)
{
    const struct {
        const char* name;
        int charge;
    } cases[] = {
        { "Fe+3", 3 },
        { "Fe+2", 2 },
        { "SO4-2", -2 },
        { "NH4+", 1 },
        { "H2O", 0 },
        { "", 0 },
        { "Cl-", -1 },
        { "X+0", 1 },
        { "Y-2.5", -2 },
        { "Cu+2(aq)", 2 },
        { "Ag(NH3)2+", 1 },
        { "a-b+", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(chargeof(QString::fromUtf8(c.name)), c.charge) << c.name;
}

TEST(FindAny, SeeksTheCharactersInTheirOwnOrder)
{
    const struct {
        const char* text;
        const char* chars;
        int start;
        int pos;
    } cases[] = {
        { "a-b+", "+-", 1, 4 }, // "+" first, wherever it stands
        { "a-b", "+-", 1, 2 },
        { "abc", "+-", 1, 0 },
        { "abc", "", 1, 0 },
        { "abc", "c", 3, 3 },
        { "abc", "a", 4, 0 },
        { ":x", ":", 1, 1 },
        { "aXbX", "X", 3, 4 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(findany(c.text, c.chars, c.start), c.pos)
            << c.text << " / " << c.chars << " from " << c.start;
}

TEST(DrawKLabels, RowsAndBlocks)
{
    // Text size 20: th = 20, row r at baseline 20 + 35 r.
    RecordingSurface g;
    g.setTextSize(20);
    drawklabels(g, "Ka", 6, "Kw", 1, 0);
    const auto ops = g.texts();
    // Ka1..Ka6: K, a, digit each; Kw: K, w
    ASSERT_EQ(ops.size(), 6u * 3 + 2);
    for (int r = 1; r <= 6; ++r) {
        const auto& k = ops[(r - 1) * 3];
        const auto& a = ops[(r - 1) * 3 + 1];
        const auto& n = ops[(r - 1) * 3 + 2];
        EXPECT_EQ(k.text, "K");
        EXPECT_DOUBLE_EQ(k.x1, 15);
        EXPECT_DOUBLE_EQ(k.y1, 20 + 35 * r);
        EXPECT_EQ(a.text, "a");
        EXPECT_DOUBLE_EQ(a.x1, 25);
        EXPECT_DOUBLE_EQ(a.y1, 20 + 35 * r + 3);
        EXPECT_EQ(n.text, QString::number(r));
        EXPECT_DOUBLE_EQ(n.x1, 35);
        EXPECT_DOUBLE_EQ(n.y1, 20 + 35 * r + 5); // the digit lowered by drawchem
        EXPECT_FALSE(k.bold);
    }
    EXPECT_EQ(ops[18].text, "K");
    EXPECT_DOUBLE_EQ(ops[18].y1, 20 + 35 * 7);
    EXPECT_TRUE(ops[18].bold);
    EXPECT_EQ(ops[19].text, "w");
    EXPECT_FALSE(g.bold());
}

TEST(DrawKLabels, LogPrefixAndEmptyBlocks)
{
    RecordingSurface g;
    g.setTextSize(20);
    drawklabels(g, "", 1, "Kf", 6, 1);
    const auto ops = g.texts();
    // Row 1 left empty; Kf1 in row 2 reads "Log K", "f", "1".
    // "Log K" goes through drawchem as two words, letter by letter: L o g K, then f, then the
    // digit.
    ASSERT_EQ(ops.size(), 6u * 6);
    EXPECT_EQ(ops[0].text, "L");
    EXPECT_DOUBLE_EQ(ops[0].y1, 20 + 35 * 2);
    // the subscript letter moves right by the width of "Log K" (5 chars)
    EXPECT_EQ(ops[3].text, "K");
    EXPECT_DOUBLE_EQ(ops[3].x1, 15 + 40);
    EXPECT_EQ(ops[4].text, "f");
    EXPECT_DOUBLE_EQ(ops[4].x1, 15 + 50);
    EXPECT_EQ(ops[5].text, "1");

    RecordingSurface h;
    h.setTextSize(20);
    drawklabels(h, "Kf", 0, "Kw", 1, 0);
    ASSERT_EQ(h.texts().size(), 2u);
    EXPECT_DOUBLE_EQ(h.texts()[0].y1, 20 + 35); // second block starts in row 1
}

} // namespace
