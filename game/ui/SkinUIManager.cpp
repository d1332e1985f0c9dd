/*
 * Runs the skin grid from three ids: the skin worn at setup, the one selected and the one on
 * display. InitializeSkinUi makes the cells and takes the first ids; DisplaySkinUi then slides the
 * panel and camera in and reads the worn skin again. Each press stores the displayed skin in
 * PlayerData at once, so HideSkinUi and OnApplicationQuit both go through RestoreUsableSkin to put
 * a usable one back. RefreshUI compares the ids to choose between the selected mark, the select
 * button and the mission.
 */
#include "game/ui/SkinUIManager.h"

#include "game/presentation/TransparencyManager.h"
#include "game/progress/Achievement.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/PlayerData.h"
#include "game/skins/InventoryManager.h"
#include "game/ui/PanelCamera.h"
#include "game/ui/UISkinSlot.h"
#include "platform/core/ColorUtility.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIUtils.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {
constexpr float kSlideSeconds = 0.3f;
constexpr float kScrollSeconds = 0.1f;
// Ground units across the shorter side of the screen's part the open panel leaves free:
// the crowd fills about half of it.
constexpr float kBrowsingSpan = 12;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* target = object.get())
        target->SetActive(shown);
}

const Skin* PlayerSkin() {
    const InventoryManager* inventory = InventoryManager::Find();
    return inventory ? &inventory->GetSkinForTeam(TeamId::Player) : nullptr;
}

// An unknown id or a missing inventory counts as locked, so callers fall back to another skin.
bool IsUnlocked(const std::string& skinId) {
    const InventoryManager* inventory = InventoryManager::Find();
    const Skin* skin = inventory ? inventory->GetSkin(skinId) : nullptr;
    return skin && skin->Unlocked;
}

void SetPlayerSkin(const std::string& skinId) {
    if (PlayerData* profile = PlayerData::Find())
        profile->SetPlayerSkinId(skinId);
}
} // namespace

// ---- the grid ----

UISkinSlot* SkinUIManager::AddSlot(int column) {
    // The index is not checked here; InitializeSkinUi makes sure that there are ColumnCount
    // columns before it calls.
    RectTransform* parent = references.Columns[static_cast<size_t>(column)].get();
    GameObject* object = Object::Instantiate(references.SkinSlotTemplate, Vector3::zero(),
                                             Quaternion::identity(), parent ? &parent->transform() : nullptr);
    // Null when nothing was instantiated or the object has no UISkinSlot, so callers test the
    // result. Only real slots are recorded, in creation order.
    UISkinSlot* slot = object ? object->GetComponent<UISkinSlot>() : nullptr;
    if (slot)
        _skinSlots.emplace_back(slot);
    return slot;
}

void SkinUIManager::InitializeSkinUi() {
    const InventoryManager* inventory = InventoryManager::Find();
    if (!inventory || references.Columns.size() != ColumnCount || !references.SkinSlotTemplate)
        return;
    _selectedSkinId = _oldSkinId = _displaySkinId = inventory->GetSkinForTeam(TeamId::Player).Id;
    const RectTransform* canvas = references.Canvas.get();
    // Cells are sized for a canvas 1242 wide and scaled to the actual one: at 621 the scale is
    // 0.5. Without a canvas they keep their size.
    const float scale = canvas ? canvas->rect().width / ReferenceWidth : 1;
    const std::vector<Skin>& skins = inventory->GetSkinList();
    // Fills row by row: skins 0, 1 and 2 open the three columns and skin 3 goes under skin 0.
    // DisplaySkinUi depends on this when it takes index / ColumnCount as the row.
    for (size_t i = 0; i < skins.size(); ++i)
        if (UISkinSlot* slot = AddSlot(static_cast<int>(i % ColumnCount))) {
            slot->SetSkin(skins[i]);
            slot->transform().SetLocalScale({scale, scale, scale});
        }
    // A blank cell closes each column. The grid already ends above the buttons, so the blank
    // row takes no height: at full scroll the last row of skins shows whole.
    for (int column = 0; column < ColumnCount; ++column)
        if (UISkinSlot* blank = AddSlot(column)) {
            blank->ShouldBeEmpty = true;
            blank->Refresh();
            if (auto* rect = blank->GetComponent<RectTransform>())
                rect->SetSizeDelta({rect->sizeDelta().x, 0});
        }
    // Fits the content to the new cells now instead of on the next frame.
    Update();
    SetShown(references.SelectedDisplay, true);
}

float SkinUIManager::RowGap() const {
    const RectTransform* column = references.Columns.empty() ? nullptr : references.Columns.front().get();
    const auto* layout = column ? column->GetComponent<VerticalLayoutGroup>() : nullptr;
    return layout ? layout->spacing : 0;
}

float SkinUIManager::RowPitch() const {
    const UISkinSlot* first = _skinSlots.empty() ? nullptr : _skinSlots.front().get();
    const RectTransform* cell = first ? first->GetComponent<RectTransform>() : nullptr;
    // Only the cell is scaled, not the gap: a cell 400 high at scale 0.5 with a gap of 30 gives a
    // pitch of 230.
    return cell ? cell->rect().height * first->transform().localScale().y + RowGap() : 0;
}

// The viewport shows as many whole rows as the grid's part of the panel holds.
void SkinUIManager::Update() {
    RectTransform* content = references.Content.get();
    const RectTransform* column = references.Columns.empty() ? nullptr : references.Columns.front().get();
    if (!content || !column)
        return;
    // Done on each update, so the content and the whole-row fit follow the column as its layout
    // changes.
    UIUtils::FitToColumn(*content, *column, ContentMargin);
    UIUtils::FitWholeRows(*content, ContentMargin, RowPitch(), RowGap());
}

// ---- opening and closing ----

void SkinUIManager::DisplaySkinUi() {
    PublisherSdk::HideCrossPromo();
    if (hooks.HomeShown)
        hooks.HomeShown(false);
    // Both ids restart from the worn skin, so a skin displayed in an earlier visit but not kept
    // does not reappear as the choice.
    if (const Skin* worn = PlayerSkin())
        _selectedSkinId = _displaySkinId = worn->Id;
    SetShown(references.SelectedDisplay, true);
    if (RectTransform* container = references.Container.get())
        UIUtils::AnchorPosY(*container, ShownY, kSlideSeconds).SetEase(Ease::Linear);
    RefreshUI();
    Refresh();
    // Must be read before the slide below moves the camera, since HideSkinUi returns it to this
    // position.
    if (const GameObject* camera = references.CameraTransform.get())
        _homeCamera = camera->transform().localPosition();
    PanelCamera::SlideBeside(references.CameraTransform.get(), references.Container.get(), ShownY,
                             kBrowsingSpan, kSlideSeconds);
    // The crowd wearing the skins is the screen's preview: no building stands in front of it.
    if (TransparencyManager* buildings = TransparencyManager::Find())
        buildings->SetClearView(true);
    if (RectTransform* content = references.Content.get()) {
        const InventoryManager* inventory = InventoryManager::Find();
        // Integer division gives the row: index 7 is in row 2, the third. With a pitch of 430 the
        // content moves to 860; before the cells have a size, RowHeight stands in and gives 800.
        const int row = inventory ? inventory->GetSkinIndex(_selectedSkinId) / ColumnCount : 0;
        // A row as laid out, so that the worn skin's row shows whole at the top.
        const float pitch = RowPitch() > 0 ? RowPitch() : RowHeight;
        UIUtils::AnchorPosY(*content, static_cast<float>(row) * pitch, kScrollSeconds);
    }
}

bool SkinUIManager::RestoreUsableSkin() {
    // The skin on display was only tried on. The selected skin is stored again if it is unlocked,
    // otherwise the one worn at setup.
    if (_selectedSkinId != _displaySkinId) {
        SetPlayerSkin(IsUnlocked(_selectedSkinId) ? _selectedSkinId : _oldSkinId);
        return true;
    }
    // Here the selected and displayed skins are the same. An unlocked one is already the stored
    // choice and needs no change; a locked one gives way to the skin worn at setup.
    if (!IsUnlocked(_displaySkinId)) {
        SetPlayerSkin(_oldSkinId);
        return true;
    }
    return false;
}

void SkinUIManager::HideSkinUi() {
    if (RectTransform* container = references.Container.get())
        UIUtils::AnchorPosY(*container, HiddenY, kSlideSeconds).SetEase(Ease::Linear);
    if (TransparencyManager* buildings = TransparencyManager::Find())
        buildings->SetClearView(false);
    if (RestoreUsableSkin()) {
        // Asked again instead of copied from _selectedSkinId, because the skin put back may have
        // been _oldSkinId. The hook then repaints the crowd, which still wears the skin tried on.
        if (const Skin* worn = PlayerSkin())
            _displaySkinId = worn->Id;
        if (hooks.SetSkin)
            hooks.SetSkin();
    }
    // The home screen and the cross promotion return in the slide's callback, not at once. The
    // manager may be gone by then, so the callback holds a Ref and tests it.
    PanelCamera::Slide(references.CameraTransform.get(), _homeCamera, kSlideSeconds,
                       [self = Ref<SkinUIManager>(this)] {
                           if (!self)
                               return;
                           if (self->hooks.HomeShown)
                               self->hooks.HomeShown(true);
                           PublisherSdk::ShowCrossPromo();
                       });
}

// Browsing stores each skin shown; quitting then must not leave a locked one stored.
void SkinUIManager::OnApplicationQuit() {
    RestoreUsableSkin();
}

// ---- choosing ----

void SkinUIManager::SkinClicked(const std::string& skinId) {
    // Only the displayed id changes; _selectedSkinId keeps the earlier choice, which is what
    // closing without selecting goes back to.
    _displaySkinId = skinId;
    Refresh();
    // Stored before the hook runs, because the hook dresses the crowd in the player's current
    // skin.
    SetPlayerSkin(_displaySkinId);
    if (hooks.SetSkin)
        hooks.SetSkin();
    RefreshUI();
}

void SkinUIManager::SelectSkin() {
    // Has to precede HideSkinUi: with the two ids equal, RestoreUsableSkin keeps an unlocked skin
    // instead of going back to the earlier choice.
    _selectedSkinId = _displaySkinId;
    Refresh();
    RefreshUI();
    HideSkinUi();
}

void SkinUIManager::Refresh() {
    for (const Ref<UISkinSlot>& slot : _skinSlots)
        if (UISkinSlot* cell = slot.get())
            cell->Refresh();
    RefreshUI();
}

void SkinUIManager::RefreshUI() {
    // Tested before the lock, so the skin already selected shows its mark and neither the button
    // nor the mission. For other skins the lock decides which of those two appears.
    if (_displaySkinId == _selectedSkinId) {
        SetShown(references.SelectedDisplay, true);
        SetShown(references.SelectButton, false);
        SetShown(references.MissionDisplay, false);
        return;
    }
    SetShown(references.SelectedDisplay, false);
    const bool unlocked = IsUnlocked(_displaySkinId);
    SetShown(references.SelectButton, unlocked);
    SetShown(references.MissionDisplay, !unlocked);
    if (!unlocked)
        ShowAchievement();
}

// The achievement that unlocks the shown skin, in the skin's colours; a skin that none
// unlocks shows the group without them.
void SkinUIManager::ShowAchievement() {
    const AchievementManager* store = AchievementManager::Find();
    const Achievement* achievement = store ? store->GetAchievementForSkin(_displaySkinId) : nullptr;
    const InventoryManager* inventory = InventoryManager::Find();
    const Skin* skin = inventory ? inventory->GetSkin(_displaySkinId) : nullptr;
    // Returning here leaves the bars and texts as they were last filled in.
    if (!achievement || !skin)
        return;
    // Both bars take the same fraction, so the shadow stays level with the bar in front of it.
    const float percent = achievement->GetPercent();
    if (Image* bar = references.AchievementFillBar.get()) {
        bar->SetFillAmount(percent);
        bar->SetColor(skin->UITextColor);
    }
    if (Image* shadow = references.AchievementFillBarShadow.get()) {
        shadow->SetFillAmount(percent);
        shadow->SetColor(skin->UIShadowColor);
    }
    // The colour tag wraps only the current count; the slash and the objective keep the label's
    // own colour.
    if (Text* progress = references.AchievementProgress.get())
        progress->SetText("<color=#" + ColorUtility::ToHtmlStringRGBA(skin->UITextColor) + ">" +
                          std::to_string(achievement->GetRealCurrentState()) + "</color> / " +
                          std::to_string(achievement->GetObjective()));
    if (Text* description = references.AchievementDescriptionText.get())
        description->SetText(achievement->GetDescription());
}
