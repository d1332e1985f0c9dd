#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace {
std::shared_ptr<const Sprite> Bordered(int width, int height, int border) {
    return std::make_shared<const Sprite>("sheet", width, height,
                                          std::vector<std::uint8_t>(static_cast<size_t>(width * height) * 4),
                                          false, border);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// A 100 × 80 sprite with a 20-pixel border over a rectangle much larger than it: the corners
// keep 20 units a side, the middle takes the rest, and the sprite's parts follow.
TEST(ImageSlicedTest, CornersKeepTheirSizeAndTheMiddleStretches) {
    Image image;
    image.SetSprite(Bordered(100, 80, 20));
    image.SetType(Image::Type::Sliced);
    const auto patches = image.SlicedPatches({-500, -100, 1000, 200});
    // Top-left corner: the sprite's top-left 20 pixels.
    ExpectRect(patches[0].rect, {-500, 80, 20, 20});
    EXPECT_FLOAT_EQ(patches[0].u0, 0);
    EXPECT_FLOAT_EQ(patches[0].v0, 0);
    EXPECT_FLOAT_EQ(patches[0].u1, 0.2f);
    EXPECT_FLOAT_EQ(patches[0].v1, 0.25f);
    // The middle.
    ExpectRect(patches[4].rect, {-480, -80, 960, 160});
    EXPECT_FLOAT_EQ(patches[4].u0, 0.2f);
    EXPECT_FLOAT_EQ(patches[4].u1, 0.8f);
    EXPECT_FLOAT_EQ(patches[4].v0, 0.25f);
    EXPECT_FLOAT_EQ(patches[4].v1, 0.75f);
    // Bottom-right corner.
    ExpectRect(patches[8].rect, {480, -100, 20, 20});
    EXPECT_FLOAT_EQ(patches[8].u1, 1);
    EXPECT_FLOAT_EQ(patches[8].v1, 1);
}

// A rectangle shorter than the two borders gives each half of it; the middle row is empty.
TEST(ImageSlicedTest, ASmallRectangleSharesItselfBetweenTheBorders) {
    Image image;
    image.SetSprite(Bordered(64, 64, 30));
    image.SetType(Image::Type::Sliced);
    const auto patches = image.SlicedPatches({0, 0, 200, 40});
    ExpectRect(patches[0].rect, {0, 20, 30, 20});
    ExpectRect(patches[3].rect, {0, 20, 30, 0});
    ExpectRect(patches[7].rect, {30, 0, 140, 20});
}

// Slicing only changes how an image is drawn: the whole of it shows, whatever its fill.
TEST(ImageSlicedTest, ASlicedImageShowsWhole) {
    Image image;
    image.SetType(Image::Type::Sliced);
    image.SetFillAmount(0.3f);
    EXPECT_FLOAT_EQ(image.visibleFrom(), 0);
    EXPECT_FLOAT_EQ(image.visibleTo(), 1);
}

TEST(ImageSlicedTest, ABorderMustFitInItsSprite) {
    EXPECT_NO_THROW(Bordered(64, 40, 20));
    EXPECT_THROW(Bordered(64, 40, 21), std::invalid_argument);
    EXPECT_THROW(Bordered(64, 40, -1), std::invalid_argument);
}
} // namespace
