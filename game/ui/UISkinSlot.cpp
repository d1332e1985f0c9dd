/*
 * Draws one cell of the skin screen from its own copy of a skin and passes presses on to the
 * screen. SetSkin replaces the copy and redraws. Refresh combines that copy with the inventory's
 * unlock state and the screen's two current skins, so it has to run again when one of those
 * changes.
 */
#include "game/ui/UISkinSlot.h"

#include "game/skins/InventoryManager.h"
#include "game/ui/SkinUIManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteLibrary.h"

namespace {
template <class T> void Enable(const Ref<T>& component, bool enabled) {
    if (T* c = component.get())
        c->SetEnabled(enabled);
}

template <class T> void Show(const Ref<T>& component, bool shown) {
    if (T* c = component.get())
        c->gameObject().SetActive(shown);
}
} // namespace

void UISkinSlot::SetSkin(const Skin& skin) {
    _skin = skin;
    Refresh();
}

void UISkinSlot::Refresh() {
    EditorReferences& r = references;
    if (ShouldBeEmpty) {
        Enable(r.SelectionPanel, false);
        Enable(r.SelectedImage, false);
        Enable(r.SkinIcon, false);
        Enable(r.Background, false);
        Enable(r.SelectButton, false);
        Enable(r.Lock, false);
        return;
    }
    // The inventory's copy knows whether the skin has been unlocked since the cell was made.
    const InventoryManager* inventory = InventoryManager::Find();
    // A skin the inventory doesn't know, or no inventory at all, falls back to the flag in the
    // cell's own copy.
    const Skin* current = inventory ? inventory->GetSkin(_skin.Id) : nullptr;
    const bool unlocked = current ? current->Unlocked : _skin.Unlocked;
    if (Image* icon = r.SkinIcon.get()) {
        if (!_skin.Icon.empty())
            icon->SetSprite(SpriteLibrary::Load(_skin.Icon));
        icon->SetColor(unlocked ? Color::white() : r.LockedColor);
    }
    Show(r.Lock, !unlocked);
    if (Image* panel = r.SelectionPanel.get())
        panel->SetColor(_skin.UITextColor);
    if (Image* background = r.Background.get())
        background->SetColor(unlocked ? r.UnLockedBackgroundColor : r.LockedBackgroundColor);
    const SkinUIManager* screen = SkinUIManager::Find();
    // Selected and displayed are separate ids, so one cell can carry both marks; without a screen
    // both are hidden.
    Show(r.SelectedImage, screen && screen->SelectedSkinId() == _skin.Id);
    Show(r.SelectionPanel, screen && screen->DisplaySkinId() == _skin.Id);
}

void UISkinSlot::SelectSkin() {
    if (SkinUIManager* screen = SkinUIManager::Find())
        screen->SkinClicked(_skin.Id);
}
