/*
 * Links the crowd's events and hooks to the match flow, the interface, the camera zoom and the
 * sounds. The event handlers hold the listener the caller passed in, while the two hooks look up
 * the spawner and the pools at each call, so those may be built after the crowd is connected.
 * LeaderKilled has handlers from both the interface and the sounds.
 */
#include "game/scene/CrowdListeners.h"

#include <memory>
#include <string>

#include "game/crowd/MinionManager.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/GameManager.h"
#include "game/presentation/GameSounds.h"
#include "game/scene/MatchCrowdRules.h"
#include "game/spawn/ObjectPool.h"
#include "game/spawn/PoolManager.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/UIManager.h"

namespace {
// The floating text over a unit the player gains, at the narrowest view; it grows with
// the zoom-out so that it reads the same on screen.
constexpr float kFeedbackSize = 15;
} // namespace

void CrowdListeners::ConnectMatch(MinionManager& minions, GameManager& game) {
    minions.SetRules(std::make_unique<MatchCrowdRules>());
    minions.events.LeaderDied.Connect(game, [&game](const MinionBase& body) { game.OnDead(body); });
    // Without a spawner in the scene the hook yields null, so the crowd has to cope with getting
    // no unit.
    minions.hooks.SpawnUnit = [](const Vector3& at) {
        SpawnManager* spawner = SpawnManager::Find();
        return spawner ? spawner->SpawnAtPosition(at) : nullptr;
    };
    // The return type is spelled out because the body returns both a bare nullptr and a pointer,
    // from which the compiler cannot deduce one type.
    minions.hooks.NextEnrollEffect = [](bool playersPool) -> GameObject* {
        const PoolManager* pools = PoolManager::Find();
        if (!pools)
            return nullptr;
        ObjectPool* pool =
            (playersPool ? pools->references.EnrollFXPoolPlayer : pools->references.EnrollFXPool).get();
        return pool ? pool->GetNext() : nullptr;
    };
}

void CrowdListeners::ConnectHud(MinionManager& minions, UIManager& ui) {
    CrowdEvents& events = minions.events;
    events.MembershipChanged.Connect(ui, [&ui] { ui.UpdatePoints(); });
    events.LooksChanged.Connect(ui, [&ui] { ui.UpdatePoints(); });
    // The zoom is read at each gain, not once at connection: a size factor of 1 at a zoom
    // coefficient of 2 gives 1 * 15 * 2 = 30.
    events.PlayerGainShown.Connect(ui, [&ui](MinionBase& unit, const std::string& text, float sizeFactor) {
        ui.FeedbackMinionEnrolled(unit, text, sizeFactor * kFeedbackSize * CameraZoom::Get().GetZoomCoef());
    });
    events.LeaderKilled.Connect(ui, [&ui](TeamId team, TeamId killer) {
        if (killer == TeamId::Player)
            ui.ShowKill(team);
        // A dead leader's marker is only hidden: its team keeps its place to the end.
        ui.SetArrow(team, false);
    });
}

void CrowdListeners::ConnectCameraZoom(MinionManager& minions, CameraZoom& zoom) {
    minions.events.PlayerCrowdResized.Connect(zoom, [&zoom](int size) { zoom.SetCameraZoom(size); });
}

void CrowdListeners::ConnectSounds(MinionManager& minions, GameSounds& sounds) {
    CrowdEvents& events = minions.events;
    events.PlayerEnrolled.Connect(sounds, [&sounds](TeamId fromTeam) { sounds.OnPlayerEnrolled(fromTeam); });
    events.LeaderKilled.Connect(
        sounds, [&sounds](TeamId team, TeamId killer) { sounds.OnLeaderKilled(team, killer); });
}
