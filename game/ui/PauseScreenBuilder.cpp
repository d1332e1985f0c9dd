/*
 * Builds the canvas and its tree from the layout, adds the PauseMenu to a panel found in that
 * tree, then fills the menu's references and hooks. The buttons are wired while the tree is built,
 * before the menu exists, so each one looks the menu up when pressed. The settings and display
 * panels are built last, and the menu reaches them only through its two hooks.
 */
#include "game/ui/PauseScreenBuilder.h"

#include <map>
#include <string>

#include "game/content/UiLayoutPaths.h"
#include "game/ui/DisplayScreenBuilder.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/SettingsScreenBuilder.h"
#include "game/ui/UIDisplaySettings.h"
#include "game/ui/UISettings.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/ui/Button.h"

namespace {
constexpr int kSortingOrder = 40; // over the home screen, the match's and the loading cover
} // namespace

PauseMenu& PauseScreenBuilder::Build(const UiLayout& pause, const UiLayout& settings,
                                     const UiLayout& display) {
    namespace P = UiLayoutPaths;
    GameObject* root = &UiTreeBuilder::BuildCanvas("PauseCanvas", kSortingOrder, pause.scaler);
    const std::map<std::string, void (PauseMenu::*)()> actions{
        {"PAUSE_RESUME", &PauseMenu::Resume},
        {"PAUSE_SETTINGS", &PauseMenu::TriggerSettings},
        {"PAUSE_LEAVE", &PauseMenu::AskLeave},
        {"CONFIRM_YES", &PauseMenu::Confirm},
        {"CONFIRM_NO", &PauseMenu::Cancel}};
    UiTreeBuilder::Build(pause.root, root->transform(),
                         [&actions](Button& button, const std::string& callback) {
                             const auto found = actions.find(callback);
                             // A callback name that is not in the table leaves its button without
                             // an action.
                             if (found == actions.end())
                                 return;
                             // The method pointer is copied into the listener because the table is
                             // a local of Build and is gone by the time a button is pressed.
                             button.onClick.AddListener([action = found->second] {
                                 if (PauseMenu* menu = PauseMenu::Find())
                                     (menu->*action)();
                             });
                         });
    const Transform& screen = root->transform();
    auto* menu = UiTreeBuilder::Find(screen, P::PausePanel).AddComponent<PauseMenu>();
    PauseMenu::EditorReferences& r = menu->references;
    r.PausePopup = &UiTreeBuilder::Find(screen, P::PausePopup);
    r.ConfirmPopup = &UiTreeBuilder::Find(screen, P::PauseConfirm);
    r.QuestionText = &UiTreeBuilder::Get<Text>(screen, P::PauseQuestion);
    r.YesText = &UiTreeBuilder::Get<Text>(screen, P::PauseYesText);
    r.NoText = &UiTreeBuilder::Get<Text>(screen, P::PauseNoText);
    // Drawn over the pause panel, as a later sibling.
    const Ref<UISettings> panel = &SettingsScreenBuilder::Build(*root, settings);
    const Ref<UIDisplaySettings> pages = &DisplayScreenBuilder::Build(*root, display);
    // The hooks keep Refs and test them on each call, so a panel that no longer resolves makes the
    // call do nothing.
    menu->OpenSettings = [panel] {
        if (UISettings* shown = panel.get())
            shown->TriggerSettings();
    };
    // Resume runs this each time, even when the settings were never opened, so both hide calls
    // have to cope with a panel that is already hidden.
    menu->CloseSettings = [panel, pages] {
        if (UISettings* shown = panel.get())
            shown->HideSettings();
        if (UIDisplaySettings* shown = pages.get())
            shown->HideDisplay();
    };
    return *menu;
}
