/*
 * Builds the crowd's units and a crown in code, each wrapped in a Prefab whose function makes a
 * fresh object tree per call. Minion and Leader share BuildUnit, which assembles the root, body
 * and trigger child; Leader then adds its own parts on top. The trigger children sit on a layer of
 * their own, and SetUpCollisionLayers limits that layer to itself, so triggers meet only one
 * another.
 */
#include "game/crowd/UnitTemplates.h"

#include "game/actors/IA.h"
#include "game/actors/MinionAgent.h"
#include "game/actors/Player.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionTrigger.h"
#include "game/flow/FollowTarget.h"
#include "platform/anim/MeshAnimator.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/pathfinding/PathSeeker.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kUnitRadius = 0.5f;
constexpr float kLeaderRadius = 1.0f;
constexpr float kTriggerRadius = 1.0f;
constexpr float kRepulseRadius = 2.0f;
// Above a leader's head (heights grow toward -z).
const Vector3 kCrownOffset{0, 0, -2.6f};

GameObject* BuildUnit(const char* name, const std::shared_ptr<Material>& bodyMaterial, float radius) {
    GameObject* unit = GameObject::Create(name);
    unit->SetTag("Minion");
    unit->SetLayer(LayerMask::NameToLayer("Minion"));
    unit->AddComponent<Rigidbody>();
    auto* sphere = unit->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);

    GameObject* body = GameObject::Create("Body", &unit->transform());
    // Tips the mesh's y axis onto -z, the way heights grow, so the body stands upright on the x-y
    // ground.
    body->transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    auto* mesh = body->AddComponent<MeshRenderer>(MeshKind::UnitBody, bodyMaterial);
    auto* animator = body->AddComponent<MeshAnimator>();

    GameObject* trigger = GameObject::Create("Trigger", &unit->transform());
    trigger->SetTag("Minion");
    trigger->SetLayer(LayerMask::NameToLayer(UnitTemplates::kTriggerLayer));
    auto* reach = trigger->AddComponent<SphereCollider>();
    reach->SetRadius(kTriggerRadius);
    reach->SetIsTrigger(true);
    trigger->AddComponent<MinionTrigger>();

    auto* minion = unit->AddComponent<MinionBase>();
    // Filled by position, so the order must follow the struct's fields; the body object takes the
    // last two places.
    minion->references = {mesh, sphere, animator, body, body};
    auto* seeker = unit->AddComponent<PathSeeker>();
    unit->AddComponent<MinionAgent>()->PathRequester = seeker;
    return unit;
}
} // namespace

Prefab UnitTemplates::Minion(std::shared_ptr<Material> bodyMaterial) {
    // The material is captured by value, so it lives as long as the builder does and is shared by
    // the units built from it.
    return {"Minion", [bodyMaterial] {
                GameObject* unit = BuildUnit("Minion", bodyMaterial, kUnitRadius);
                // Minions come out inactive and have to be switched on before use; a leader comes
                // out active.
                unit->SetActive(false);
                return unit;
            }};
}

Prefab UnitTemplates::Leader(std::shared_ptr<Material> bodyMaterial) {
    return {"Leader", [bodyMaterial] {
                GameObject* unit = BuildUnit("Leader", bodyMaterial, kLeaderRadius);
                // Child 0 is the body, because BuildUnit creates it before the trigger; swapping
                // them there would enlarge the trigger instead. The root's sphere keeps its radius
                // of 1.
                unit->transform().GetChild(0)->SetLocalScale({1.4f, 1.4f, 1.4f});
                GameObject* repulse = GameObject::Create("Repulse", &unit->transform());
                repulse->SetTag("Repulse");
                repulse->AddComponent<SphereCollider>()->SetRadius(kRepulseRadius);
                unit->AddComponent<MinionLeader>()->references.Repulse = repulse;
                // The spawner switches the steering on for the player's leader only.
                unit->AddComponent<Player>()->SetEnabled(false);
                // And the bot controller on the bots' leaders only.
                unit->AddComponent<IA>()->SetEnabled(false);
                return unit;
            }};
}

Prefab UnitTemplates::Crown() {
    const auto gold = std::make_shared<Material>(Color{0.98f, 0.78f, 0.16f, 1});
    return {"Crown", [gold] {
                GameObject* crown = GameObject::Create("Crown");
                crown->AddComponent<FollowTarget>()->references.offset = kCrownOffset;
                GameObject* band = GameObject::Create("Band", &crown->transform());
                band->transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
                // Scale applies before the turn, so 0.45 on y becomes the band's height.
                band->transform().SetLocalScale({1.1f, 0.45f, 1.1f});
                band->AddComponent<MeshRenderer>(MeshKind::Cylinder, gold);
                return crown;
            }};
}

void UnitTemplates::SetUpCollisionLayers() {
    const int trigger = LayerMask::NameToLayer(kTriggerLayer);
    // The last argument is true, meaning ignore, for each layer but the trigger's own, where false
    // keeps the collision on.
    for (int layer = 0; layer < LayerMask::LayerCount; ++layer)
        Physics::IgnoreLayerCollision(trigger, layer, layer != trigger);
}
