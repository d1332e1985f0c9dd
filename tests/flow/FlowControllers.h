#pragma once
#include "game/content/Tuning.h"
#include "game/content/TuningParameters.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/GameManager.h"
#include "game/flow/MatchRewards.h"
#include "game/flow/MatchState.h"
#include "game/ui/Haptics.h"
#include "platform/scene/GameObject.h"

// The match's controllers on one object, as the scene assembly places them: the tuning
// first, then the match state, the camera zoom, the game controller, the offers and the
// haptics.
inline GameManager& CreateFlowControllers(const TuningParameters& tuning = {}) {
    GameObject* flow = GameObject::Create("GameManager");
    flow->AddComponent<Tuning>(tuning);
    flow->AddComponent<MatchState>();
    flow->AddComponent<CameraZoom>();
    GameManager& game = *flow->AddComponent<GameManager>();
    flow->AddComponent<MatchRewards>();
    flow->AddComponent<Haptics>();
    return game;
}
