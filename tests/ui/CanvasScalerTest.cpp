/*
 * Checks how a canvas scaler turns the screen's pixel size into a scale factor and a canvas
 * rectangle. The tests set the resolution through the global Screen, change the scaler's public
 * fields and read the canvas straight back, with no frame run in between. Zero sizes, odd modes
 * and out-of-range weights go to the static ScaleFor, which takes its inputs as arguments.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "tests/ui/UiFixture.h"

namespace {

using Mode = CanvasScaler::ScreenMatchMode;

struct ScaleCase {
    const char* name;
    int width, height;
    Mode mode;
    // Weight between the width ratio (0) and the height ratio (1); the Expand and Shrink rows
    // leave it at 0.
    float match;
    float expected; // by hand from width / 1242 and height / 2208
};

// 1000 × 1000: width ratio 0.805153, height ratio 0.452899.
// 1125 × 2436: width ratio 0.905797, height ratio 1.103261.
const ScaleCase kCases[] = {
    {"square, match width", 1000, 1000, Mode::MatchWidthOrHeight, 0, 0.805153f},
    {"square, match height", 1000, 1000, Mode::MatchWidthOrHeight, 1, 0.452899f},
    {"square, halfway: the geometric mean", 1000, 1000, Mode::MatchWidthOrHeight, 0.5f, 0.603865f},
    {"square, expand", 1000, 1000, Mode::Expand, 0, 0.452899f},
    {"square, shrink", 1000, 1000, Mode::Shrink, 0, 0.805153f},
    {"tall, match width", 1125, 2436, Mode::MatchWidthOrHeight, 0, 0.905797f},
    {"tall, match height", 1125, 2436, Mode::MatchWidthOrHeight, 1, 1.103261f},
    {"tall, halfway", 1125, 2436, Mode::MatchWidthOrHeight, 0.5f, 0.999665f},
    {"tall, expand", 1125, 2436, Mode::Expand, 0, 0.905797f},
    {"tall, shrink", 1125, 2436, Mode::Shrink, 0, 1.103261f},
    {"reference screen", 1242, 2208, Mode::MatchWidthOrHeight, 0.5f, 1},
    {"half the reference", 621, 1104, Mode::Shrink, 0, 0.5f},
};

class CanvasScalerTest : public UiFixture {
protected:
    Canvas* canvas = MakeCanvas();
    // Declared after canvas because its initialiser reads it; the fixture's canvas comes with a
    // scaler.
    CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
};

TEST_F(CanvasScalerTest, ModesGiveTheHandComputedScale) {
    for (const ScaleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height);
        // The scaler is shared by the whole loop, so each case writes both fields and inherits
        // nothing from the one before.
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5f);
        // The canvas rectangle is the screen in canvas units.
        const Rect units = canvas->GetComponent<RectTransform>()->rect();
        // A scale off by 1e-5 moves a side of some 2700 units by about 0.03 pixels, hence the
        // wider tolerance.
        EXPECT_NEAR(units.width * c.expected, static_cast<float>(c.width), 0.05f);
        EXPECT_NEAR(units.height * c.expected, static_cast<float>(c.height), 0.05f);
    }
}

TEST_F(CanvasScalerTest, ChangesApplyAtOnce) {
    Screen::SetResolution(1000, 1000);
    scaler->matchWidthOrHeight = 1;
    // The scale is 1000 / 2208, so 1000 pixels of width span 2208 units.
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().width, 2208, 0.01f);
    // Without its scaler the canvas falls back to 1, and a factor set by hand then stays.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    canvas->SetScaleFactor(2);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
}

TEST_F(CanvasScalerTest, EmptyScreensAndUnknownModesScaleToZeroAndDrawNothing) {
    EXPECT_EQ(CanvasScaler::ScaleFor({0, 960}, {1242, 2208}, Mode::MatchWidthOrHeight, 0.5f), 0);
    EXPECT_EQ(CanvasScaler::ScaleFor({540, 960}, {0, 2208}, Mode::Expand, 0), 0);
    EXPECT_EQ(CanvasScaler::ScaleFor({540, 960}, {1242, 2208}, static_cast<Mode>(3), 0), 0);

    Screen::SetResolution(0, 0);
    const Rect units = canvas->GetComponent<RectTransform>()->rect();
    // Dividing zero pixels by a zero scale would give NaN, which fails this comparison.
    EXPECT_EQ(units.width, 0);
    EXPECT_EQ(units.height, 0);
}

// A layout for portrait phones matched to a landscape window's height would shrink its
// text to a few pixels: the landscape reference takes over while the screen is wider.
TEST_F(CanvasScalerTest, ALandscapeReferenceServesScreensWiderThanTall) {
    scaler->screenMatchMode = Mode::Expand;
    scaler->landscapeReferenceResolution = Vector2{2300, 1300};
    // Expand takes the smaller ratio. At 960 × 540 that is 540 / 1300 = 0.415 against 960 / 2300 =
    // 0.417; at 1600 × 1000 the width wins with 0.696 against 0.769. A square screen still uses
    // the portrait reference.
    const struct {
        int width, height;
        float expected;
    } cases[] = {{540, 960, 540.0f / 1242},
                 {1000, 1000, 1000.0f / 2208},
                 {960, 540, 540.0f / 1300},
                 {1600, 1000, 1600.0f / 2300}};
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5f) << c.width << "x" << c.height;
    }
}

TEST_F(CanvasScalerTest, MatchWeightOutsideZeroToOneIsClamped) {
    Screen::SetResolution(1000, 1000);
    // Weight 3 must act as 1 and -1 as 0; blending on past the ends would give about 0.143 for 3,
    // below both ratios.
    EXPECT_NEAR(CanvasScaler::ScaleFor({1000, 1000}, {1242, 2208}, Mode::MatchWidthOrHeight, 3), 0.452899f,
                1e-5f);
    EXPECT_NEAR(CanvasScaler::ScaleFor({1000, 1000}, {1242, 2208}, Mode::MatchWidthOrHeight, -1), 0.805153f,
                1e-5f);
}

} // namespace
