/*
 * Builds the display and controls pages under a canvas and connects them to one page component.
 * The layout tree is made first, with a listener on each button whose callback name is known; then
 * the page component goes on the display panel and receives pointers to the pop-ups and labels.
 * Those listeners look the page up only when pressed, which is why the buttons can exist before it
 * does.
 */
#include "game/ui/DisplayScreenBuilder.h"

#include <functional>
#include <map>
#include <string>

#include "game/content/UiLayoutPaths.h"
#include "game/ui/UIDisplaySettings.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace DisplayScreenBuilder {
UIDisplaySettings& Build(GameObject& canvas, const UiLayout& layout) {
    namespace P = UiLayoutPaths;
    using Direction = SteeringKeys::Direction;
    using Action = std::function<void(UIDisplaySettings&)>;
    // Callback names from the layout, each mapped to an action on the page. The std::function type
    // lets member functions and the four rebind lambdas share one table, since each takes the page
    // as its argument.
    const std::map<std::string, Action> actions{
        {"DISPLAY_FULLSCREEN", &UIDisplaySettings::TriggerFullscreen},
        {"DISPLAY_VSYNC", &UIDisplaySettings::TriggerVsync},
        {"DISPLAY_SMOOTHING", &UIDisplaySettings::TriggerSmoothing},
        {"DISPLAY_SHADOWS", &UIDisplaySettings::TriggerShadows},
        {"DISPLAY_SCALE_DOWN", &UIDisplaySettings::ScaleDown},
        {"DISPLAY_SCALE_UP", &UIDisplaySettings::ScaleUp},
        {"DISPLAY_COLOURS", &UIDisplaySettings::TriggerColours},
        {"DISPLAY_CONTROLS", &UIDisplaySettings::TriggerControls},
        {"DISPLAY_CLOSE", &UIDisplaySettings::HideDisplay},
        {"CONTROLS_CLOSE", &UIDisplaySettings::HideControls},
        {"CONTROLS_UP", [](UIDisplaySettings& page) { page.Rebind(Direction::Up); }},
        {"CONTROLS_LEFT", [](UIDisplaySettings& page) { page.Rebind(Direction::Left); }},
        {"CONTROLS_DOWN", [](UIDisplaySettings& page) { page.Rebind(Direction::Down); }},
        {"CONTROLS_RIGHT", [](UIDisplaySettings& page) { page.Rebind(Direction::Right); }}};
    UiTreeBuilder::Build(
        layout.root, canvas.transform(), [&actions](Button& button, const std::string& callback) {
            // A name that isn't in the table leaves its button without a listener from here.
            const auto found = actions.find(callback);
            if (found == actions.end())
                return;
            // The action is copied because the table is local and ends with this call, while the
            // button may be pressed long after.
            button.onClick.AddListener([&button, action = found->second] {
                if (UIDisplaySettings* page = button.GetComponentInParent<UIDisplaySettings>())
                    action(*page);
            });
        });
    const Transform& root = canvas.transform();
    auto* page = UiTreeBuilder::Find(root, P::DisplayPanel).AddComponent<UIDisplaySettings>();
    UIDisplaySettings::EditorReferences& r = page->references;
    r.DisplayPopup = &UiTreeBuilder::Find(root, P::DisplayPopup);
    r.FullscreenText = &UiTreeBuilder::Get<Text>(root, P::DisplayFullscreenText);
    r.VsyncText = &UiTreeBuilder::Get<Text>(root, P::DisplayVsyncText);
    r.SmoothingText = &UiTreeBuilder::Get<Text>(root, P::DisplaySmoothingText);
    r.ShadowsText = &UiTreeBuilder::Get<Text>(root, P::DisplayShadowsText);
    r.ScaleText = &UiTreeBuilder::Get<Text>(root, P::DisplayScaleText);
    r.ColoursText = &UiTreeBuilder::Get<Text>(root, P::DisplayColoursText);
    r.ControlsPopup = &UiTreeBuilder::Find(root, P::ControlsPopup);
    // The order decides which label fills which slot of DirectionTexts: 0 is up, 1 left, 2 down, 3
    // right. It must agree with how the page indexes them, and DirectionCount can't exceed these
    // four entries.
    const std::string* directions[] = {&P::ControlsUpText, &P::ControlsLeftText, &P::ControlsDownText,
                                       &P::ControlsRightText};
    for (int i = 0; i < SteeringKeys::DirectionCount; ++i)
        r.DirectionTexts[i] = &UiTreeBuilder::Get<Text>(root, *directions[i]);
    // The settings panel's Display button opens the page.
    UiTreeBuilder::Get<Button>(root, P::SettingsDisplay)
        .onClick.AddListener([page = Ref<UIDisplaySettings>(page)] {
            // Checked on each press, so nothing happens once the reference yields null.
            if (UIDisplaySettings* shown = page.get())
                shown->TriggerDisplay();
        });
    return *page;
}
} // namespace DisplayScreenBuilder
