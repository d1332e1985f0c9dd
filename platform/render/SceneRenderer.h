#pragma once
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/GroundShadows.h"
#include "platform/graphics/Look.h"
#include "platform/render/InstancedMesh.h"
#include "platform/render/PostAntialiasing.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/ShaderProgram.h"

// Draws a DrawList's meshes through its camera in its look: opaque batches, the shadows
// they throw on the ground, then transparent batches blended back to front; lit by the sun
// and a sky and ground ambient, faded into haze with distance. Each batch is drawn in one
// instanced call per shading it holds, shadows included. This is where the world
// (left-handed, height toward -z) becomes OpenGL's frame.
class SceneRenderer {
public:
    SceneRenderer();

    // Clears to the camera's background and draws; the viewport is width x height pixels.
    // Without a multisampled framebuffer the frame is smoothed after drawing.
    void Draw(const DrawList& list, int width, int height);
    int drawCalls() const { return _drawCalls; }

    bool smoothEdges = true; // multisampled, or smoothed after drawing
    bool shadows = true;     // the ground shadows

private:
    using Batches = std::array<std::vector<DrawList::Instance>, kMeshKindCount>;

    void DrawScene(const DrawList& list, int width, int height);
    void SetUniforms(const ShaderProgram& program, const glm::mat4& viewProjection, const glm::vec3& eye,
                     const Look& look) const;
    void DrawShadows(const DrawList& list, const Look& look);
    void DrawSurfaces(const Batches& batches);
    void DrawWith(const ShaderProgram& program, const Batches& batches);
    void DrawBatch(size_t kind, const std::vector<DrawList::Instance>& instances);
    // Unit bodies share their boxes' corners, which only the bodies' program lights right;
    // everything else goes by its shading.
    const ShaderProgram& ProgramFor(size_t kind, Shading shading) const;

    std::array<std::unique_ptr<ShaderProgram>, kShadingCount> _surfaces;
    ShaderProgram _projectedShadows;
    ShaderProgram _blobShadows;
    ShaderProgram _bodies;
    std::array<std::unique_ptr<InstancedMesh>, kMeshKindCount> _meshes;
    GroundShadows _shadows;
    std::unique_ptr<PostAntialiasing> _smoothing;
    std::vector<DrawList::Instance> _sameShading; // one shading's share of a batch, reused
    int _drawCalls = 0;
};
