// The equilibrium sign of the redox dialogs' half reactions.
#include "common/testsupport.h"

#include "render/halfreaction.h"
#include "render/surface.h"

TEST(HalfReaction, TwoHalfArrowsPointingApartAroundTheRow)
{
    RecordingSurface g;
    drawequilibriumarrows(g, 210, 79);
    const auto lines = g.ofKind(RecordingSurface::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    struct Line {
        double x1, y1, x2, y2;
    };
    // Upper shaft with its barb ending at the right tip; lower shaft with its
    // barb at the left tip, two pixels below; drawn
    // through the centres of the pixels the whole numbers name.
    const Line expected[] = { { 210.5, 78.5, 222.5, 78.5 }, { 218.5, 74.5, 222.5, 78.5 },
        { 210.5, 80.5, 222.5, 80.5 }, { 210.5, 80.5, 214.5, 84.5 } };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(lines[i].x1, expected[i].x1);
        EXPECT_DOUBLE_EQ(lines[i].y1, expected[i].y1);
        EXPECT_DOUBLE_EQ(lines[i].x2, expected[i].x2);
        EXPECT_DOUBLE_EQ(lines[i].y2, expected[i].y2);
    }
}
