#pragma once
#include <array>
#include <cstdint>
#include <vector>

// Triangles of a mesh, ready to upload: each triangle's corners wind so that the standard
// cross product (b - a) x (c - a) points out of the surface.
struct MeshData {
    // What moves a vertex when the body is animated. A unit body's boxes share their
    // corners and are lit whole by each triangle's last corner; its head (Round, rigid) is
    // lit smoothly.
    enum Part : uint8_t { Rigid, LeftLeg, RightLeg, LeftArm, RightArm, Round };

    struct Vertex {
        std::array<float, 3> position;
        std::array<float, 3> normal;
        float part = Rigid;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
