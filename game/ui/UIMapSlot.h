#pragma once
#include "game/maps/LevelMapsManager.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Button;
class Image;
class Text;

// One map of the map screen: its picture and name, tinted and marked with a lock while
// locked, highlighted in the player's colour while it is the map shown.
class UIMapSlot final : public Component {
public:
    struct EditorReferences {
        Ref<Image> SelectionPanel;
        Ref<Image> SelectedImage;
        Ref<Button> SelectButton;
        Ref<Image> Background;
        Ref<Text> NameText;
        Ref<Image> Lock;
        Color LockedBackgroundColor{0.35f, 0.35f, 0.4f, 1};
    };

    EditorReferences references;

    void SetMap(const LevelMapsManager::Map& map);
    void Refresh();
    void SelectMap();
    const std::string& AssetName() const { return _map.MapAsset->AssetName; }

private:
    LevelMapsManager::Map _map;
};
