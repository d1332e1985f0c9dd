#pragma once
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/ui/Text.h"

// The match's pause and the question asked before leaving it or quitting the game. Escape
// or the gamepad's Start pauses a match, and so does the window losing the focus: the
// engine stands still (clock, physics, bots) under the pause panel until the player
// resumes. Leaving ends the match as the player's leader's death would, at that moment. On
// the home and game-over screens Escape asks before quitting; Enter answers yes to a
// question, Escape no. Works while paused; its input
// comes through the input feed, so a recording holds every pause.
class PauseMenu final : public SceneSingleton<PauseMenu> {
public:
    struct EditorReferences {
        Ref<GameObject> PausePopup;
        Ref<GameObject> ConfirmPopup;
        Ref<Text> QuestionText;
        Ref<Text> YesText;
        Ref<Text> NoText;
    };
    enum class Question { None, Leave, Quit };

    EditorReferences references;
    std::function<void()> OpenSettings;  // the settings panel over the pause
    std::function<void()> CloseSettings; // and away with the pause

    bool UpdatesWhilePaused() const override { return true; }

    void Pause();
    void Resume();
    void TriggerSettings();
    void AskLeave();
    void AskQuit();
    void Confirm();
    void Cancel();
    Question asking() const { return _asking; }
    // The player left the match from the pause panel.
    bool leftMatch() const { return _leftMatch; }

private:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void Ask(Question question, const char* questionKey, const char* yesKey, const char* noKey);

    Question _asking = Question::None;
    bool _leftMatch = false;
};
