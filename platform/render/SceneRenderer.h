#pragma once
#include <array>
#include <memory>

#include "platform/graphics/DrawList.h"
#include "platform/render/InstancedMesh.h"
#include "platform/render/ShaderProgram.h"

// Draws a DrawList's meshes through its camera: opaque batches, then transparent ones
// blended back to front, lit by one directional light and ambient light. This is where the
// world (left-handed, height toward -z) becomes OpenGL's frame.
class SceneRenderer {
public:
    SceneRenderer();

    // Clears to the camera's background and draws; the viewport is width x height pixels.
    void Draw(const DrawList& list, int width, int height);
    int drawCalls() const { return _drawCalls; }

private:
    void DrawBatches(const std::array<std::vector<DrawList::Instance>, kMeshKindCount>& batches);

    ShaderProgram _shader;
    std::array<std::unique_ptr<InstancedMesh>, kMeshKindCount> _meshes;
    int _drawCalls = 0;
};
