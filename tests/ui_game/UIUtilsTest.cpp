/*
 * Checks three UIUtils helpers: countdown text, the forced aspect ratio of camera viewports and
 * the pointer-over-interface test. The countdown cases need only a number, while the other two
 * groups run on HudFixture and use the screen resolution or the HUD hierarchy. ForceRatio returns
 * its results through Rect pointers, so the ratio tests read them back from the fixture's own
 * array.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/UIUtils.h"
#include "tests/ui_game/HudFixture.h"

namespace {

TEST(UIUtilsCountDown, WritesMinutesAndTwoDigitSeconds) {
    struct Case {
        float time;
        const char* text;
    };
    // Fractions are cut off, not rounded: 59.9 gives "59". Minutes appear from 60 up and never
    // roll over into hours, so 3600 gives "60 : 00". Anything below one second, negatives
    // included, gives empty text.
    const Case cases[] = {
        {0, ""},
        {0.99f, ""},
        {7, "07"},
        {10, "10"},
        {45, "45"},
        {59.9f, "59"},
        {60, "1 : 00"},
        {65, "1 : 05"},
        {125, "2 : 05"},
        {130, "2 : 10"},
        {3599.5f, "59 : 59"},
        {3600, "60 : 00"},
        {-0.5f, ""},
        {-75, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIUtils::GetCountDownText(c.time), c.text) << "time " << c.time;
}

class UIUtilsRatioTest : public HudFixture {
protected:
    // Three cameras that start on different viewports.
    std::array<Rect, 3> viewports{Rect{0, 0, 1, 1}, Rect{0.5f, 0, 0.5f, 1}, Rect{0.1f, 0.2f, 0.3f, 0.4f}};
    // These point into the array above, so whatever ForceRatio writes shows up in viewports.
    std::array<Rect*, 3> cameras{&viewports[0], &viewports[1], &viewports[2]};
};

TEST_F(UIUtilsRatioTest, NarrowerScreenGetsTheSameCentredBandOnEveryCamera) {
    struct Case {
        int screenWidth, screenHeight;
        float width, height;
        Rect expected;
    };
    // The expected height is the screen ratio divided by the target ratio, and y is half of what
    // remains. For 1024x768 and 16:9 that is 1.333 / 1.778 = 0.75, with y = 0.125.
    const Case cases[] = {
        {1024, 768, 16, 9, {0, 0.125f, 1, 0.75f}},     // 4:3 screen, 16:9 target
        {1000, 1000, 4, 3, {0, 0.125f, 1, 0.75f}},     // square screen, 4:3 target
        {1242, 2208, 1, 1, {0, 0.21875f, 1, 0.5625f}}, // phone, square target
    };
    // Viewports are not reset between cases, so later ones also require that the result does not
    // depend on the previous rectangle.
    for (const Case& c : cases) {
        Screen::SetResolution(c.screenWidth, c.screenHeight);
        UIUtils::ForceRatio(cameras, c.width, c.height);
        for (const Rect& viewport : viewports) {
            EXPECT_FLOAT_EQ(viewport.x, c.expected.x) << c.screenWidth << "x" << c.screenHeight;
            EXPECT_FLOAT_EQ(viewport.y, c.expected.y) << c.screenWidth << "x" << c.screenHeight;
            EXPECT_FLOAT_EQ(viewport.width, c.expected.width) << c.screenWidth << "x" << c.screenHeight;
            EXPECT_FLOAT_EQ(viewport.height, c.expected.height) << c.screenWidth << "x" << c.screenHeight;
        }
    }
}

TEST_F(UIUtilsRatioTest, ScreenAtLeastAsWideAsTheTargetLeavesViewportsAlone) {
    // A copy by value, because cameras refers to the live rectangles.
    const std::array<Rect, 3> before = viewports;
    Screen::SetResolution(1920, 1080);
    UIUtils::ForceRatio(cameras, 16, 9); // exactly the target
    UIUtils::ForceRatio(cameras, 4, 3);  // narrower target
    Screen::SetResolution(1242, 2208);
    // Equal ratios must also count as a fit on a portrait screen.
    UIUtils::ForceRatio(cameras, 1242, 2208);
    EXPECT_EQ(viewports, before);
}

TEST_F(UIUtilsRatioTest, EmptyTargetChangesNothing) {
    const std::array<Rect, 3> before = viewports;
    // A plain 16 / 0 in floats would be infinity, a ratio wider than every screen.
    UIUtils::ForceRatio(cameras, 16, 0);
    EXPECT_EQ(viewports, before);
}

class UIUtilsPointerTest : public HudFixture {};

TEST_F(UIUtilsPointerTest, HitsOnlyWhereAnInterfaceElementTakesPresses) {
    GameObject* buttonObject = GameObject::Create("Button", hudRoot);
    auto* rect = buttonObject->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 200});
    buttonObject->AddComponent<Image>();
    GameObject* labelObject = GameObject::Create("Decoration", hudRoot);
    labelObject->AddComponent<RectTransform>()->SetAnchoredPosition({400, 0});
    labelObject->AddComponent<Image>()->SetRaycastTarget(false);

    // The screen centre is (621, 1104); z plays no part.
    EXPECT_TRUE(UIUtils::IsPointerOverUIObject({621, 1104, 0}));
    // 79 across and 76 up from the centre, within the button's half size of 100.
    EXPECT_TRUE(UIUtils::IsPointerOverUIObject({700, 1180, -35}));
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject({621, 1300, 0}));
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject({1021, 1104, 0})); // over the decoration only
    // The same point hit above, so only the deactivation can explain the miss.
    buttonObject->SetActive(false);
    EXPECT_FALSE(UIUtils::IsPointerOverUIObject({621, 1104, 0}));
}

} // namespace
