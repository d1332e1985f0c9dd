#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/crowd/Skin.h"
#include "game/crowd/TeamId.h"
#include "game/ui/UIGameOverRankingElement.h"
#include "game/ui/UIKillNotification.h"
#include "game/ui/UIRealTimeRankingElement.h"
#include "game/ui/UITimerFeedback.h"
#include "platform/core/Color.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class MinionBase;
class MinionLeader;
class UIArrowhead;

// The heads-up display of a match: live ranking and crown, clock, kill counter, floating
// texts, tutorial hint and the skin banner; then the game-over screens, which hand the
// player's place back to the game controller.
class UIManager final : public SceneSingleton<UIManager> {
public:
    // Both sets of game-over panels hold the same fields: the normal one, and the one with
    // explicit buttons used when EndGameFS is set.
    struct GameOverPanels {
        Ref<GameObject> GameOver;
        Ref<GameObject> GameOverDead;
        Ref<RectTransform> GameOverDeathPopUp;
        Ref<Text> KillerText;
        Ref<Text> YouvebeenKilledText;
        Ref<Text> RankText;
        Ref<Text> DeathPositionText;
        Ref<GameObject> GameOverTimer;
        Ref<RectTransform> GameOverTimerPopUp;
        Ref<GameObject> GameOverTransition;
        Ref<Text> GameOverTransitionText;
        Ref<RectTransform> GameOverTransitionRect;
        Ref<GameObject> RVButton;
        std::vector<Ref<UIGameOverRankingElement>> goRankingElements;
        Ref<Text> TouchToContinue;
        Ref<GameObject> RewardBox;
        Ref<Text> Reward;
        Ref<GameObject> GameOverRewardSlot;
        Ref<GameObject> KeepMatch;
        Ref<Text> KeptMatch;
    };

    struct EditorReferences {
        Ref<::Canvas> Canvas;
        Ref<GameObject> Game;
        std::vector<Ref<UIRealTimeRankingElement>> rankingElements;
        Ref<UIRealTimeRankingElement> localPlayerRanking;
        Ref<Text> TimerText;
        Ref<UIKillNotification> KillNotification;
        Ref<UITimerFeedback> TimerFeedback;
        Ref<Text> KillText;
        Ref<GameObject> Tuto;
        Ref<GameObject> BanniereBackground;
        Ref<RectTransform> SkinPopUp;
        Ref<Image> SkinImage;
        Ref<Text> SkinName;
        Ref<::Canvas> SkinPopUpCanvas;
        GameOverPanels gameOver;
        GameOverPanels gameOverGetReward;
        // Leader markers: the template's root carries a UIArrowhead.
        Prefab ArrowheadTemplate;
        Ref<::Canvas> CanvasOffscreenIndicator;
        // The warning arrow: its root carries a UIDangerArrow.
        Prefab DangerArrowTemplate;
    };

    EditorReferences references;
    // Keeps the match's recording for the player's place; the kept file's name, or empty
    // when this run keeps none. The scene assembly wires it.
    std::function<std::string(int place)> KeepMatch;

    int Kill() const { return kill; }

    void UpdatePoints();
    // The clock reads minutes and seconds: 65 shows 01:05.
    void SetTimer(int remainingTime);
    void ShowTimer(int secondsLeft);
    void ShowKill(TeamId teamId);
    void FeedbackMinionEnrolled(MinionBase& minion, const std::string& msg, float size);
    void FeedbackMinionEnrolled(MinionBase& minion, const std::string& msg, float size, const Color& color);
    void HideTuto();
    void LoadingScreen(bool active);
    void ShowSkinUnlock(const Skin& skin);
    void ShowUnlockPopUp(const Skin& skin);
    void UnlockPopUpComplete();

    // A team's marker, drawn beneath those made before it; once per team and scene.
    UIArrowhead* AddArrowhead(TeamId teamID);
    void SetArrow(TeamId teamID, bool active);
    void PopDangerArrow(const Vector3& pos);

    // The player's finishing place (1 is first); 0 when it cannot be told.
    int GameOver(bool dead);
    Routine GameOverEndScreen(bool dead, float displayDelay);
    void ActiveGameOverButton();
    void SetGameOverLinksForABTests();
    // The match ended with the player's leader killed; what the result is processed as.
    bool PlayerKilled() const { return _playerKilled; }
    void CALLBACK_BUTTON_QUIT();
    void CALLBACK_BUTTON_FS_TIMER();
    void CALLBACK_BUTTON_FS_DEAD();
    void DoubleXPVideo();
    void CALLBACK_BUTTON_KEEP_MATCH();

private:
    void Start() override;
    void Reset();

    void UpdateCrown(const std::vector<Ref<MinionLeader>>& list) const;
    // Largest living crowd first, the dead after them in the same relative order.
    static std::vector<Ref<MinionLeader>> FinalOrder();
    // Fills the table; the player's place, 0 when the player's crowd is not listed.
    int FillTable(const std::vector<Ref<MinionLeader>>& order);
    void ShowKilledPopUp(int place);
    // The reward and the offer come in once the title ribbon has swept by.
    void ShowRewardAndOffer(bool dead) const;
    // The EndGameFS buttons: the result counts once, as the match ended.
    void ProcessResult(bool dead);

    std::map<TeamId, Ref<GameObject>> _arrowsList;
    Ref<Button> _gameOverButton;
    int kill = 0;
    std::vector<Skin> _skinWaitList;
    bool _isUnlockingSkin = false;
    bool _playerKilled = false;
    // The place GameOver returned: what the result is processed with, so what the screens show.
    int _place = 0;
    bool _resultProcessed = false;
    // The rewarded offer could be watched when the match ended.
    bool _offerShown = false;
};
