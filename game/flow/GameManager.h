#pragma once
#include <functional>

#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class MinionBase;

// Runs one scene load through the match's states (MatchState): the start-up on the map and
// the home screen, the match, its end and the reload that starts the next one. The camera,
// the tuning and the offers live beside it (CameraZoom, Tuning, MatchRewards).
class GameManager final : public SceneSingleton<GameManager> {
public:
    struct EditorReferences {
        Ref<GameObject> HomeCanvas;
        Ref<GameObject> GameCanvas;
        Ref<GameObject> CanvasSkin;
        Ref<GameObject> CanvasDebug;
        Ref<GameObject> OffscreenIndicatorCanvas;
        Ref<GameObject> OnscreenIndicatorCanvas;
        Ref<GameObject> LoadingScreen;
    };

    // What the match's screens show at its start and end; the scene assembly connects
    // them, and unset nothing shows.
    struct Hooks {
        // The match starts: the ranking shows the crowds as they stand.
        std::function<void()> MatchStarting;
        // The match is over (dead: the player's leader was killed); the place the end
        // screens give the player (1 is first).
        std::function<int(bool dead)> ShowEnd;
    };

    EditorReferences references;
    Hooks hooks;

    int DeathCount() const { return _deathCount; }

    Routine MapLoadedCallback();
    // Starts the start-up routine, once per scene load whoever asks: the flow itself, or
    // the map catalogue once it has chosen the map.
    void StartMapLoadedCallback();
    void GameStart();
    void GameOver(bool dead);
    void OnDead(const MinionBase& minion);
    void Reset();

    // The place of a killed player: the first leader to die comes last.
    int GetDeadRanking() const;
    // The place the game-over screens gave the player (1 is first).
    int GetEndGamePosition() const { return _endGamePosition; }

private:
    void Awake() override;
    void Start() override;

    Routine ResetProcess();
    static void SetShown(const Ref<GameObject>& object, bool shown);

    bool _reseting = false;
    bool _mapLoadedStarted = false;
    int _deathCount = 0;
    int _endGamePosition = 10;
};
