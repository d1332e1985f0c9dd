#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class Image;
class RectTransform;
class Text;
class UIMapSlot;

// The map screen: a slot per catalogue map; pressing one shows that map behind the panel,
// an unlocked one can then be selected, a locked one shows the rank that unlocks it.
// Closing without selecting goes back to the map selected before.
class MapUIManager final : public SceneSingleton<MapUIManager> {
public:
    struct EditorReferences {
        Ref<RectTransform> Canvas;
        Ref<RectTransform> Container;
        Prefab MapSlotTemplate;
        Ref<RectTransform> Column;
        Ref<RectTransform> Content;
        Ref<GameObject> CameraTransform; // the camera's object, under the rig that follows the crowd
        Ref<GameObject> SelectedDisplay;
        Ref<GameObject> SelectButton;
        Ref<GameObject> MissionDisplay;
        Ref<Text> MissionText;
        Ref<Image> RankIcon;
    };

    static constexpr float ReferenceWidth = 1242;
    static constexpr float ShownY = 0;
    static constexpr float HiddenY = -2208;
    // Above the first slot and between slots, in the column's units.
    static constexpr float RowGap = 20;

    EditorReferences references;
    // Raised as the panel opens (false) and once it has closed (true); the assembly hides
    // and shows the home screen's container with it.
    std::function<void(bool shown)> homeShown;

    void InitializeMapUI();
    // From the moment it is asked to show until it is asked to hide.
    bool IsOpen() const { return _open; }
    void DisplayMapUi();
    void HideMapUi();
    void Refresh();
    void RefreshUI();
    void MapClicked(const std::string& mapId);
    void SelectMap();
    static std::string GetUnlockDescription(int rankIndex);

    const std::string& SelectedMap() const { return _selectedMap; }
    const std::string& DisplayedMap() const { return _displayedMap; }

private:
    void Update() override;
    void OnApplicationQuit() override;
    // A slot and the gap under it, as laid out now; 0 before the slots are made.
    float RowPitch() const;

    static void SetShown(const Ref<GameObject>& object, bool shown);
    bool _open = false;

    std::vector<Ref<UIMapSlot>> _slots;
    std::string _oldMap;
    std::string _selectedMap;
    std::string _displayedMap;
    // Where the camera stood on the home screen: the crowd's size sets that pose.
    Vector3 _homeCamera{0, -30, -18};
};
