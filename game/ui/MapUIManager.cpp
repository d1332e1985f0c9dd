/*
 * Runs the map screen by keeping two map names apart: the one displayed behind the panel and the
 * one selected. Opening sets both to the current map, pressing a slot changes only the displayed
 * one, and selecting makes them equal again. Closing compares them and changes the map back if
 * they differ. InitializeMapUI has to run once to make the slots, after the column, the template
 * and the maps manager are in place. The panel and the camera slide together, and the home screen
 * returns when the camera arrives.
 */
#include "game/ui/MapUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/content/UiSprites.h"
#include "game/maps/LevelMapsManager.h"
#include "game/presentation/TransparencyManager.h"
#include "game/progress/RankManager.h"
#include "game/ui/PanelCamera.h"
#include "game/ui/UIMapSlot.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIUtils.h"

namespace {
constexpr float kSlideSeconds = 0.3f;
// Ground units across the shorter side of the screen's part the open panel leaves free: the
// streets and blocks around the crowd, so that the map pressed reads at a glance.
constexpr float kBrowsingSpan = 32;

// Three ranks share a tier: 3 to 5 are silver, 9 to 11 diamond. Above 11 the key is empty, and the
// caller then skips the lookup.
std::string TierKey(int rankIndex) {
    if (rankIndex <= 2)
        return "_BRONZE";
    if (rankIndex <= 5)
        return "_SILVER";
    if (rankIndex <= 8)
        return "_GOLD";
    if (rankIndex <= 11)
        return "_DIAMOND";
    return "";
}

// The clamp keeps each channel to two digits, so six digits and the terminator fit the buffer
// exactly. A channel of 0.5 gives 127.5, rounded to 128, written 80. Alpha is dropped.
std::string HexRgb(const Color& color) {
    const auto channel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return hex;
}
} // namespace

// A reference that is unset or whose object is gone is passed over.
void MapUIManager::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.get())
        target->SetActive(shown);
}

void MapUIManager::InitializeMapUI() {
    const LevelMapsManager* maps = LevelMapsManager::Find();
    RectTransform* column = references.Column.get();
    if (!maps || !column || !references.MapSlotTemplate)
        return;
    const RectTransform* canvas = references.Canvas.get();
    // Slots are drawn for a width of 1242; a panel of 1210 scales them by about 0.97. Without a
    // canvas reference they keep their size.
    const float scale = canvas ? canvas->rect().width / ReferenceWidth : 1;
    for (const LevelMapsManager::Map& map : maps->Maps()) {
        GameObject* object = Object::Instantiate(references.MapSlotTemplate, Vector3::zero(),
                                                 Quaternion::identity(), &column->transform());
        object->transform().SetLocalScale({scale, scale, scale});
        UIMapSlot* slot = object->ExpectComponent<UIMapSlot>();
        if (!slot)
            continue;
        slot->SetMap(map);
        // Refresh and RowPitch work from this list, so a second call would add a second set of
        // slots.
        _slots.emplace_back(slot);
    }
}

// The first slot stands for all, since they share a template and a scale: 170 * 0.974 + 20 is
// about 186 units.
float MapUIManager::RowPitch() const {
    const UIMapSlot* first = _slots.empty() ? nullptr : _slots.front().get();
    const RectTransform* rect = first ? first->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->rect().height * first->transform().localScale().y + RowGap : 0;
}

// The viewport shows as many whole rows as the list's area holds, and the content scrolls from
// row to row: at rest no slot shows cut, and the last one ends the list at full scroll.
void MapUIManager::Update() {
    RectTransform* content = references.Content.get();
    const RectTransform* column = references.Column.get();
    if (!content || !column)
        return;
    // Done each frame, content first, so that a change in the panel's shape or the column's height
    // is followed.
    UIUtils::FitToColumn(*content, *column, 2 * RowGap);
    UIUtils::FitWholeRows(*content, RowGap, RowPitch(), RowGap);
}

void MapUIManager::DisplayMapUi() {
    _open = true;
    PublisherSdk::HideCrossPromo();
    if (homeShown)
        homeShown(false);
    const LevelMapsManager* maps = LevelMapsManager::Find();
    const std::string current = maps ? maps->GetMapName() : std::string();
    // _oldMap keeps the name found at opening for OnApplicationQuit, while the other two change
    // with browsing and selecting.
    _selectedMap = _displayedMap = _oldMap = current;
    SetShown(references.SelectedDisplay, true);
    if (RectTransform* container = references.Container.get())
        UIUtils::AnchorPosY(*container, ShownY, kSlideSeconds).SetEase(Ease::Linear);
    Refresh();
    SetShown(references.SelectedDisplay, true);
    SetShown(references.SelectButton, false);
    SetShown(references.MissionDisplay, false);
    // Must be read before the slide below moves the camera, as HideMapUi returns it to this pose.
    if (const GameObject* camera = references.CameraTransform.get())
        _homeCamera = camera->transform().localPosition();
    PanelCamera::SlideBeside(references.CameraTransform.get(), references.Container.get(), ShownY,
                             kBrowsingSpan, kSlideSeconds);
    // The crowd shows on the map pressed, no building in front of it.
    if (TransparencyManager* buildings = TransparencyManager::Find())
        buildings->SetClearView(true);
}

void MapUIManager::HideMapUi() {
    _open = false;
    if (TransparencyManager* buildings = TransparencyManager::Find())
        buildings->SetClearView(false);
    if (RectTransform* container = references.Container.get())
        UIUtils::AnchorPosY(*container, HiddenY, kSlideSeconds).SetEase(Ease::Linear);
    // Browsing from map A to B without selecting leaves A selected, so A is put back here. After
    // SelectMap the names are equal and the map stays.
    if (_displayedMap != _selectedMap) {
        LevelMapsManager::Get().ChangeMap(_selectedMap);
        _displayedMap = _selectedMap;
    }
    // The home screen and the cross promotion wait for the camera. The slide may outlast this
    // object, so the callback holds a Ref and checks it before use.
    PanelCamera::Slide(references.CameraTransform.get(), _homeCamera, kSlideSeconds,
                       [self = Ref<MapUIManager>(this)] {
                           if (!self)
                               return;
                           if (self->homeShown)
                               self->homeShown(true);
                           PublisherSdk::ShowCrossPromo();
                       });
}

void MapUIManager::Refresh() {
    for (const Ref<UIMapSlot>& slot : _slots)
        if (UIMapSlot* s = slot.get())
            s->Refresh();
}

// Exactly one of the three displays ends up shown. Without a maps manager a map counts as locked.
void MapUIManager::RefreshUI() {
    const LevelMapsManager* maps = LevelMapsManager::Find();
    const bool selected = _displayedMap == _selectedMap;
    const bool unlocked = maps && maps->IsMapUnlocked(_displayedMap);
    SetShown(references.SelectedDisplay, selected);
    SetShown(references.SelectButton, !selected && unlocked);
    SetShown(references.MissionDisplay, !selected && !unlocked);
}

void MapUIManager::MapClicked(const std::string& mapId) {
    if (mapId == _displayedMap)
        return;
    LevelMapsManager& maps = LevelMapsManager::Get();
    maps.ChangeMap(mapId); // shown at once, locked or not
    // Read back from the manager, so the name follows the map it reports, not the one asked for.
    _displayedMap = maps.GetMapName();
    const int rank = maps.GetMapRankUnlock(mapId);
    if (Text* mission = references.MissionText.get())
        mission->SetText(GetUnlockDescription(rank));
    const RankManager* ranks = RankManager::Find();
    // A rank outside the table leaves the medal as it was.
    if (Image* icon = references.RankIcon.get();
        icon && ranks && rank >= 0 && static_cast<size_t>(rank) < ranks->RankInfos.size()) {
        const RankMedal& medal = ranks->RankInfos[static_cast<size_t>(rank)].medal;
        icon->SetSprite(UiSprites::Get(UiSprites::MedalName(medal.tier, medal.step)));
        icon->SetColor(medal.color);
    }
    Refresh();
    RefreshUI();
}

void MapUIManager::SelectMap() {
    // This has to come before HideMapUi, which would otherwise see two different names and undo
    // the choice.
    _selectedMap = _displayedMap;
    HideMapUi();
}

// Rank 4 gives the silver tier and 4 % 3 + 1 = 2, so the localised tier name is followed by 2. The
// result is wrapped in the rank's bar colour, or white for an unknown rank, and put in place of
// each {X}.
std::string MapUIManager::GetUnlockDescription(int rankIndex) {
    const std::string key = TierKey(rankIndex);
    const std::string tier = (key.empty() ? std::string() : LocalizationManager::Get(key)) + " " +
                             std::to_string(rankIndex % 3 + 1);
    const RankManager* ranks = RankManager::Find();
    const bool known = ranks && rankIndex >= 0 && static_cast<size_t>(rankIndex) < ranks->RankInfos.size();
    const std::string colour =
        HexRgb(known ? ranks->RankInfos[static_cast<size_t>(rankIndex)].barColor : Color::white());
    const std::string replacement = "<color=#" + colour + ">" + tier + "</color>";
    std::string text = LocalizationManager::Get("_ACHIEVEMENT_RANK");
    // The search resumes after the inserted text, so the loop ends even if that text contained {X}
    // itself.
    for (size_t at = text.find("{X}"); at != std::string::npos;
         at = text.find("{X}", at + replacement.size()))
        text.replace(at, 3, replacement);
    return text;
}

// Browsing stores each map shown; quitting then must not leave a map the player never chose.
void MapUIManager::OnApplicationQuit() {
    // Before the first opening both names are empty, hence equal, and nothing is stored.
    if (_displayedMap != _selectedMap)
        if (LevelMapsManager* maps = LevelMapsManager::Find())
            maps->SetLastSelectedMap(_oldMap);
}
