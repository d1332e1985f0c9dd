/*
 * Checks the scale a canvas gets from the screen's size, the part of the screen its camera covers
 * and the scaler's matching mode. A table of cases feeds one parameterised test, which sets the
 * resolution, builds a canvas with its scaler and compares the scale with a value worked out by
 * hand. A separate test moves one canvas between a landscape and a portrait viewport to see the
 * reference change. The resolution is static and outlives a test, so each test sets its own first
 * and puts 1242 x 2208 back at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "game/presentation/CameraCanvasScaler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {

using Mode = CanvasScaler::ScreenMatchMode;
using RenderMode = Canvas::RenderMode;

struct ScaleCase {
    const char* name;
    int width, height;
    RenderMode renderMode;
    // Shares of the screen from 0 to 1. Without a value the canvas has no camera, and the whole
    // screen is measured.
    std::optional<Rect> viewport;
    Mode mode;
    // 0 follows the width's ratio and 1 the height's. The Expand and Shrink rows leave it at 0,
    // since those modes take the smaller or the larger ratio instead.
    float match;
    float expected; // by hand, against the 1242 x 2208 reference
};

// GoogleTest finds this function through the argument's type and prints the case's name when a
// test fails, rather than the bytes of the struct.
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

const Rect kWhole{0, 0, 1, 1};
// On 1080 x 1920 this leaves 540 pixels of width, and 540 / 1242 = 0.434783.
const Rect kLeftHalf{0, 0, 0.5f, 1};
const Rect kLowerHalf{0, 0, 1, 0.5f};

// 9:16 (1080 x 1920): width and height ratios both 0.869565, the reference's own shape.
// 3:4 (1536 x 2048): width ratio 1.236715, height ratio 0.927536.
const ScaleCase kCases[] = {
    {"9:16, match width", 1080, 1920, RenderMode::ScreenSpaceCamera, kWhole, Mode::MatchWidthOrHeight, 0,
     0.869565f},
    {"9:16, match height", 1080, 1920, RenderMode::ScreenSpaceCamera, kWhole, Mode::MatchWidthOrHeight, 1,
     0.869565f},
    {"3:4, match width", 1536, 2048, RenderMode::ScreenSpaceCamera, kWhole, Mode::MatchWidthOrHeight, 0,
     1.236715f},
    {"3:4, match height", 1536, 2048, RenderMode::ScreenSpaceCamera, kWhole, Mode::MatchWidthOrHeight, 1,
     0.927536f},
    {"3:4, halfway: the geometric mean", 1536, 2048, RenderMode::ScreenSpaceCamera, kWhole,
     Mode::MatchWidthOrHeight, 0.5f, 1.071027f},
    {"3:4, expand", 1536, 2048, RenderMode::ScreenSpaceCamera, kWhole, Mode::Expand, 0, 0.927536f},
    {"3:4, shrink", 1536, 2048, RenderMode::ScreenSpaceCamera, kWhole, Mode::Shrink, 0, 1.236715f},
    {"half-width viewport halves the width", 1080, 1920, RenderMode::ScreenSpaceCamera, kLeftHalf,
     Mode::MatchWidthOrHeight, 0, 0.434783f},
    {"half-width viewport, halfway", 1080, 1920, RenderMode::ScreenSpaceCamera, kLeftHalf,
     Mode::MatchWidthOrHeight, 0.5f, 0.614875f},
    {"half-height viewport halves the height", 1080, 1920, RenderMode::ScreenSpaceCamera, kLowerHalf,
     Mode::MatchWidthOrHeight, 1, 0.434783f},
    {"camera canvas without a camera: the whole screen", 1080, 1920, RenderMode::ScreenSpaceCamera,
     std::nullopt, Mode::MatchWidthOrHeight, 0, 0.869565f},
    {"overlay canvas ignores the viewport", 1080, 1920, RenderMode::ScreenSpaceOverlay, kLeftHalf,
     Mode::MatchWidthOrHeight, 0, 0.869565f},
    {"unknown mode", 1080, 1920, RenderMode::ScreenSpaceCamera, kWhole, static_cast<Mode>(3), 0, 0},
};

class CameraCanvasScalerTest : public ::testing::TestWithParam<ScaleCase> {
protected:
    ~CameraCanvasScalerTest() override { Screen::SetResolution(1242, 2208); }

    Engine engine;
};

TEST_P(CameraCanvasScalerTest, CanvasScalesWithTheScreenSeenThroughItsCamera) {
    const ScaleCase& c = GetParam();
    Screen::SetResolution(c.width, c.height);
    GameObject* object = GameObject::Create("Canvas");
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->renderMode = c.renderMode;
    canvas->cameraViewport = c.viewport;
    auto* scaler = object->AddComponent<CameraCanvasScaler>();
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;

    // No frame runs between the settings and this reading, so the scale must already reflect them.
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5f);
}

// The shape that picks the landscape reference is the part of the screen the camera covers.
TEST(CameraCanvasScalerShapeTest, TheViewportDecidesWhetherTheScreenIsLandscape) {
    Engine engine;
    Screen::SetResolution(1920, 1080);
    GameObject* object = GameObject::Create("Canvas");
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    auto* scaler = object->AddComponent<CameraCanvasScaler>();
    scaler->screenMatchMode = Mode::Expand;
    scaler->landscapeReferenceResolution = Vector2{2300, 1300};
    canvas->cameraViewport = kWhole;
    // 1920 / 2300 = 0.834783 and 1080 / 1300 = 0.830769: Expand takes the smaller, here the
    // height's.
    EXPECT_NEAR(canvas->scaleFactor(), 1080.0f / 1300, 1e-5f);
    canvas->cameraViewport = kLeftHalf; // 960 x 1080: portrait, the height decides
    // Against the portrait reference the ratios are 960 / 1242 = 0.772947 and 1080 / 2208 =
    // 0.489130.
    EXPECT_NEAR(canvas->scaleFactor(), 1080.0f / 2208, 1e-5f);
    Screen::SetResolution(1242, 2208);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraCanvasScalerTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // readable names with their spaces and colons cannot serve here.
                             return "case" + std::to_string(info.index);
                         });

} // namespace
