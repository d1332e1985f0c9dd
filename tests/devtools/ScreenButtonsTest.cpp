/*
 * Checks the search for buttons that a press can reach. Each test lays out widgets on a canvas,
 * runs a frame and then asks Pressable for its targets, each with a button, a point and an area. A
 * point is judged by pressing there through the EventSystem and not by its coordinates, so the
 * search is free to choose any point that works.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../ui/UiFixture.h"
#include "game/devtools/ScreenButtons.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {
class ScreenButtonsTest : public UiFixture {
protected:
    Button* MakeButton(Component& parent, Vector2 position, Vector2 size, const std::string& name) {
        RectTransform* rect = MakeRect(parent, position, size, name);
        // The image is what a press lands on; the cover in a later test blocks presses with an
        // image alone.
        rect->gameObject().AddComponent<Image>();
        return rect->gameObject().AddComponent<Button>();
    }

    // Returns null when the button is not among the targets. The result points into the vector
    // passed in, so it must not outlive it.
    static const ScreenButtons::Target* TargetOf(const std::vector<ScreenButtons::Target>& targets,
                                                 const Button* button) {
        const auto found = std::find_if(targets.begin(), targets.end(),
                                        [button](const auto& target) { return target.button == button; });
        return found == targets.end() ? nullptr : &*found;
    }

    // Pressing at the point found clicks that very button.
    static bool Clicks(const ScreenButtons::Target& target) {
        int clicks = 0;
        target.button->onClick.AddListener([&clicks] { ++clicks; });
        EventSystem::PointerDown(target.point);
        EventSystem::PointerUp(target.point);
        // The listener refers to the local counter, so it must go before the function returns.
        // This removes the button's other listeners as well.
        target.button->onClick.RemoveAllListeners();
        return clicks == 1;
    }
};

TEST_F(ScreenButtonsTest, FindsAPointOnAPanelButtonThatAnOfferCoversInTheMiddle) {
    Canvas* canvas = MakeCanvas();
    Button* panel = MakeButton(*canvas, {0, 0}, {1000, 1600}, "Panel");
    // The offer is centred on the panel, so a press at the panel's middle lands on the offer. Free
    // strips 200 wide at the sides and 500 high above and below remain.
    Button* offer = MakeButton(*panel, {0, 0}, {600, 600}, "Offer");
    engine.Frame(1.0f / 30);

    const std::vector<ScreenButtons::Target> targets = ScreenButtons::Pressable();
    ASSERT_EQ(targets.size(), 2u);
    const ScreenButtons::Target* onPanel = TargetOf(targets, panel);
    const ScreenButtons::Target* onOffer = TargetOf(targets, offer);
    ASSERT_TRUE(onPanel && onOffer);
    // The panel measures 1,600,000 square units and the offer 360,000. Even without the covered
    // part the panel has 1,240,000, so the order holds either way.
    EXPECT_GT(onPanel->area, onOffer->area);
    EXPECT_TRUE(Clicks(*onPanel));
    EXPECT_TRUE(Clicks(*onOffer));
}

TEST_F(ScreenButtonsTest, LeavesOutWhatAPressCannotReach) {
    Canvas* canvas = MakeCanvas();
    // Each button is out of reach for a reason of its own, and they stand apart so that none hides
    // another.
    Button* disabled = MakeButton(*canvas, {-400, 0}, {200, 200}, "Disabled");
    disabled->SetEnabled(false);
    Button* notInteractable = MakeButton(*canvas, {-100, 0}, {200, 200}, "NotInteractable");
    notInteractable->SetInteractable(false);
    Button* hidden = MakeButton(*canvas, {200, 0}, {200, 200}, "Hidden");
    hidden->gameObject().SetActive(false);
    Button* locked = MakeButton(*canvas, {0, 600}, {200, 200}, "Locked");
    locked->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    Button* underCover = MakeButton(*canvas, {0, -600}, {200, 200}, "UnderCover");
    // Added after the button and at the same centre, so it lies on top, and its 400 units a side
    // cover all of the button's 200.
    MakeRect(*canvas, {0, -600}, {400, 400}, "Cover")->gameObject().AddComponent<Image>();
    // A screen slid away below the bottom edge keeps its buttons laid out there.
    MakeButton(*canvas, {0, -3000}, {1000, 600}, "SlidAway");
    // The one button that can be pressed; without it, a search that found nothing at all would
    // pass.
    Button* free = MakeButton(*canvas, {400, 400}, {200, 200}, "Free");
    engine.Frame(1.0f / 30);

    const std::vector<ScreenButtons::Target> targets = ScreenButtons::Pressable();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].button, free);
    EXPECT_EQ(TargetOf(targets, underCover), nullptr);
}

TEST_F(ScreenButtonsTest, NothingOnAnEmptyScreen) {
    MakeCanvas();
    engine.Frame(1.0f / 30);
    EXPECT_TRUE(ScreenButtons::Pressable().empty());
}
} // namespace
