/*
 * Fills the home screen from the profile, the rank table and the skin inventory, and passes button
 * presses on through hooks. Experience is drawn at once by SetXp or as tweens by UpdateXp, whose
 * completion opens the rank-up. Pop-ups take turns through shared flags and two waiting lists: the
 * rank-up closes into a short delay, then the waiting skins show, then the maps, each closing
 * callback opening the next. On an ordinary rank-up UpdateXp returns true without setting
 * _willRankUp, so the flag has to be set through SetWillRankUp before the unlock checks, or an
 * unlock opens over the rank-up.
 */
#include "game/progress/HomeManager.h"

#include <algorithm>

#include "game/content/Tuning.h"
#include "game/content/UiSprites.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/maps/LevelMapsManager.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/skins/InventoryManager.h"
#include "game/skins/SkinNames.h"
#include "platform/core/Format.h"
#include "platform/core/Mathf.h"
#include "platform/graphics/Camera.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UIUtils.h"

namespace {
// Pop-ups: the backdrop darkens to this while the panel grows to twice its laid-out size.
constexpr float PopUpSeconds = 0.3f;
// About 0.59 opaque, so the home screen stays visible behind the panel.
constexpr float BackdropAlpha = 150.0f / 255;
constexpr float PopUpScale = 2;
// The rank-up's old medal gives way to the new one after the panel is in.
constexpr float MedalSwapDelay = 0.3f;
constexpr float MedalSwapSeconds = 0.5f;
constexpr float MedalPulseScale = 1.2f;
constexpr float MedalPulseSeconds = 0.2f;
// The bar's steps: to the new rank's half, or to the new value within a rank.
constexpr float BarStepSeconds = 0.3f;
constexpr float BarFillSeconds = 1;
constexpr float RankUpBarFill = 0.5f;
// The unlocks wait this long after the rank-up closes.
constexpr float UnlockChainDelay = 0.5f;
constexpr float RewardedVideoPollSeconds = 0.5f;
// Wider screens than this follow the canvas's height.
constexpr float WideScreenAspect = 0.6f;

const Skin& PlayerSkin() {
    return InventoryManager::Get().GetSkinForTeam(TeamId::Player);
}

// Sets the picture only. The colour is left to the caller, since medals and their shadows are
// tinted differently.
void ShowMedal(Image& image, const RankMedal& medal) {
    image.SetSprite(UiSprites::Get(UiSprites::MedalName(medal.tier, medal.step)));
}

void SetAlpha(Graphic& graphic, Color color, float alpha) {
    color.a = alpha;
    graphic.SetColor(color);
}

// An element that is not set in the references is skipped.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get())
        o->SetActive(shown);
}

// A picture from the content when there is one, else the drawn figure in the given colour.
void ShowPicture(Image& image, const std::string& file, const std::string& fallback, const Color& tint) {
    // The tint is for the drawn figure alone. A content picture is set to white so that it keeps
    // its own colours, whatever tint an earlier use of the image left.
    if (file.empty()) {
        image.SetSprite(UiSprites::Get(fallback));
        image.SetColor(tint);
    } else {
        image.SetSprite(SpriteLibrary::Load(file));
        image.SetColor(Color::white());
    }
}

// The base and span of the rank a total falls in, below the last rank.
struct Span {
    int base;
    int span;
};

// An entry's requiredXp is the total at which its rank ends. With entries of 100 and 250, rank 0
// gives {0, 100} and rank 1 gives {100, 150}. Callers divide by the span, so the totals must rise
// from entry to entry.
Span SpanOf(const std::vector<PlayerRankInfos>& table, int rank) {
    const int base = rank > 0 ? table[static_cast<size_t>(rank) - 1].requiredXp : 0;
    return {base, table[static_cast<size_t>(rank)].requiredXp - base};
}
} // namespace

// The offer starts hidden and only RewardedVideoPoll shows it, once a video is available.
void HomeManager::Awake() {
    if (RectTransform* panel = references.RVPanel.get())
        panel->gameObject().SetActive(false);
}

void HomeManager::Start() {
    StartRoutine(StartSequence());
}

// A match can start over an open rank-up (Play lies under its backdrop, but the flow can
// start one all the same): the reward followers must not play it hidden.
void HomeManager::Update() {
    // The flag drops before the list is looked at, so this runs once per held unlock. If a pop-up
    // chain has shown the unlock in the meantime, the lists are empty and nothing opens.
    if (_heldForPanel && !PanelOpen() && !PopUpPending()) {
        _heldForPanel = false;
        ShowFirstWaiting();
    }
    if (!_willRankUp || MinionManager::Get().Rules().OnHome())
        return;
    // Cleared first, so the rank manager is told once and not again on every frame of the match.
    _willRankUp = false;
    RankManager::Get().OnHideRankUp();
}

Routine HomeManager::StartSequence() {
    // Colours and skins are read only after two frames have ended, which gives the scene's other
    // objects time to start.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    SetColors();
    if (hooks.InitializeSkins)
        hooks.InitializeSkins();
    // Aspect is width over height: a 1242×2208 screen gives 0.5625 and keeps the scaler's setting,
    // while a 3:4 tablet gives 0.75 and is scaled by height alone.
    const Camera* camera = Camera::main();
    if (GameObject* container = references.Container.get();
        container && camera && camera->aspect() > WideScreenAspect)
        if (auto* scaler = container->transform().root()->gameObject().GetComponent<CanvasScaler>())
            scaler->matchWidthOrHeight = 1;
    // The answer may arrive after the scene has been rebuilt. The Ref is then empty and the answer
    // is dropped, where a plain pointer would dangle.
    PublisherSdk::ConsentIsApplicable([self = Ref<HomeManager>(this)](bool applies) {
        if (HomeManager* home = self.get())
            home->ShowPrivacyButton(applies);
    });
    PublisherSdk::ShowCrossPromo();
    const Tuning& tuning = Tuning::Get();
    if (Text* reward = references.RVReward.get()) {
        // The number replaces the first {X} of the translated line. A translation without the mark
        // is shown as it is.
        std::string line = LocalizationManager::Get("_RV_FOLLOWERS");
        if (const size_t at = line.find("{X}"); at != std::string::npos)
            line.replace(at, 3, std::to_string(tuning.RVAdditionalMinionCount));
        reward->SetText(line);
    }
    // With either setting on, no poll starts and the panel stays hidden as Awake left it. The
    // handle is kept so that Play can stop the poll.
    if (!tuning.NoRV && !tuning.OnlyGameOverRV)
        _rewardedVideoPoll = StartRoutine(RewardedVideoPoll());
}

Routine HomeManager::RewardedVideoPoll() {
    // Asks twice a second until the first yes, then ends for good. Once the player has taken the
    // offer and its panel is hidden, nothing brings it back in this scene.
    for (;;) {
        if (PublisherSdk::IsRewardedVideoAvailable()) {
            if (RectTransform* panel = references.RVPanel.get())
                panel->gameObject().SetActive(true);
            co_return;
        }
        co_await WaitForSeconds{RewardedVideoPollSeconds};
    }
}

void HomeManager::Refresh() {
    if (Text* best = references.BestScore.get())
        best->SetText("x " + std::to_string(PlayerData::Get().BestScore()));
    PublisherSdk::ShowConsentBanner();
}

// ---- colours and skins ----

void HomeManager::SetColors() {
    // The name is put back from the profile too, so a call during an edit replaces what is being
    // typed.
    const Skin& skin = PlayerSkin();
    const EditorReferences& r = references;
    ShowName(PlayerData::Get().PlayerName());
    // The arrows step through the skins owned when the screen was built: with one, none.
    const bool choice = InventoryManager::Get().MaxIndex() > 0;
    for (Button* arrow : {r.NextSkinButton.get(), r.PreviousSkinButton.get()})
        if (arrow)
            arrow->gameObject().SetActive(choice);
    // Texts and pictures are handled together as Graphics. Null entries, such as a missing name
    // field, are skipped in the loop.
    Graphic* const texts[] = {
        r.PlayButtonText.get(), r.PseudoInputField ? r.PseudoInputField->textComponent() : nullptr,
        r.LogoIoImage.get(),    r.SkinButtonImage.get(),
        r.SkinButtonText.get(), r.MapButtonImage.get(),
        r.MapButtonText.get()};
    for (Graphic* graphic : texts)
        if (graphic)
            graphic->SetColor(skin.UITextColor);
    for (Graphic* graphic :
         {static_cast<Graphic*>(r.PlayButtonTextShadow.get()), static_cast<Graphic*>(r.LogoIoShadow.get())})
        if (graphic)
            graphic->SetColor(skin.UIShadowColor);
}

void HomeManager::SetSkin() {
    SetColors();
    const MinionManager& minions = MinionManager::Get();
    // Before the crowd exists there is no leader or follower to dress, and the screen's colours
    // are all that change.
    if (minions.GetNbTeam() == 0)
        return;
    const Skin& skin = PlayerSkin();
    if (const MinionLeader* leader = minions.GetLeader(TeamId::Player))
        if (MinionBase* unit = leader->Owner())
            unit->SetSkin(skin);
    for (const auto& member : minions.GetMinionsDatas(TeamId::Player))
        if (MinionBase* follower = member->minion.get()) {
            // Followers get the idle animation again at the end of the frame, after the new skin
            // is on. The leader only changes skin.
            follower->SetSkin(skin);
            StartRoutine(PlayIdle(follower));
        }
}

// Takes a Ref because the follower may be gone by the end of the frame.
Routine HomeManager::PlayIdle(Ref<MinionBase> minion) {
    co_await WaitForEndOfFrame{};
    if (MinionBase* unit = minion.get())
        unit->PlayIdleAnim();
}

void HomeManager::CALLBACK_BUTTON_OnNextSkinClicked() {
    const InventoryManager& inventory = InventoryManager::Get();
    const int current = inventory.GetSkinIndex(PlayerData::Get().PlayerColorId());
    // Wraps round: with MaxIndex 4, index 4 goes on to 0, and the previous arrow goes from 0 to 4.
    SelectSkin(current + 1 > inventory.MaxIndex() ? 0 : current + 1);
}

void HomeManager::CALLBACK_BUTTON_OnPreviousSkinClicked() {
    const InventoryManager& inventory = InventoryManager::Get();
    const int current = inventory.GetSkinIndex(PlayerData::Get().PlayerColorId());
    SelectSkin(current - 1 < 0 ? inventory.MaxIndex() : current - 1);
}

void HomeManager::SelectSkin(int index) {
    // The choice is stored by Id and before SetSkin, which asks the inventory for the player's
    // current skin and would otherwise show the old one.
    PlayerData::Get().SetPlayerSkinId(InventoryManager::Get().GetSkin(index).Id);
    SetSkin();
}

// ---- name ----

// The default name is the field's placeholder, not text in it: typing replaces it.
void HomeManager::ShowName(const std::string& name) {
    // Set without notifying, so that filling the field does not count as an edit by the player.
    if (InputField* field = references.PseudoInputField.get())
        field->SetTextWithoutNotify(name == PrefsKeys::PLAYER_NAME_DEFAULT ? "" : name);
}

void HomeManager::CALLBACK_INPUTFIELD_OnPseudoEnded(const std::string& text) {
    // An emptied field stores the default name, so the profile does not get an empty one from
    // here. ShowName turns it back into the placeholder.
    if (text.empty()) {
        PlayerData::Get().SetPlayerName(PrefsKeys::PLAYER_NAME_DEFAULT);
        return;
    }
    // The access code opens the developers' menu and is never kept as a name: it would be
    // stored in the clear and shown over the player's crowd in every match. The menu's
    // opening has put back the name.
    if (hooks.CheckCheatCode && hooks.CheckCheatCode(text))
        return;
    PlayerData::Get().SetPlayerName(text);
}

void HomeManager::KeepCommittedName() {
    // The text is restored before the edit ends. If ending it reports the field's content, that is
    // the kept name, or an empty text that stores the default again.
    ShowName(PlayerData::Get().PlayerName());
    if (InputField* field = references.PseudoInputField.get())
        field->DeactivateInputField();
}

// ---- play and the offer ----

void HomeManager::CALLBACK_BUTTON_Play() {
    // Without this the offer could still appear after Play has been pressed.
    StopRoutine(_rewardedVideoPoll);
    if (hooks.Play)
        hooks.Play();
}

void HomeManager::CALLBACK_BUTTON_RV_Additional() {
    // Hidden before the video is asked for, so that one offer cannot be pressed twice.
    if (RectTransform* panel = references.RVPanel.get())
        panel->gameObject().SetActive(false);
    if (hooks.WatchForFollowers)
        hooks.WatchForFollowers();
}

void HomeManager::ShowPrivacyButton(bool show) {
    SetShown(references.PrivacyButton, show);
}

void HomeManager::ShowHomeContainer() {
    SetShown(references.Container, true);
}

void HomeManager::HideHomeContainer() {
    SetShown(references.Container, false);
}

// ---- experience bar ----

void HomeManager::ShowRank(const PlayerRankInfos& rank) {
    // Sets colours and medal but neither fill nor text, so UpdateXp can call it while the bar is
    // moving. The medal's shadow takes the shape only and keeps its own colour.
    references.XpBar->SetColor(rank.barColor);
    references.XpBarShadow->SetColor(rank.barShadowColor);
    ShowMedal(*references.MedalImage, rank.medal);
    references.MedalImage->SetColor(rank.medal.color);
    ShowMedal(*references.MedalImageShadow, rank.medal);
}

void HomeManager::ShowBar(const PlayerRankInfos& rank, float fill) {
    references.XpBar->SetFillAmount(fill);
    references.XpBarShadow->SetFillAmount(fill);
    ShowRank(rank);
}

void HomeManager::ShowXpText(int xp, int span) {
    references.XpText->SetText(Format("{0} / {1}", xp, span));
}

void HomeManager::SetXp(int totalXp) {
    const RankManager& ranks = RankManager::Get();
    const std::vector<PlayerRankInfos>& table = ranks.RankInfos;
    const int rank = ranks.GetRank(totalXp);
    // The last rank has no further total to reach, so it shows a full bar and no numbers. This
    // also keeps SpanOf to the ranks below it.
    if (rank == static_cast<int>(table.size()) - 1) {
        references.XpText->SetText("MAX");
        ShowBar(table.back(), 1);
        return;
    }
    // With entries of 100 and 250, a total of 190 is rank 1: base 100, span 150, text "90 / 150",
    // fill 0.6.
    const auto [base, span] = SpanOf(table, rank);
    ShowXpText(totalXp - base, span);
    ShowBar(table[static_cast<size_t>(rank)], static_cast<float>(totalXp - base) / static_cast<float>(span));
}

// The bar must already show the old total, normally through SetXp, because the tweens start from
// its present fill. A rank-up is told by comparing the new total's rank with LastRank. The result
// is returned at once, while the tweens are still running.
bool HomeManager::UpdateXp(int totalXp) {
    const RankManager& ranks = RankManager::Get();
    const std::vector<PlayerRankInfos>& table = ranks.RankInfos;
    const int rank = ranks.GetRank(totalXp);
    Image& bar = *references.XpBar;
    Image& shadow = *references.XpBarShadow;
    const int last = static_cast<int>(table.size()) - 1;
    if (rank == last) {
        references.XpText->SetText("MAX");
        // SetXp leaves the bar full at the last rank, so a bar that is not full means the rank was
        // reached just now. A player already at MAX takes the other branch and gets no pop-up.
        if (bar.fillAmount() < 1) {
            // Shown like a rank-up, so the unlocks wait for it; it hands out no followers.
            _willRankUp = true;
            UIUtils::Fill(shadow, 1, BarStepSeconds);
            UIUtils::Fill(bar, 1, BarStepSeconds).OnComplete([this, last] { ShowRankUp(last); });
        } else {
            UIUtils::Fill(bar, 1, BarStepSeconds);
        }
        ShowRank(table.back());
        return false;
    }
    const auto [base, span] = SpanOf(table, rank);
    const float next = Mathf::Clamp01(static_cast<float>(totalXp - base) / static_cast<float>(span));
    Image* const b = &bar;
    // Turns the moving fill back into a number, so text and bar agree on every step: a fill of 0.5
    // over a span of 150 reads "75 / 150".
    const auto follow = [this, b, span = span] {
        ShowXpText(Mathf::RoundToInt(b->fillAmount() * static_cast<float>(span)), span);
    };
    // A rank-up takes two steps. First the bar runs to half and its shadow to full, still in the
    // old rank's colours but counting on the new rank's span. Then the pop-up opens, and behind it
    // both move to the real fill under the new colours and medal. With a new rank from 100 to 250
    // and a total of 130, the count runs to "75 / 150", then becomes "30 / 150" at fill 0.2.
    if (ranks.LastRank() < rank) {
        UIUtils::Fill(shadow, 1, BarStepSeconds);
        UIUtils::Fill(bar, RankUpBarFill, BarStepSeconds)
            .OnUpdate(follow)
            .OnComplete([this, rank, next, xp = totalXp - base, span = span] {
                PublisherSdk::TrackCustomEvent("Rank Up", {{"Rank", rank}});
                ShowRankUp(rank);
                UIUtils::Fill(*references.XpBar, next, BarStepSeconds);
                UIUtils::Fill(*references.XpBarShadow, next, BarStepSeconds);
                ShowXpText(xp, span);
                ShowRank(RankManager::Get().GetRankInfos(rank));
                // Two yoyo loops grow the medal to 1.2 and bring it back to the size it had, in
                // 0.4 seconds.
                for (Image* medal : {references.MedalImage.get(), references.MedalImageShadow.get()})
                    TransformTweens::Scale(medal->transform(), MedalPulseScale, MedalPulseSeconds)
                        .SetLoops(2, LoopType::Yoyo);
            });
        return true;
    }
    // The closing text is written from the whole numbers rather than from the fill, so it is exact
    // whatever the last update rounded to.
    UIUtils::Fill(bar, next, BarFillSeconds)
        .OnUpdate(follow)
        .OnComplete([this, xp = totalXp - base, span = span] { ShowXpText(xp, span); });
    UIUtils::Fill(shadow, next, BarFillSeconds);
    return false;
}

// ---- pop-ups ----

void HomeManager::OpenPopUp(GameObject& container, RectTransform& popUp, Image& fade, Button& button,
                            std::function<void()> opened) {
    // The panel is shrunk and the backdrop cleared in the same call that shows the container, so
    // the state left by an earlier pop-up is not seen. The button stays dead until the caller's
    // `opened` enables it; a caller that forgets this leaves a pop-up that cannot be closed.
    container.SetActive(true);
    popUp.transform().SetLocalScale(Vector3::zero());
    button.SetInteractable(false);
    SetAlpha(fade, Color::black(), 0);
    UIUtils::Fade(fade, BackdropAlpha, PopUpSeconds);
    // OutBack carries the panel a little past its final size before it settles.
    TransformTweens::Scale(popUp.transform(), PopUpScale, PopUpSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete(std::move(opened));
}

void HomeManager::ClosePopUp(RectTransform& popUp, Image& fade, Button& button,
                             std::function<void()> closed) {
    // Disabled first, so a second press during the closing cannot run `closed` twice. Hiding the
    // container is left to `closed`, which may reuse it for the next pop-up.
    button.SetInteractable(false);
    UIUtils::Fade(fade, 0, PopUpSeconds);
    TransformTweens::Scale(popUp.transform(), 0, PopUpSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(std::move(closed));
}

// Needs a rank of at least 1, because it shows the change from the rank before.
void HomeManager::ShowRankUp(int rank) {
    Announce(SoundCue::RankUp);
    const RankManager& ranks = RankManager::Get();
    const PlayerRankInfos& now = ranks.GetRankInfos(rank);
    const PlayerRankInfos& before = ranks.GetRankInfos(rank - 1);
    EditorReferences& r = references;
    // Rewards in the table are running totals, so the gain is the difference: from 3 to 5 reads
    // "+2".
    r.RankUpReward->SetText(Format("+{0}", now.reward - before.reward));
    ShowMedal(*r.RankUpMedal, before.medal);
    ShowMedal(*r.RankUpNextMedal, now.medal);
    // The pictures are drawn white and take their tier's colour.
    SetAlpha(*r.RankUpMedal, before.medal.color, 1);
    // The swap leaves the old medal transparent and at double size, so both are reset before the
    // panel shows again.
    r.RankUpMedal->transform().SetLocalScale(Vector3::one());
    SetAlpha(*r.RankUpNextMedal, now.medal.color, 0);
    Image* const oldMedal = r.RankUpMedal.get();
    Image* const newMedal = r.RankUpNextMedal.get();
    Button* const button = r.RankUpButton.get();
    OpenPopUp(*r.RankUpObject, *r.RankUpPopup, *r.FadeImage, *button, [oldMedal, newMedal, button] {
        UIUtils::Fade(*oldMedal, 0, MedalSwapSeconds).SetDelay(MedalSwapDelay);
        TransformTweens::Scale(oldMedal->transform(), 2, MedalSwapSeconds).SetDelay(MedalSwapDelay);
        // The button wakes when the new medal is fully in: 0.3 seconds of opening, 0.3 of delay
        // and 0.5 of fading, about 1.1 seconds in all.
        UIUtils::Fade(*newMedal, 1, MedalSwapSeconds).SetDelay(MedalSwapDelay).OnComplete([button] {
            button->SetInteractable(true);
        });
    });
}

void HomeManager::CALLBACK_BUTTON_HideRankUp() {
    // The two flags change hands in one call, so PopUpPending stays true throughout. Clearing
    // _willRankUp also keeps Update from reporting the same rank-up to the rank manager a second
    // time.
    _willRankUp = false;
    _rankUpClosing = true;
    EditorReferences& r = references;
    GameObject* const container = r.RankUpObject.get();
    ClosePopUp(*r.RankUpPopup, *r.FadeImage, *r.RankUpButton, [this, container] {
        container->SetActive(false);
        RankManager::Get().OnHideRankUp();
        StartRoutine(DelayShowSkins());
    });
}

Routine HomeManager::DelayShowSkins() {
    co_await WaitForSeconds{UnlockChainDelay};
    // Nothing suspends between this and the next call, so if an unlock is waiting, no panel can
    // slip in between the two flags.
    _rankUpClosing = false;
    ShowFirstWaiting();
}

void HomeManager::ShowFirstWaiting() {
    if (!_skinWaitList.empty()) {
        // The flag covers the map pop-ups as well as the skins: it stands for the whole chain.
        _isUnlockingSkin = true;
        ShowUnlockPopUp(_skinWaitList.front());
    } else if (!_mapWaitList.empty()) {
        _isUnlockingSkin = true;
        ShowMapUnlockPopUp(_mapWaitList.front());
    }
}

// The skin screen hides the container while it is open.
bool HomeManager::PanelOpen() const {
    // A container that is not set does not count as hidden, and without the hook only the
    // container decides.
    const GameObject* container = references.Container.get();
    return (container && !container->activeSelf()) || (hooks.PanelOpen && hooks.PanelOpen());
}

void HomeManager::OpenPanel(const std::function<void()>& open) const {
    // A refused request is dropped, not kept for later: the player has to press again.
    if (!PopUpPending() && open)
        open();
}

void HomeManager::CheckSkinUnlock() {
    // The hook takes the skins off their own queue, so they are stored here even when a rank-up
    // holds them back. DelayShowSkins finds them later.
    if (hooks.SkinsToUnlock)
        for (Skin& skin : hooks.SkinsToUnlock())
            _skinWaitList.push_back(std::move(skin));
    if (_skinWaitList.empty() || _willRankUp)
        return;
    _isUnlockingSkin = true;
    ShowUnlockPopUp(_skinWaitList.front());
}

void HomeManager::ShowSkinUnlock(const Skin& skin) {
    // Queued before any check, so no path loses it: a running chain reaches it, the end of a
    // rank-up shows it, or Update does once the panel closes. ShowUnlockPopUp takes it off again.
    _skinWaitList.push_back(skin);
    if (_isUnlockingSkin || _willRankUp)
        return;
    if (PanelOpen()) {
        _heldForPanel = true;
        return;
    }
    _isUnlockingSkin = true;
    ShowUnlockPopUp(skin);
}

void HomeManager::CheckMapUnlock() {
    // The answer replaces the list, where CheckSkinUnlock adds to its own. When skins are already
    // showing, the maps stay listed and the skins' closing callback goes on to them.
    _mapWaitList = hooks.MapsToUnlock ? hooks.MapsToUnlock() : std::vector<MapAsset>{};
    if (_mapWaitList.empty() || _willRankUp || _isUnlockingSkin)
        return;
    _isUnlockingSkin = true;
    ShowMapUnlockPopUp(_mapWaitList.front());
}

void HomeManager::ShowMapUnlock(const MapAsset& map) {
    _mapWaitList.push_back(map);
    if (_isUnlockingSkin || _willRankUp)
        return;
    if (PanelOpen()) {
        _heldForPanel = true;
        return;
    }
    _isUnlockingSkin = true;
    ShowMapUnlockPopUp(map);
}

void HomeManager::ShowUnlockPopUp(const Skin& skin) {
    const Skin shown = skin; // the caller's may be the queue's own entry
    // Taken off as it is shown, so the front of the list is the next one to show. Only the first
    // entry with this Id goes.
    const auto queued = std::find_if(_skinWaitList.begin(), _skinWaitList.end(),
                                     [&shown](const Skin& s) { return s.Id == shown.Id; });
    if (queued != _skinWaitList.end())
        _skinWaitList.erase(queued);
    Announce(SoundCue::Unlock);
    EditorReferences& r = references;
    ShowPicture(*r.SkinUnlockImage, shown.Icon, "person", shown.MeshColor);
    if (Text* name = r.SkinUnlockName.get())
        name->SetText(SkinNames::Of(shown));
    Button* const button = r.SkinUnlockButton.get();
    OpenPopUp(*r.SkinUnlockObject, *r.SkinUnlockPopup, *r.SkinUnlockFadeImage, *button,
              [button] { button->SetInteractable(true); });
}

void HomeManager::CALLBACK_BUTTON_UnlockPopUpComplete() {
    EditorReferences& r = references;
    ClosePopUp(*r.SkinUnlockPopup, *r.SkinUnlockFadeImage, *r.SkinUnlockButton, [this] {
        if (!_skinWaitList.empty()) {
            // The container stays active between two skins, and OpenPopUp restarts the same panel
            // from nothing.
            ShowUnlockPopUp(_skinWaitList.front());
            return;
        }
        SetShown(references.SkinUnlockObject, false);
        // The chain goes on with the maps: a skin unlocked meanwhile waits for it to end
        // rather than opening over a map's pop-up.
        if (!_mapWaitList.empty()) {
            ShowMapUnlockPopUp(_mapWaitList.front());
            return;
        }
        _isUnlockingSkin = false;
    });
}

void HomeManager::ShowMapUnlockPopUp(const MapAsset& map) {
    // Copied for the same reason as a skin: erasing the entry would destroy what the reference
    // points to.
    const MapAsset shown = map;
    const auto queued = std::find_if(_mapWaitList.begin(), _mapWaitList.end(),
                                     [&shown](const MapAsset& m) { return m.AssetName == shown.AssetName; });
    if (queued != _mapWaitList.end())
        _mapWaitList.erase(queued);
    Announce(SoundCue::Unlock);
    EditorReferences& r = references;
    // Built-in and downloaded maps alike keep their picture under the catalogue's name.
    if (const auto picture = SpriteLibrary::Find(LevelMapsManager::IconName(shown.AssetName))) {
        r.MapUnlockImage->SetSprite(picture);
        r.MapUnlockImage->SetColor(Color::white());
    } else {
        // Without a catalogue picture, the map's own icon is tried, then the drawn pin.
        ShowPicture(*r.MapUnlockImage, shown.Icon, "pin", Color::white());
    }
    r.MapRewardext->SetText(shown.DisplayName);
    Button* const button = r.MapUnlockButton.get();
    OpenPopUp(*r.MapUnlockObject, *r.MapUnlockPopup, *r.MapUnlockFadeImage, *button,
              [button] { button->SetInteractable(true); });
}

void HomeManager::CALLBACK_BUTTON_MapUnlockPopUpComplete() {
    EditorReferences& r = references;
    ClosePopUp(*r.MapUnlockPopup, *r.MapUnlockFadeImage, *r.MapUnlockButton, [this] {
        // Mirrors the skins' callback. The two hand over to each other until both lists are empty,
        // and only then does the flag drop and let panels open again.
        if (!_mapWaitList.empty()) {
            ShowMapUnlockPopUp(_mapWaitList.front());
            return;
        }
        SetShown(references.MapUnlockObject, false);
        // A skin unlocked while a map was shown is announced now, not lost with the scene.
        if (!_skinWaitList.empty()) {
            ShowUnlockPopUp(_skinWaitList.front());
            return;
        }
        _isUnlockingSkin = false;
    });
}

void HomeManager::Announce(SoundCue cue) const {
    if (hooks.Announce)
        hooks.Announce(cue);
}
