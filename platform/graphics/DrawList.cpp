/*
 * Flattens the live scene into the lists a renderer draws from. Collect empties the lists, picks
 * the camera and walks down from the living roots; Visit carries the parent's world matrix and the
 * nearest animator down the tree and sorts components into batches, texts and sticks. With a view
 * volume set, it also drops unseen meshes and swaps in coarser unit bodies. SortTransparent works
 * on what Collect gathered, so it has to run after it. The camera and look are borrowed pointers
 * into the scene and last only as long as their components.
 */
#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/anim/MeshAnimator.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/PrimitiveMesh.h"
#include "platform/graphics/SceneLook.h"
#include "platform/graphics/WorldText.h"
#include "platform/input/Joystick.h"
#include "platform/scene/Engine.h"

namespace {
using Matrix = std::array<float, 16>;

glm::mat4 ToGlm(const Matrix& m) {
    return glm::make_mat4(m.data());
}

Matrix FromGlm(const glm::mat4& m) {
    Matrix out;
    std::copy_n(glm::value_ptr(m), 16, out.begin());
    return out;
}

glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}

// Translation, rotation and scale of a transform relative to its parent. The rotation's
// columns are where it sends the axes, whatever convention the quaternion keeps inside.
glm::mat4 LocalMatrix(const Transform& transform) {
    const Quaternion q = transform.localRotation();
    const Vector3 s = transform.localScale();
    glm::mat4 m(1);
    // Scaling the rotated axes, not the rotation's rows, makes the matrix scale first, then
    // rotate, then move.
    m[0] = glm::vec4(ToGlm(q * Vector3{1, 0, 0}) * s.x, 0);
    m[1] = glm::vec4(ToGlm(q * Vector3{0, 1, 0}) * s.y, 0);
    m[2] = glm::vec4(ToGlm(q * Vector3{0, 0, 1}) * s.z, 0);
    m[3] = glm::vec4(ToGlm(transform.localPosition()), 1);
    return m;
}

constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// How far each mesh reaches from its origin, unscaled.
const std::array<float, kMeshKindCount>& MeshReach() {
    // Built once, on the first call, since it has to build the vertices of each mesh kind to
    // measure them.
    static const std::array<float, kMeshKindCount> reach = [] {
        std::array<float, kMeshKindCount> out{};
        for (int kind = 0; kind < kMeshKindCount; ++kind)
            for (const MeshData::Vertex& vertex : PrimitiveMesh::Build(static_cast<MeshKind>(kind)).vertices)
                out[static_cast<size_t>(kind)] = std::max(
                    out[static_cast<size_t>(kind)],
                    glm::length(glm::vec3(vertex.position[0], vertex.position[1], vertex.position[2])));
        return out;
    }();
    return reach;
}

// About 25 and 9 pixels of a 960-pixel-high view.
MeshKind BodyFor(float screenShare) {
    constexpr float kSmallShare = 0.026f;
    constexpr float kTinyShare = 0.009f;
    // Both limits are exclusive: a share of 0.005 gives the distant body, 0.009 and 0.02 the far
    // one, and 0.026 the full one.
    if (screenShare < kTinyShare)
        return MeshKind::DistantUnitBody;
    return screenShare < kSmallShare ? MeshKind::FarUnitBody : MeshKind::UnitBody;
}

// Distance along the view direction, not straight to the eye; negative behind it. Elements 12 to
// 14 of a column-major matrix are its translation.
float DepthFrom(const DrawList::Instance& instance, const glm::vec3& eye, const glm::vec3& forward) {
    const glm::vec3 position(instance.model[12], instance.model[13], instance.model[14]);
    return glm::dot(position - eye, forward);
}
} // namespace

void DrawList::Collect(const Engine& engine) {
    for (auto& batch : opaque)
        batch.clear();
    for (auto& batch : transparent)
        batch.clear();
    texts.clear();
    sticks.clear();
    camera = Camera::main();
    look = nullptr;
    // The volume is rebuilt for each collection because the camera may have moved; without one,
    // Visit leaves nothing out and keeps the full unit bodies.
    if (camera && leaveOutUnseen)
        _volume.emplace(*camera);
    else
        _volume.reset();
    for (const GameObject* root : engine.roots())
        if (root->IsAlive())
            Visit(*root, kIdentity, nullptr);
}

void DrawList::Visit(const GameObject& object, const Matrix& parentMatrix, const MeshAnimator* animator) {
    // Returning here skips the children as well, since they are visited only at the end.
    if (!object.activeSelf() || (_volume && !_volume->MaySeeTree(object)))
        return;
    const glm::mat4 world = ToGlm(parentMatrix) * LocalMatrix(object.transform());
    const Matrix worldMatrix = FromGlm(world);
    // Exact type tests: every drawable component class is final, and typeid is far
    // cheaper than dynamic_cast over the thousands of components of a crowd.
    for (const auto& component : object.components())
        if (component->isActiveAndEnabled() && typeid(*component) == typeid(MeshAnimator))
            animator = static_cast<const MeshAnimator*>(component.get());
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled())
            continue;
        const std::type_info& type = typeid(*component);
        if (type == typeid(MeshRenderer)) {
            const auto& renderer = static_cast<const MeshRenderer&>(*component);
            MeshKind mesh = renderer.mesh;
            // A flattened box's shadow reaches far from it: those are always drawn.
            if (_volume && renderer.shadow != ShadowShape::Projected) {
                // The column lengths of the world matrix include the parents' scales. Taking the
                // largest never underestimates the reach: a unit box reaches 0.866 from its
                // origin, so at scale 4 its sphere has a radius of 3.46.
                const float scale =
                    std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                              glm::length(glm::vec3(world[2]))});
                const float reach = MeshReach()[static_cast<size_t>(mesh)] * scale;
                if (!_volume->Sees(glm::vec3(world[3]), reach))
                    continue;
                // Changes only the local copy, which picks the batch below; the renderer keeps its
                // own mesh, so the choice is made afresh on the next collection.
                if (mesh == MeshKind::UnitBody)
                    mesh = BodyFor(_volume->ScreenShare(glm::vec3(world[3]), reach));
            }
            Instance instance{worldMatrix, renderer.DrawColor(), 0, renderer.DrawShading(), renderer.shadow};
            // The bob goes into the instance, not into worldMatrix. Children inherit the animator
            // and add the bob themselves, so passing it down in the matrix would lift them twice.
            if (animator) {
                instance.model[14] -= animator->BobHeight(); // up is -z
                instance.swingDegrees = animator->SwingDegrees();
            }
            auto& batches = renderer.IsTransparent() ? transparent : opaque;
            batches[static_cast<size_t>(mesh)].push_back(instance);
        } else if (type == typeid(ParticleSystem)) {
            const auto& system = static_cast<const ParticleSystem&>(*component);
            for (const auto& particle : system.particles()) {
                const float size = system.SizeOf(particle);
                // Particle positions are taken as world positions, so the object's matrix plays no
                // part. The sphere mesh has diameter 1, which makes size the drawn diameter.
                // Shading and shadow keep their defaults, so particles cast no shadow.
                const Matrix model{size,
                                   0,
                                   0,
                                   0,
                                   0,
                                   size,
                                   0,
                                   0,
                                   0,
                                   0,
                                   size,
                                   0,
                                   particle.position.x,
                                   particle.position.y,
                                   particle.position.z,
                                   1};
                transparent[static_cast<size_t>(MeshKind::Sphere)].push_back(
                    {model, system.ColorOf(particle), 0});
            }
        } else if (type == typeid(SceneLook)) {
            // The first active look in walk order wins, parents before their children; later ones
            // are ignored.
            if (!look)
                look = &static_cast<const SceneLook&>(*component).look;
        } else if (type == typeid(WorldText)) {
            const auto& text = static_cast<const WorldText&>(*component);
            // Only the translation is used, so the object's rotation and scale do not reach the
            // text through this matrix.
            if (!text.text.empty())
                texts.push_back({{worldMatrix[12], worldMatrix[13], worldMatrix[14]},
                                 text.text,
                                 text.color,
                                 text.LineHeight(),
                                 text.outline});
        } else if (type == typeid(Joystick)) {
            const auto& joystick = static_cast<const Joystick&>(*component);
            if (joystick.IsShown())
                sticks.push_back({joystick.basePosition(), joystick.stickPosition(), joystick.MovementRange});
        }
    }
    for (const Transform* child : object.transform().children())
        Visit(child->gameObject(), worldMatrix, animator);
}

// Orders instances within each mesh's batch, not across batches. Without a camera there is no
// depth to sort by, and the order of collection stays.
void DrawList::SortTransparent() {
    if (!camera)
        return;
    const Transform& view = camera->transform();
    const glm::vec3 eye = ToGlm(view.position());
    const glm::vec3 forward = ToGlm(view.forward());
    for (auto& batch : transparent)
        std::sort(batch.begin(), batch.end(), [&](const Instance& a, const Instance& b) {
            // Greater depth comes first: an instance 30 units ahead is placed before one at 10.
            return DepthFrom(a, eye, forward) > DepthFrom(b, eye, forward);
        });
}

// Counts mesh instances and particles, which share the batches, but not texts or sticks.
size_t DrawList::InstanceCount() const {
    size_t count = 0;
    for (const auto& batch : opaque)
        count += batch.size();
    for (const auto& batch : transparent)
        count += batch.size();
    return count;
}
