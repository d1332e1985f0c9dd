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
class UISkinSlot;

// The skin screen over the home screen: every catalogue skin in a grid of three columns.
// Pressing a skin puts it on the player's crowd at once, locked or not; an unlocked one can
// then be selected, a locked one shows the achievement that unlocks it. Closing (or quitting)
// never leaves a locked skin stored as the player's.
class SkinUIManager final : public SceneSingleton<SkinUIManager> {
public:
    struct EditorReferences {
        Ref<RectTransform> Canvas; // its width scales the cells
        Ref<RectTransform> Container;
        Prefab SkinSlotTemplate;
        std::vector<Ref<RectTransform>> Columns;
        Ref<RectTransform> Content;
        Ref<GameObject> SelectedDisplay;
        Ref<GameObject> SelectButton;
        Ref<GameObject> MissionDisplay;
        Ref<Text> MissionText;
        Ref<GameObject> CameraTransform; // the camera's object, under the rig that follows the crowd
        Ref<Image> AchievementFillBar;
        Ref<Image> AchievementFillBarShadow;
        Ref<Text> AchievementProgress;
        Ref<Text> AchievementDescriptionText;
    };
    // What the screen asks of the home screen; the scene assembly wires them.
    struct Hooks {
        // The player's current skin on the crowd and the home screen's colours.
        std::function<void()> SetSkin;
        std::function<void(bool shown)> HomeShown;
    };

    static constexpr float ReferenceWidth = 1242;
    static constexpr float ShownY = 0;
    static constexpr float HiddenY = -2208;
    // The space above the first row: the columns' top. Each column ends with a blank cell and
    // the gap before it, so content this much taller than a column scrolls from row to row.
    static constexpr float ContentMargin = 20;
    static constexpr float RowHeight = 400;
    static constexpr int ColumnCount = 3;

    EditorReferences references;
    Hooks hooks;

    void InitializeSkinUi();
    void DisplaySkinUi();
    void HideSkinUi();
    void SkinClicked(const std::string& skinId);
    void SelectSkin();
    void Refresh();
    void RefreshUI();

    const std::string& SelectedSkinId() const { return _selectedSkinId; }
    const std::string& DisplaySkinId() const { return _displaySkinId; }
    // The cells in creation order, the blank ones last.
    const std::vector<Ref<UISkinSlot>>& SkinSlots() const { return _skinSlots; }

private:
    void Update() override;
    void OnApplicationQuit() override;

    // Stores a usable skin again when a locked one is shown; true when it changed the skin.
    bool RestoreUsableSkin();
    // The gap between rows, and a row of cells with the gap under it as laid out now (0 before
    // the cells are made).
    float RowGap() const;
    float RowPitch() const;
    UISkinSlot* AddSlot(int column);
    void ShowAchievement();

    std::vector<Ref<UISkinSlot>> _skinSlots;
    std::string _oldSkinId;
    std::string _selectedSkinId;
    std::string _displaySkinId;
    // Where the camera stood on the home screen: the crowd's size sets that pose.
    Vector3 _homeCamera{0, -30, -18};
};
