/*
 * Drives what the screen shows during a match and after it. UpdatePoints turns the ordered leaders
 * into ranking rows and the crown, while skin unlocks wait in a queue and show one banner at a
 * time. GameOver settles the place in _place, shows a banner and starts GameOverEndScreen, a
 * routine that opens the killed or the timed-out pop-up and then lets the player go on. The
 * buttons lead on to MatchRewards, with _resultProcessed keeping the result from being processed
 * twice.
 */
#include "game/ui/UIManager.h"

#include <algorithm>

#include "game/actors/Player.h"
#include "game/content/Tuning.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MatchAnalytics.h"
#include "game/flow/MatchRewards.h"
#include "game/presentation/GameSounds.h"
#include "game/progress/RankManager.h"
#include "game/skins/SkinNames.h"
#include "game/spawn/PoolManager.h"
#include "game/ui/Haptics.h"
#include "game/ui/InGameFeedback.h"
#include "game/ui/UIArrowhead.h"
#include "game/ui/UIDangerArrow.h"
#include "platform/core/Console.h"
#include "platform/core/Format.h"
#include "platform/graphics/Camera.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UIUtils.h"

namespace {
// Phones taller than 1:2 keep the HUD clear of the notch and follow the width.
constexpr float TallScreenAspect = 0.5f;
constexpr float TallScreenTopInset = -80;

// Below the floating text's unit, toward the camera.
const Vector3 FeedbackLift{0, 0, 2};

// The skin banner pops up in its own place, clear of the board and the clock, holds, and
// shrinks away: moving in from an edge it would sweep over them.
constexpr float SkinBannerPop = 0.2f;
constexpr float SkinBannerHold = 1;

// A crowd needs this many followers before it can take the crown.
constexpr int CrownMinimumFollowers = 2;

// Game-over timeline.
constexpr float EndScreenDelay = 1.5f;
const Vector2 BannerHoldPosition{744, 760};
const Vector2 BannerExitPosition{0, 625};
constexpr float BannerSlide = 0.25f;
constexpr float BannerHold = 1;
constexpr float PopUpStartY = 2420;
constexpr float DeathPopUpY = 1000;
constexpr float DeathPopUpDrop = 0.3f;
constexpr float TimerPopUpDrop = 0.2f;
constexpr float TimedOutReopenDelay = 1.5f;
constexpr float RowPopInterval = 0.05f;
constexpr float HintAlpha = 0.59f;
constexpr float HintFade = 0.5f;
// Past the third place the EndGameFS table lists only the player.
constexpr int FsTopRows = 3;

TeamLook Look(TeamId teamId) {
    return MinionManager::Get().Skins().LookForTeam(teamId);
}

Color TeamColor(TeamId teamId) {
    return Look(teamId).Text;
}

std::string KillCounterText(int kills) {
    return LocalizationManager::Get("_KILL") + " : " + std::to_string(kills);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Asks for an enabled Player component on the leader, which is a different test from the leader's
// own IsPlayer.
bool SteersWithThePlayer(const MinionLeader& leader) {
    const Player* player = leader.GetComponent<Player>();
    return player && player->enabled();
}

void SetTextAlpha(Text& text, float alpha) {
    Color color = text.color();
    color.a = alpha;
    text.SetColor(color);
}

// Reads and writes only the alpha, so a change of the text's colour during the fade is kept.
TweenHandle FadeText(Text& text, float alpha, float duration) {
    Text* const t = &text;
    return Tween::To([t] { return t->color().a; }, [t](const float& a) { SetTextAlpha(*t, a); }, alpha,
                     duration)
        .SetTarget(text);
}

TweenHandle ScaleTo(RectTransform& rect, float scale, float duration) {
    Transform* const t = &rect.transform();
    // Takes x as the starting scale for both axes, so x and y should be equal before the tween; z
    // is held at 1.
    return Tween::To([t] { return t->localScale().x; },
                     [t](const float& s) {
                         t->SetLocalScale({s, s, 1});
                     },
                     scale, duration)
        .SetTarget(rect);
}

TweenHandle MoveAnchored(RectTransform& rect, const Vector2& to, float duration) {
    RectTransform* const r = &rect;
    return Tween::To([r] { return r->anchoredPosition(); },
                     [r](const Vector2& p) { r->SetAnchoredPosition(p); }, to, duration)
        .SetTarget(rect);
}
} // namespace

void UIManager::Start() {
    const Camera* camera = Camera::main();
    // The aspect is width over height: 1080 by 2400 gives 0.45 and enters here, 1080 by 1920 gives
    // 0.56 and does not.
    if (camera && camera->aspect() < TallScreenAspect) {
        // A negative top offset pulls the HUD's upper edge down by 80 units; the right edge stays
        // where it was.
        if (auto* gameRect = references.Game->ExpectComponent<RectTransform>())
            gameRect->SetOffsetMax({gameRect->offsetMax().x, TallScreenTopInset});
        if (auto* scaler = references.Canvas->GetComponent<CanvasScaler>())
            scaler->matchWidthOrHeight = 0;
    }
    // Must come before Reset: it swaps the set of game-over panels, and Reset then hides the
    // panels of the set in use.
    if (Tuning::Get().EndGameFS)
        SetGameOverLinksForABTests();
    Reset();
}

void UIManager::Reset() {
    const GameOverPanels& panels = references.gameOver;
    SetShown(references.Game, true);
    SetShown(panels.GameOver, false);
    SetShown(panels.GameOverDead, false);
    SetShown(panels.GameOverTimer, false);
    SetShown(panels.GameOverTransition, false);
    references.SkinPopUpCanvas->SetEnabled(false);
    if (!Tuning::Get().EndGameFS) {
        // Found here but kept off until ActiveGameOverButton, so a press while the end screens are
        // still moving does nothing. With EndGameFS it is not looked up at all.
        _gameOverButton = panels.GameOver->ExpectComponent<Button>();
        if (Button* button = _gameOverButton.get())
            button->SetEnabled(false);
    }
    references.KillText->SetText(KillCounterText(0));
}

// Fills the rows from the top of the order and turns off those left over. When the player falls
// outside the rows, the pinned row shows them with their true rank.
void UIManager::UpdatePoints() {
    const MinionManager& minions = MinionManager::Get();
    std::vector<Ref<MinionLeader>> list = minions.GetOrderedLeaderList();
    if (list.empty())
        return;
    // Given the order as sorted, before the rotation below, which changes only what the table
    // lists.
    UpdateCrown(list);
    // With every crowd empty the player heads the ranking, whatever order the sort gave.
    if (list.front()->GetTeamSize() == 0) {
        const auto player = std::find_if(list.begin(), list.end(), [](const Ref<MinionLeader>& leader) {
            return SteersWithThePlayer(*leader);
        });
        // Lifts the player to the front and keeps the others in order: A, B, player, C becomes
        // player, A, B, C.
        if (player != list.end())
            std::rotate(list.begin(), player, player + 1);
    }

    const std::vector<Ref<UIRealTimeRankingElement>>& rows = references.rankingElements;
    bool playerShown = false;
    size_t i = 0;
    for (; i < rows.size() && i < list.size(); ++i) {
        const MinionLeader& leader = *list[i];
        rows[i]->SetDisplay(true);
        rows[i]->Set(leader.GetTeamSize(), static_cast<int>(i) + 1, leader.PlayerName());
        const TeamLook look = Look(leader.GetTeamID());
        rows[i]->SetBarColor(leader.IsPlayer(), look.Text);
        rows[i]->SetMark(look.Mark);
        playerShown = playerShown || leader.IsPlayer();
    }
    // Carries on from where the first loop stopped, so rows without a crowd do not keep old names.
    for (; i < rows.size(); ++i)
        rows[i]->SetDisplay(false);

    UIRealTimeRankingElement* const pinnedRow = references.localPlayerRanking.get();
    // The rows above are already done by now, so a missing pinned row costs nothing else.
    if (!pinnedRow)
        return; // a ranking laid out without the pinned row
    UIRealTimeRankingElement& pinned = *pinnedRow;
    if (playerShown) {
        pinned.SetDisplay(false);
        return;
    }
    const auto player = std::find_if(list.begin(), list.end(),
                                     [](const Ref<MinionLeader>& leader) { return leader->IsPlayer(); });
    if (player == list.end())
        return;
    const MinionLeader& leader = **player;
    pinned.SetDisplay(true);
    // The distance from the start counts from 0: a player at index 6 shows as number 7.
    pinned.Set(leader.GetTeamSize(), static_cast<int>(player - list.begin()) + 1, leader.PlayerName());
    const TeamLook look = Look(leader.GetTeamID());
    pinned.SetBarColor(true, look.Text);
    pinned.SetMark(look.Mark);
}

// Reads the front of the list unchecked, so the list must not be empty; UpdatePoints returns
// before this call when it is.
void UIManager::UpdateCrown(const std::vector<Ref<MinionLeader>>& list) const {
    MinionManager& minions = MinionManager::Get();
    const Tuning& tuning = Tuning::Get();
    // Comes first, so the forced crown ignores the crowd sizes and CrownDisabled alike.
    if (tuning.ForceCrownOnPlayer) {
        minions.SetCrown(minions.GetLeader(TeamId::Player));
        return;
    }
    const int first = list.front()->GetTeamSize();
    // Too small a crowd does not take the crown off anyone; it only stops it from moving.
    if (tuning.CrownDisabled || first < CrownMinimumFollowers)
        return;
    // A tie at the top leaves the crown where it was.
    if (list.size() == 1 || first > list[1]->GetTeamSize())
        minions.SetCrown(list.front().get());
}

void UIManager::SetTimer(int remainingTime) {
    // Whole hours are dropped: 3725 seconds show as 02:05.
    const int minutesInHour = remainingTime / 60 % 60;
    references.TimerText->SetText(Format("{0:00}:{1:00}", minutesInHour, remainingTime % 60));
}

void UIManager::ShowTimer(int secondsLeft) {
    references.TimerFeedback->Pop(secondsLeft);
}

void UIManager::ShowKill(TeamId teamId) {
    ++kill;
    references.KillText->SetText(KillCounterText(kill));
    // The name and colour are set before Show, so the ribbon slides in with the new ones.
    references.KillNotification->Set(MinionManager::Get().GetNameForTeam(teamId), TeamColor(teamId));
    references.KillNotification->Show();
}

void UIManager::FeedbackMinionEnrolled(MinionBase& minion, const std::string& msg, float size) {
    FeedbackMinionEnrolled(minion, msg, size, TeamColor(minion.GetTeamID()));
}

void UIManager::FeedbackMinionEnrolled(MinionBase& minion, const std::string& msg, float size,
                                       const Color& color) {
    const PoolManager* pools = PoolManager::Find();
    // A missing pool manager, a missing pool or no object from the pool each end in null. The
    // floating text is then dropped, but the vibration below still comes.
    ObjectPool* pool = pools ? pools->references.FeedbackPool.get() : nullptr;
    GameObject* text = pool ? pool->GetNext() : nullptr;
    if (InGameFeedback* feedback = text ? text->ExpectComponent<InGameFeedback>() : nullptr)
        feedback->SpawnFeedback(msg, color, size, minion.transform().position() - FeedbackLift);
    if (Haptics* haptics = Haptics::Find())
        haptics->Haptic();
}

void UIManager::HideTuto() {
    references.Tuto->SetActive(false);
}

void UIManager::LoadingScreen(bool active) {
    // The tutorial shows exactly when the loading screen does not: passing true hides it.
    references.Tuto->SetActive(!active);
}

// Each skin joins the list first, even one shown at once, since ShowUnlockPopUp takes it off
// again. While a banner is up the call ends early, and UnlockPopUpComplete brings the skin on
// later.
void UIManager::ShowSkinUnlock(const Skin& skin) {
    _skinWaitList.push_back(skin);
    if (_isUnlockingSkin)
        return;
    _isUnlockingSkin = true;
    ShowUnlockPopUp(skin);
}

void UIManager::ShowUnlockPopUp(const Skin& skin) {
    references.SkinPopUpCanvas->SetEnabled(true);
    GameSounds::Announce(SoundCue::Unlock);
    // Matched by Id and removed before the banner plays; a skin left on the list would be found
    // again by UnlockPopUpComplete and shown without end.
    const auto queued = std::find_if(_skinWaitList.begin(), _skinWaitList.end(),
                                     [&](const Skin& s) { return s.Id == skin.Id; });
    if (queued != _skinWaitList.end())
        _skinWaitList.erase(queued);
    Image& icon = *references.SkinImage;
    // A skin without a picture of its own shows its colour on the banner's figure.
    if (skin.Icon.empty()) {
        icon.SetColor(skin.MeshColor);
    } else {
        icon.SetSprite(SpriteLibrary::Load(skin.Icon));
        // White lets the picture show in its own colours and clears the tint left by an earlier
        // skin without a picture.
        icon.SetColor(Color::white());
    }
    if (Text* name = references.SkinName.get())
        name->SetText(SkinNames::Of(skin));
    RectTransform& banner = *references.SkinPopUp;
    // Set before the sequence is built: ScaleTo starts from the current scale, so the banner has
    // to be at 0 to grow.
    banner.transform().SetLocalScale({0, 0, 1});
    Sequence::Create()
        .Append(ScaleTo(banner, 1, SkinBannerPop).SetEase(Ease::OutBack))
        .AppendInterval(SkinBannerHold)
        .Append(ScaleTo(banner, 0, SkinBannerPop))
        .OnComplete([this] { UnlockPopUpComplete(); })
        .SetTarget(*this);
}

void UIManager::UnlockPopUpComplete() {
    // The canvas stays on between queued banners and _isUnlockingSkin stays true, so a skin
    // unlocked meanwhile joins the list and does not start a second banner over this one.
    if (!_skinWaitList.empty()) {
        // A copy: the pop-up takes the skin off the list before it reads it.
        const Skin next = _skinWaitList.front();
        ShowUnlockPopUp(next);
        return;
    }
    _isUnlockingSkin = false;
    references.SkinPopUpCanvas->SetEnabled(false);
}

// ---- leader markers ----

UIArrowhead* UIManager::AddArrowhead(TeamId teamID) {
    ::Canvas* canvas = references.CanvasOffscreenIndicator.get();
    if (!canvas || !references.ArrowheadTemplate)
        return nullptr;
    // One marker per team: a repeat is reported and gives null, and the first marker stays as it
    // was. The caller has to be ready for null.
    if (_arrowsList.count(teamID)) {
        Console::Error("a second marker for team " + std::to_string(teamID.id()));
        return nullptr;
    }
    GameObject* marker = Object::Instantiate(references.ArrowheadTemplate, Vector3::zero(),
                                             Quaternion::identity(), &canvas->transform());
    marker->transform().SetAsFirstSibling();
    _arrowsList.emplace(teamID, marker);
    UIArrowhead* arrowhead = marker->GetComponent<UIArrowhead>();
    // Set before the marker is handed out, because UIArrowhead::Dress reads the flag when it
    // registers the indicator.
    if (arrowhead)
        arrowhead->keptInView = teamID == TeamId::Player;
    return arrowhead;
}

// Does nothing for a team that has no marker or whose marker is gone.
void UIManager::SetArrow(TeamId teamID, bool active) {
    const auto found = _arrowsList.find(teamID);
    if (found == _arrowsList.end())
        return;
    if (GameObject* marker = found->second.get())
        marker->SetActive(active);
}

void UIManager::PopDangerArrow(const Vector3& pos) {
    ::Canvas* canvas = references.Canvas.get();
    if (!canvas || !references.DangerArrowTemplate)
        return;
    // No reference is kept, as the arrow destroys itself once its short show is over. A new one is
    // made for each warning.
    GameObject* arrow = Object::Instantiate(references.DangerArrowTemplate, Vector3::zero(),
                                            Quaternion::identity(), &canvas->transform());
    arrow->transform().SetAsFirstSibling();
    if (UIDangerArrow* danger = arrow->GetComponent<UIDangerArrow>()) {
        // The position is given before the animation starts, so the arrow pops in already aimed.
        danger->SetWorldPosition(pos);
        danger->Bump();
    }
}

// Puts the living before the dead and keeps the order within each group: A, dead B, C becomes A,
// C, B.
std::vector<Ref<MinionLeader>> UIManager::FinalOrder() {
    std::vector<Ref<MinionLeader>> order = MinionManager::Get().GetOrderedLeaderList();
    std::stable_partition(order.begin(), order.end(),
                          [](const Ref<MinionLeader>& leader) { return !leader->IsDead(); });
    return order;
}

// Writes the rows and gives the player's place counted from 1, or 0 when the player is not among
// the crowds listed. GameOver uses the result; GameOverEndScreen calls it again only to refresh
// the rows.
int UIManager::FillTable(const std::vector<Ref<MinionLeader>>& order) {
    const Tuning& tuning = Tuning::Get();
    const std::vector<Ref<UIGameOverRankingElement>>& rows = references.gameOver.goRankingElements;
    // The lower bound of 0 matters: a negative TeamCount turned into size_t would be huge and
    // would list every crowd.
    const size_t listed = std::min(order.size(), static_cast<size_t>(std::max(tuning.TeamCount, 0)));
    int place = 0;
    size_t row = 0;
    for (size_t index = 0; index < listed && row < rows.size(); ++index) {
        const MinionLeader& leader = *order[index];
        const bool isPlayerTeam = leader.GetTeamID() == TeamId::Player;
        // Rows and places part here. With the player at index 7, rows 0 to 2 hold the first three
        // crowds and row 3 holds the player, still shown as place 8.
        if (tuning.EndGameFS && index >= FsTopRows && !isPlayerTeam)
            continue;
        const TeamLook look = Look(leader.GetTeamID());
        rows[row]->Set(leader.GetTeamSize(), leader.PlayerName(), look.Text, leader.IsDead(),
                       static_cast<int>(index), leader.IsPlayer());
        rows[row]->SetMark(look.Mark);
        if (isPlayerTeam)
            place = static_cast<int>(index) + 1;
        ++row;
    }
    return place;
}

// Settles the place at once and returns it, while the screens follow over time. A killed player's
// place comes from GameManager; otherwise it comes from the table, which is filled on the way.
int UIManager::GameOver(bool dead) {
    const Tuning& tuning = Tuning::Get();
    const GameOverPanels& panels = references.gameOver;
    _playerKilled = dead;
    int place = 0;
    std::string title;
    if (dead) {
        place = GameManager::Get().GetDeadRanking();
        title = "_KILLED";
    } else {
        const std::vector<Ref<MinionLeader>> order = FinalOrder();
        // With no leaders there is nothing to rank: no screen opens, no routine starts, and the
        // caller gets 0.
        if (order.empty())
            return 0;
        place = FillTable(order);
        title = "_TIMEOUT";
    }
    // Asked once and kept, so ShowRewardAndOffer later shows the offer by the same answer even if
    // a video has become available or run out since.
    _offerShown = !tuning.NoRV && !tuning.OnlyStartBiggerRV && PublisherSdk::IsRewardedVideoAvailable();
    if (!_offerShown)
        SetShown(panels.RVButton, false);
    // Both stay hidden under the banner until ShowRewardAndOffer decides on them.
    SetShown(panels.GameOverRewardSlot, false);
    SetShown(panels.RewardBox, false);
    SetShown(panels.GameOver, true);
    SetShown(panels.GameOverTransition, true);
    SetShown(references.Game, false);
    panels.GameOverTransitionText->SetText(LocalizationManager::Get(title));
    // The reward shows beside the offer from the start, not as a bare unit.
    _place = place;
    panels.Reward->SetText(std::to_string(RankManager::GetXpFromPosition(place)));

    GameObject* banner = panels.GameOverTransition.get();
    // Slide, hold and slide take 0.25 + 1 + 0.25 = 1.5 seconds, the same as EndScreenDelay, so the
    // pop-up opens as the banner leaves. A change to one of these times needs a look at the
    // others.
    Sequence::Create()
        .Append(MoveAnchored(*panels.GameOverTransitionRect, BannerHoldPosition, BannerSlide))
        .AppendInterval(BannerHold)
        .Append(MoveAnchored(*panels.GameOverTransitionRect, BannerExitPosition, BannerSlide))
        .OnComplete([banner] { banner->SetActive(false); })
        .SetTarget(*banner);
    StartRoutine(GameOverEndScreen(dead, EndScreenDelay));
    return place;
}

Routine UIManager::GameOverEndScreen(bool dead, float displayDelay) {
    co_await WaitForSeconds{displayDelay};
    const GameOverPanels& panels = references.gameOver;
    // A leader dying behind the screens changes neither the place nor the reward.
    const int place = _place;
    float reopenDelay = 0;
    if (dead) {
        ShowKilledPopUp(place);
    } else {
        reopenDelay = TimedOutReopenDelay;
        SetShown(panels.GameOverTimer, true);
        RectTransform& popUp = *panels.GameOverTimerPopUp;
        // Moved to its starting height before the tween, so it drops in from there each time.
        popUp.SetAnchoredPosition({popUp.anchoredPosition().x, PopUpStartY});
        // Crowds may have changed during the delay, so the rows are written again. The place
        // returned is not used: the one in _place stands.
        FillTable(FinalOrder());
        const std::vector<Ref<UIGameOverRankingElement>> rows = panels.goRankingElements;
        // The rows slide in once the pop-up has landed. The callback runs after this block is
        // left, so it holds its own copy of the list.
        UIUtils::AnchorPosY(popUp, 0, TimerPopUpDrop).SetEase(Ease::OutBack).OnComplete([rows] {
            float delay = 0;
            // The delay grows for an empty entry too: spot 4 starts after 4 * 0.05 = 0.2 seconds
            // whether or not the rows before it exist.
            for (size_t spot = 0; spot < rows.size(); ++spot, delay += RowPopInterval)
                if (rows[spot])
                    rows[spot]->Pop(delay, static_cast<int>(spot));
        });
    }
    panels.Reward->SetText(std::to_string(RankManager::GetXpFromPosition(place)));
    ShowRewardAndOffer(dead);
    // Made invisible here, so that ActiveGameOverButton can fade the hint in when a press begins
    // to count.
    SetTextAlpha(*panels.TouchToContinue, 0);
    MatchAnalytics::QuillboxGameEnd(place);
    // A killed player can go on at once; after a timeout the button waits another 1.5 seconds,
    // while the table comes in.
    if (reopenDelay > 0)
        co_await WaitForSeconds{reopenDelay};
    ActiveGameOverButton();
}

void UIManager::ShowKilledPopUp(int place) {
    const GameOverPanels& panels = references.gameOver;
    SetShown(panels.GameOverDead, true);
    RectTransform& popUp = *panels.GameOverDeathPopUp;
    popUp.SetAnchoredPosition({popUp.anchoredPosition().x, PopUpStartY});
    UIUtils::AnchorPosY(popUp, DeathPopUpY, DeathPopUpDrop).SetEase(Ease::OutBack);
    panels.DeathPositionText->SetText(std::to_string(place));

    const MinionManager& minions = MinionManager::Get();
    const MinionLeader* player = minions.GetLeader(TeamId::Player);
    const TeamId killer = player ? player->KillerId() : TeamId::None;
    // An id below Player stands for no team, as when the player has no leader here, and leaves the
    // name empty.
    const std::string killerName = killer >= TeamId::Player ? minions.GetNameForTeam(killer) : std::string();
    // The Chinese line carries the name inside the sentence, so one text shows it all and the
    // separate name is emptied. Other languages show the name in its own text, in the killer's
    // colour.
    if (LocalizationManager::CurrentLanguage() == "Chinese") {
        panels.KillerText->SetText("");
        std::string line = LocalizationManager::Get("_KILLED_BY");
        // The 3 is the length of {X}; a translation without that mark is shown unchanged.
        if (const size_t at = line.find("{X}"); at != std::string::npos)
            line.replace(at, 3, killerName);
        panels.YouvebeenKilledText->SetText(line);
    } else {
        panels.KillerText->SetText(killerName);
        panels.KillerText->SetColor(TeamColor(killer));
    }
    // What the place earns, as the result is processed with it.
    panels.RankText->SetText(std::to_string(RankManager::GetXpFromPosition(place)));
}

// Killed, the pop-up shows the reward itself.
void UIManager::ShowRewardAndOffer(bool dead) const {
    const GameOverPanels& panels = references.gameOver;
    SetShown(panels.RewardBox, !dead);
    // Follows the answer stored by GameOver and does not ask for a video again.
    SetShown(panels.GameOverRewardSlot, _offerShown);
}

void UIManager::ActiveGameOverButton() {
    // EndGameFS has no continue button to wake: its panels lead on through their own callbacks.
    if (Tuning::Get().EndGameFS)
        return;
    FadeText(*references.gameOver.TouchToContinue, HintAlpha, HintFade);
    if (Button* button = _gameOverButton.get())
        button->SetEnabled(true);
}

void UIManager::SetGameOverLinksForABTests() {
    // Hidden before the swap, because afterwards references.gameOver no longer leads to this panel
    // and Reset would leave it showing.
    SetShown(references.gameOver.GameOver, false);
    references.gameOver = references.gameOverGetReward;
}

void UIManager::CALLBACK_BUTTON_QUIT() {
    // Unlike the two FS buttons below, this one does not process the result itself.
    MatchRewards::Get().InterstitialEndGame();
}

void UIManager::CALLBACK_BUTTON_FS_TIMER() {
    // The result is processed before the interstitial is asked for; a second press skips the
    // processing through the check in ProcessResult.
    ProcessResult(false);
    MatchRewards::Get().InterstitialEndGame();
}

void UIManager::CALLBACK_BUTTON_FS_DEAD() {
    ProcessResult(true);
    MatchRewards::Get().InterstitialEndGame();
}

// The offer goes whether a recording was kept or not, so that the screen a replay shows
// takes presses where the recorded one did.
void UIManager::CALLBACK_BUTTON_KEEP_MATCH() {
    const GameOverPanels& panels = references.gameOver;
    // With no KeepMatch set the name is empty, which gives the same message as a match that could
    // not be kept.
    const std::string name = KeepMatch ? KeepMatch(GameManager::Get().GetEndGamePosition()) : "";
    SetShown(panels.KeepMatch, false);
    if (Text* line = panels.KeptMatch.get()) {
        line->SetText(name.empty() ? LocalizationManager::Get("_MATCH_NOT_KEPT")
                                   : Format(LocalizationManager::Get("_MATCH_KEPT"), name));
        line->gameObject().SetActive(true);
    }
}

void UIManager::DoubleXPVideo() {
    // A killed player is processed as killed whichever button leads on.
    if (Tuning::Get().EndGameFS)
        ProcessResult(_playerKilled);
    // Asked for after the result has been processed, in the layout where this button does that
    // itself.
    MatchRewards::Get().RewardedDoubleXP();
}

void UIManager::ProcessResult(bool dead) {
    // A second button pressed before the reload would give the experience twice.
    if (_resultProcessed)
        return;
    // Set before the call, so a press that arrives while the result is being processed is turned
    // away too. Nothing here clears it again.
    _resultProcessed = true;
    MatchRewards::Get().EndGameDataProcess(dead);
}
