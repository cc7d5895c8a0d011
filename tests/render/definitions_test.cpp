#include "render/definitions.h"

#include <gtest/gtest.h>

namespace {

// On a 1024 x 768 canvas the picture spans 989 pixels; its top moves with
// the scroll value so that value 100 puts its bottom at 758 = H - 10.
TEST(DefinitionsPlace, ScreenHeightAndTopByScrollValue)
{
    const struct {
        int w, h, value;
        double height, top;
    } cases[] = {
        { 1000, 2000, 0, 1978, 10 },
        { 1000, 2000, 50, 1978, -605 },
        { 1000, 2000, 100, 1978, -1220 },
        // Shorter than the window: it moves down as the value grows.
        { 1000, 500, 0, 494, 10 },
        { 1000, 500, 50, 494, 137 },
        { 1000, 500, 100, 494, 264 },
    };
    for (const auto& c : cases) {
        const auto r = definitions::screenplace(1024, 768, c.w, c.h, c.value);
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(r->x(), 10);
        EXPECT_DOUBLE_EQ(r->width(), 989);
        EXPECT_DOUBLE_EQ(r->height(), c.height) << c.h << " at " << c.value;
        EXPECT_DOUBLE_EQ(r->y(), c.top) << c.h << " at " << c.value;
        if (c.value == 100) {
            EXPECT_DOUBLE_EQ(r->bottom(), 758);
        }
    }
    // No picture, or no room for one: nothing, and no division by zero.
    EXPECT_FALSE(definitions::screenplace(1024, 768, 0, 0, 50));
    EXPECT_FALSE(definitions::screenplace(1024, 768, 1000, 0, 50));
    EXPECT_FALSE(definitions::screenplace(34, 768, 1000, 2000, 50));
    EXPECT_TRUE(definitions::screenplace(35, 768, 1000, 2000, 50));
}

// A printed picture fills the page's width or its height, less the margins,
// whichever keeps it on the page.
TEST(DefinitionsPlace, PrintFitsBothWays)
{
    const struct {
        int W, H, w, h;
        double width, height;
    } cases[] = {
        { 600, 400, 1000, 2000, 180, 380 }, // tall: fitted to the height
        { 600, 400, 1200, 600, 580, 280 }, // wide: fitted to the width
        { 600, 400, 1500, 1000, 580, 380 }, // the same shape as the page
        { 300, 2000, 1000, 400, 280, 100 }, // a wide table on a narrow page
    };
    for (const auto& c : cases) {
        const auto r = definitions::printplace(c.W, c.H, c.w, c.h);
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(r->x(), 10);
        EXPECT_DOUBLE_EQ(r->y(), 10);
        EXPECT_DOUBLE_EQ(r->width(), c.width) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(r->height(), c.height) << c.w << "x" << c.h;
        EXPECT_LE(r->right(), c.W - 10);
        EXPECT_LE(r->bottom(), c.H - 10);
    }
    EXPECT_FALSE(definitions::printplace(600, 400, 0, 100));
}

} // namespace
