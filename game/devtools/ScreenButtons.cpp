/*
 * Turns one collected draw list into the buttons a finger could press right now. Pressable gathers
 * the distinct interactable buttons behind the items that take presses, then PressPoint tries
 * spots on each one's rectangle until Topmost lands on that same button. Both passes read the same
 * list, so buttons and points describe one moment of the screen.
 */
#include "game/devtools/ScreenButtons.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasDrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {
// Where a finger would try on a button: its middle first, then a grid over it, for a
// button partly covered by another.
constexpr std::array<float, 5> kSpots{0.5f, 0.15f, 0.85f, 0.3f, 0.7f};

// A label or icon inside a button counts as the button; an item without a graphic belongs to none.
Button* ButtonOf(const CanvasDrawItem& item) {
    return item.graphic ? item.graphic->GetComponentInParent<Button>() : nullptr;
}

// A button slid off the screen is still laid out there; no finger reaches it.
bool OnScreen(const Vector2& point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::width) &&
           point.y < static_cast<float>(Screen::height);
}

// Goes backwards because later items are drawn over earlier ones. An item that takes presses but
// belongs to no button still blocks what lies under it.
const CanvasDrawItem* Topmost(const std::vector<CanvasDrawItem>& items, const Vector2& point) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->takesPresses && it->Hits(point))
            return &*it;
    return nullptr;
}

std::optional<Vector2> PressPoint(const std::vector<CanvasDrawItem>& items, Button& button) {
    const auto* rect = button.GetComponent<RectTransform>();
    if (!rect)
        return std::nullopt;
    const Rect screen = rect->screenRect();
    for (const float fy : kSpots)
        for (const float fx : kSpots) {
            // With x 100 and width 200 the first row tries 200, 130, 270, 160 and 240, all at half
            // height, before fy moves on.
            const Vector2 point{screen.x + fx * screen.width, screen.y + fy * screen.height};
            const CanvasDrawItem* hit = OnScreen(point) ? Topmost(items, point) : nullptr;
            if (hit && ButtonOf(*hit) == &button)
                return point;
        }
    return std::nullopt;
}
} // namespace

std::vector<ScreenButtons::Target> ScreenButtons::Pressable() {
    const std::vector<CanvasDrawItem> items = CanvasDrawList::Collect();
    std::vector<Button*> buttons;
    for (const CanvasDrawItem& item : items)
        if (Button* button = item.takesPresses ? ButtonOf(item) : nullptr)
            if (button->IsInteractable() &&
                std::find(buttons.begin(), buttons.end(), button) == buttons.end())
                buttons.push_back(button);
    std::vector<Target> targets;
    for (Button* button : buttons)
        if (const std::optional<Vector2> point = PressPoint(items, *button))
            if (const RectTransform* rect = button->ExpectComponent<RectTransform>()) {
                const Rect screen = rect->screenRect();
                targets.push_back({button, *point, screen.width * screen.height});
            }
    return targets;
}
