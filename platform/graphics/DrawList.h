#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/graphics/Look.h"
#include "platform/graphics/MeshKind.h"
#include "platform/graphics/Shading.h"
#include "platform/graphics/ShadowShape.h"
#include "platform/graphics/ViewVolume.h"

class Camera;
class Engine;
class GameObject;
class MeshAnimator;

// What one frame shows, gathered from the live scene: mesh instances batched by mesh and
// by opaque or transparent, particles, floating texts and on-screen sticks, and the camera
// to see them through. The renderer draws it; it holds no GL state, so tests can read it.
// Matrices are in the world frame (x-y map, height toward -z).
class DrawList {
public:
    struct Instance {
        std::array<float, 16> model; // column-major
        Color color;
        float swingDegrees = 0; // limb swing of a unit body
        Shading shading = Shading::Lit;
        ShadowShape shadow = ShadowShape::None;
    };
    struct Text {
        Vector3 position;
        std::string text;
        Color color;
        float lineHeight = 1; // world units
        Color outline;
    };
    struct Stick {
        Vector2 base;
        Vector2 stick;
        float range = 0; // pixels
    };

    // Leave out the meshes the camera cannot see, and the objects whose bounds it cannot see
    // with all under them, and draw unit bodies small on screen with fewer faces, the
    // farthest with fewest (the window does; a test reads everything as it is).
    bool leaveOutUnseen = false;

    // Replaces the contents with what the engine's scene shows now.
    void Collect(const Engine& engine);
    // Transparent instances farthest from the camera first, so blending composes.
    void SortTransparent();

    const Camera* camera = nullptr; // the main camera, or null: nothing to draw
    const Look* look = nullptr;     // the first active SceneLook's, or null: the built-in look
    std::array<std::vector<Instance>, kMeshKindCount> opaque;
    std::array<std::vector<Instance>, kMeshKindCount> transparent;
    std::vector<Text> texts;
    std::vector<Stick> sticks;

    size_t InstanceCount() const;

private:
    void Visit(const GameObject& object, const std::array<float, 16>& parentMatrix,
               const MeshAnimator* animator);

    std::optional<ViewVolume> _volume;
};
