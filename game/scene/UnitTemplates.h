#pragma once
#include <memory>

#include "game/crowd/GameLayer.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Prefab.h"

// The unit and leader templates, as an editor would have saved them, and the physics
// layers they rely on.
class UnitTemplates {
public:
    // Trigger children share one layer that meets only itself, so they reach for each other
    // and never for bodies or buildings; they are grid triggers, which cost Box2D nothing.
    // No team uses the team layers as such.
    static constexpr Layer kTriggerLayer = GameLayer::MinionTeam(TeamId::Player);

    // A neutral minion, built inactive: rigid body, trigger sphere tagged "Minion" on layer
    // "Minion", the trigger child, the built-in body with its three animations, a wanderer.
    static Prefab Minion(std::shared_ptr<Material> bodyMaterial);
    // A leader: the same unit, active, with a larger body, the leader component and its
    // repulse zone (a solid child tagged "Repulse", hidden until the leader has members),
    // and the player's steering, switched off.
    static Prefab Leader(std::shared_ptr<Material> bodyMaterial);
    // The crown over the leading crowd, riding above its leader's head: a gold band with
    // points and gems, turning slowly and floating.
    static Prefab Crown(const Color& gold, const Color& gem);

    // The collision matrix of the game's layers.
    static void SetUpCollisionLayers();
};
