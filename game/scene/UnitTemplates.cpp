/*
 * Builds the unit, leader and crown objects in code and hands each out as a Prefab around a
 * builder lambda. Minion and Leader both go through BuildUnit, which makes the root with its
 * collider, the Body child and the Trigger child; Leader then adds its own parts and relies on
 * Body being the first child. Materials are captured by shared pointer, so the objects built from
 * one prefab share them. The Trigger children meet only each other once SetUpCollisionLayers has
 * run.
 */
#include "game/scene/UnitTemplates.h"

#include <cmath>
#include <numbers>

#include "game/actors/IA.h"
#include "game/actors/MinionAgent.h"
#include "game/actors/Player.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionTrigger.h"
#include "game/flow/FollowTarget.h"
#include "game/presentation/Bob.h"
#include "game/presentation/Rotate.h"
#include "game/ui/UIManager.h"
#include "platform/anim/MeshAnimator.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/pathfinding/PathSeeker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kUnitRadius = 0.5f;
constexpr float kLeaderRadius = 1.0f;
constexpr float kTriggerRadius = 1.0f;
constexpr float kRepulseRadius = 2.0f;
// Around all a unit draws: its body (a leader's larger) and what its skin adds.
constexpr float kDrawnRadius = 4.0f;
// Above the crown, which rides just over the head.
const Vector3 kMarkerOffset{0, 0, -4};
// Above a leader's head (heights grow toward -z).
const Vector3 kCrownOffset{0, 0, -2.8f};
constexpr int kCrownPoints = 5;
// Larger than a head, on a dark rim: gold alone is lost over a yellow or a bright crowd.
constexpr float kCrownScale = 1.35f;
const Color kCrownRim{0.08f, 0.08f, 0.11f, 1};
constexpr float kCrownTurnSpeed = 45; // degrees per second

// Components are created before the references that name them: MinionBase is handed the mesh,
// collider and animator, and MinionAgent the PathSeeker. A further component that one of them
// needs has to be added above that point.
GameObject* BuildUnit(const char* name, const std::shared_ptr<Material>& bodyMaterial, float radius) {
    GameObject* unit = GameObject::Create(name);
    unit->SetTag(GameTag::Minion);
    unit->SetLayer(GameLayer::Minion);
    unit->AddComponent<Rigidbody>();
    unit->drawnRadius = kDrawnRadius;
    auto* sphere = unit->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    // As a trigger the sphere reports overlaps without pushing, so units can pass through each
    // other.
    sphere->SetIsTrigger(true);

    GameObject* body = GameObject::Create("Body", &unit->transform());
    // Tips the mesh's +y axis over to -z, the direction in which heights grow in this scene.
    body->transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    auto* mesh = body->AddComponent<MeshRenderer>(MeshKind::UnitBody, bodyMaterial);
    mesh->shadow = ShadowShape::Blob;
    auto* animator = body->AddComponent<MeshAnimator>();

    // Has to stay after Body: Leader scales child 0 and expects the body there.
    GameObject* trigger = GameObject::Create("Trigger", &unit->transform());
    trigger->SetTag(GameTag::Minion);
    trigger->SetLayer(UnitTemplates::kTriggerLayer);
    auto* reach = trigger->AddComponent<SphereCollider>();
    reach->SetRadius(kTriggerRadius);
    reach->SetIsTrigger(true);
    reach->SetGridTrigger(true);
    trigger->AddComponent<MinionTrigger>();

    auto* minion = unit->AddComponent<MinionBase>();
    minion->references = {mesh, sphere, animator, body, body};
    auto* seeker = unit->AddComponent<PathSeeker>();
    unit->AddComponent<MinionAgent>()->PathRequester = seeker;
    return unit;
}
} // namespace

Prefab UnitTemplates::Minion(std::shared_ptr<Material> bodyMaterial) {
    return {"Minion", [bodyMaterial] {
                GameObject* unit = BuildUnit("Minion", bodyMaterial, kUnitRadius);
                unit->SetActive(false);
                return unit;
            }};
}

Prefab UnitTemplates::Leader(std::shared_ptr<Material> bodyMaterial) {
    return {"Leader", [bodyMaterial] {
                GameObject* unit = BuildUnit("Leader", bodyMaterial, kLeaderRadius);
                // Child 0 is the Body made by BuildUnit. Only the drawn mesh grows by 1.4; the
                // collider sits on the root and takes its size from kLeaderRadius.
                unit->transform().GetChild(0)->SetLocalScale({1.4f, 1.4f, 1.4f});
                GameObject* repulse = GameObject::Create("Repulse", &unit->transform());
                repulse->SetTag(GameTag::Repulse);
                // Left solid, unlike the unit and trigger spheres. Its radius of 2 reaches one
                // unit beyond the leader's own collider of radius 1.
                repulse->AddComponent<SphereCollider>()->SetRadius(kRepulseRadius);
                auto* leader = unit->AddComponent<MinionLeader>();
                // The spawner switches the steering on for the player's leader only.
                auto* steering = unit->AddComponent<Player>();
                steering->SetEnabled(false);
                // The display is looked up when the steering reports its start, not while the
                // leader is built, so building one needs no UIManager.
                steering->started = [] {
                    if (UIManager* ui = UIManager::Find())
                        ui->HideTuto();
                };
                // And the bot controller on the bots' leaders only.
                auto* bot = unit->AddComponent<IA>();
                bot->SetEnabled(false);
                // Needs the bot and steering components to exist already; MinionBase was added by
                // BuildUnit.
                leader->references = {unit->GetComponent<MinionBase>(), repulse, {bot, steering}};
                // The marker's badge floats over the head.
                unit->AddComponent<OffScreenIndicator>()->worldOffset = kMarkerOffset;
                return unit;
            }};
}

Prefab UnitTemplates::Crown(const Color& gold, const Color& gem) {
    const auto goldMaterial = std::make_shared<Material>(gold);
    const auto gemMaterial = std::make_shared<Material>(gem);
    const auto rimMaterial = std::make_shared<Material>(kCrownRim);
    return {
        "Crown", [goldMaterial, gemMaterial, rimMaterial] {
            GameObject* crown = GameObject::Create("Crown");
            crown->AddComponent<FollowTarget>()->references.offset = kCrownOffset;
            // Turns slowly and floats, so it catches the eye over the leading crowd.
            GameObject* spin = GameObject::Create("Spin", &crown->transform());
            // At 45 degrees per second a full turn takes 8 seconds. Turning and floating act on
            // this child while FollowTarget sits on the root, so following the leader and spinning
            // work on separate transforms.
            spin->AddComponent<Rotate>()->eulerAngles = {0, 0, kCrownTurnSpeed};
            spin->AddComponent<Bob>();
            // Scales all the parts under it at once, positions included: the points' circle of
            // radius 0.5 comes out at 0.675.
            spin->transform().SetLocalScale({kCrownScale, kCrownScale, kCrownScale});
            auto part = [&](const char* name, MeshKind mesh, const std::shared_ptr<Material>& material,
                            const Vector3& position, const Vector3& scale) {
                GameObject* object = GameObject::Create(name, &spin->transform());
                object->transform().SetLocalPosition(position);
                object->transform().SetLocalScale(scale);
                return object->AddComponent<MeshRenderer>(mesh, material);
            };
            // A band, points standing on its rim with a ball on each tip, and a gem
            // between each two points. Heights grow toward -z; cones point that way.
            part("Band", MeshKind::Cylinder, goldMaterial, {0, 0, 0}, {1.2f, 1.2f, 0.42f})->shadow =
                ShadowShape::Blob;
            part("Rim", MeshKind::Cylinder, rimMaterial, {0, 0, 0.2f}, {1.42f, 1.42f, 0.16f});
            for (int i = 0; i < kCrownPoints; ++i) {
                // Five points stand 72 degrees apart, and each gem sits 36 degrees past its point:
                // for i = 1 the point is at 72 degrees and the gem at 108.
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCrownPoints;
                const float between = angle + std::numbers::pi_v<float> / kCrownPoints;
                const Vector3 rim{0.5f * std::cos(angle), 0.5f * std::sin(angle), 0};
                part("Point", MeshKind::Cone, goldMaterial, {rim.x, rim.y, -0.45f}, {0.34f, 0.34f, 0.5f});
                // Lies 0.27 above the cone's centre, just past half of the cone's 0.5 scale along
                // z, which puts the ball on the tip.
                part("Tip", MeshKind::Sphere, goldMaterial, {rim.x, rim.y, -0.72f}, {0.16f, 0.16f, 0.16f});
                part("Gem", MeshKind::Sphere, gemMaterial,
                     {0.58f * std::cos(between), 0.58f * std::sin(between), 0}, {0.2f, 0.2f, 0.24f});
            }
            return crown;
        }};
}

void UnitTemplates::SetUpCollisionLayers() {
    for (int index = 0; index < LayerMask::LayerCount; ++index) {
        const auto layer = static_cast<Layer>(index);
        // The last argument is true for every other layer and false for the trigger layer itself,
        // so that one pairing stays on. Pairs without the trigger layer are not touched here.
        Physics::IgnoreLayerCollision(kTriggerLayer, layer, layer != kTriggerLayer);
    }
}
