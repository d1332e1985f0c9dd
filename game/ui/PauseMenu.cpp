/*
 * Turns key presses and lost window focus into two pieces of state, the engine's paused flag and
 * _asking, and shows the popups to match. Ask records which question is open; Confirm and Cancel
 * answer it and clear the record. Resume is the one method here that unpauses, and Confirm goes
 * through it before ending the match.
 */
#include "game/ui/PauseMenu.h"

#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MatchState.h"
#include "platform/input/Input.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/scene/Engine.h"

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.get())
        found->SetActive(shown);
}

void Say(const Ref<Text>& label, const char* key) {
    if (Text* text = label.get())
        text->SetText(LocalizationManager::Get(key));
}
} // namespace

void PauseMenu::Update() {
    // Enter is handled first and returns, so a frame with both keys down gives the question one
    // answer.
    if (_asking != Question::None && Input::GetKeyDown(KeyCode::Return)) {
        Confirm();
        return;
    }
    if (!Input::GetKeyDown(KeyCode::Escape) && !Input::GetKeyDown(KeyCode::GamepadStart))
        return;
    // An open question takes Escape before the pause beneath it: the first press closes the
    // question, the next resumes the match.
    if (_asking != Question::None)
        Cancel();
    else if (Engine::Current().paused())
        Resume();
    else if (MatchState::Get().GameRunning())
        Pause();
    else
        AskQuit();
}

void PauseMenu::OnApplicationFocus(bool focused) {
    if (!focused && MatchState::Get().GameRunning() && !Engine::Current().paused())
        Pause();
}

void PauseMenu::Pause() {
    if (!MatchState::Get().GameRunning())
        return;
    Engine::Current().SetPaused(true);
    Show(references.PausePopup, true);
}

void PauseMenu::Resume() {
    Engine::Current().SetPaused(false);
    // The settings may be open over the pause, so they close with it. An unset std::function
    // throws when called, hence the test.
    if (CloseSettings)
        CloseSettings();
    Show(references.ConfirmPopup, false);
    Show(references.PausePopup, false);
    _asking = Question::None;
}

void PauseMenu::TriggerSettings() {
    if (OpenSettings)
        OpenSettings();
}

void PauseMenu::AskLeave() {
    Ask(Question::Leave, "_LEAVE_MATCH_QUESTION", "_LEAVE_MATCH", "_RESUME");
}

void PauseMenu::AskQuit() {
    Ask(Question::Quit, "_QUIT_QUESTION", "_QUIT", "_STAY");
}

void PauseMenu::Ask(Question question, const char* questionKey, const char* yesKey, const char* noKey) {
    _asking = question;
    Say(references.QuestionText, questionKey);
    Say(references.YesText, yesKey);
    Say(references.NoText, noKey);
    Show(references.ConfirmPopup, true);
}

void PauseMenu::Cancel() {
    _asking = Question::None;
    Show(references.ConfirmPopup, false);
}

// Leaving counts as the player's leader dying now: the same end of the match, so the place,
// experience and achievements earned so far are processed and kept.
void PauseMenu::Confirm() {
    // Copied before Cancel resets _asking to None; read afterwards, it would match neither
    // question below.
    const Question question = _asking;
    Cancel();
    if (question == Question::Quit) {
        Engine::Current().RequestQuit();
        return;
    }
    if (question != Question::Leave)
        return;
    Resume();
    // Set before the game is told, so code run by OnDead or GameOver already sees leftMatch() as
    // true.
    _leftMatch = true;
    GameManager& game = GameManager::Get();
    const MinionLeader* leader = MinionManager::Get().GetLeader(TeamId::Player);
    // Without a leader, or a MinionBase on it, there is no unit to report dead, so the match is
    // ended directly.
    if (const MinionBase* unit = leader ? leader->GetComponent<MinionBase>() : nullptr)
        game.OnDead(*unit);
    else
        game.GameOver(true);
}
