#pragma once
#include <string>

#include "platform/graphics/Shading.h"

// The GLSL of the scene, one variant per pass and shading: a software rasteriser runs
// every branch of a shader, so each program holds only the paint it needs. Attribute
// locations match InstancedMesh's.
class SceneShaders {
public:
    // Bodies: plain lit unit bodies, coloured whole at their vertices.
    enum class Pass { Surfaces, ProjectedShadows, BlobShadows, Bodies };

    // The shading counts for the surfaces pass only.
    static std::string Vertex(Pass pass, Shading shading);
    static std::string Fragment(Pass pass, Shading shading);
};
