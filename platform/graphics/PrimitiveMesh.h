#pragma once
#include "platform/graphics/MeshData.h"
#include "platform/graphics/MeshKind.h"

// Builds the low-poly meshes of MeshKind (their sizes and axes are given there).
class PrimitiveMesh {
public:
    static MeshData Build(MeshKind kind);

    // Where the animated limbs of the unit body turn, on its +y axis.
    static constexpr float kHipHeight = 0.7f;
    static constexpr float kShoulderHeight = 1.22f;
};
