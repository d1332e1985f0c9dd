#pragma once
#include "game/crowd/Skin.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Button;
class Image;

// One cell of the skin screen: the skin's picture, dimmed and marked with a lock while locked
// (each skin keeps its own shape and colour), highlighted in the skin's colour while it is the
// skin shown, marked while it is the skin selected. A blank cell shows nothing and takes no
// press.
class UISkinSlot final : public Component {
public:
    struct EditorReferences {
        Ref<Image> SelectionPanel;
        Ref<Image> SelectedImage;
        Ref<Image> SkinIcon;
        Ref<Button> SelectButton;
        Ref<Image> Background;
        Ref<Image> Lock;
        Color LockedColor{0.55f, 0.55f, 0.6f, 1};
        Color LockedBackgroundColor{0.2f, 0.21f, 0.27f, 1};
        Color UnLockedBackgroundColor{0.23f, 0.25f, 0.38f, 1};
    };

    EditorReferences references;
    bool ShouldBeEmpty = false;

    void SetSkin(const Skin& skin);
    void Refresh();
    void SelectSkin();
    const Skin& skin() const { return _skin; }

private:
    Skin _skin;
};
