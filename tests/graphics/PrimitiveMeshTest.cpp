#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/PrimitiveMesh.h"

namespace {
using Vec = std::array<float, 3>;

Vec Sub(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
float Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

const MeshKind kPrimitives[] = {MeshKind::Box,     MeshKind::Sphere, MeshKind::Cylinder,
                                MeshKind::Capsule, MeshKind::Cone,   MeshKind::Quad};

std::string Name(MeshKind kind) {
    return std::to_string(static_cast<int>(kind));
}

// The renderer relies on every triangle winding counter-clockwise around its normal (the
// last corner's: a unit body's boxes are lit whole by it).
TEST(PrimitiveMeshTest, TrianglesWindAroundTheirNormals) {
    for (int kind = 0; kind < kMeshKindCount; ++kind) {
        const MeshData mesh = PrimitiveMesh::Build(static_cast<MeshKind>(kind));
        ASSERT_FALSE(mesh.indices.empty()) << kind;
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices.at(mesh.indices[i]);
            const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
            const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
            const Vec face = Cross(Sub(b.position, a.position), Sub(c.position, a.position));
            if (std::sqrt(Dot(face, face)) < 1e-6f)
                continue; // the collapsed triangles at a pole
            EXPECT_GT(Dot(face, c.normal), 0) << "mesh " << kind << " triangle " << i / 3;
        }
    }
}

// Convex primitives centred on the origin: every normal points away from the centre.
TEST(PrimitiveMeshTest, PrimitivesFitTheUnitCubeAndFaceOutward) {
    for (const MeshKind kind : kPrimitives) {
        const MeshData mesh = PrimitiveMesh::Build(kind);
        Vec low{1, 1, 1}, high{-1, -1, -1};
        for (const auto& v : mesh.vertices) {
            for (size_t axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], v.position[axis]);
                high[axis] = std::max(high[axis], v.position[axis]);
            }
            EXPECT_NEAR(std::sqrt(Dot(v.normal, v.normal)), 1, 1e-4f) << Name(kind);
            if (kind != MeshKind::Quad) {
                EXPECT_GE(Dot(v.position, v.normal), -1e-5f) << Name(kind);
            }
        }
        for (size_t axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(low[axis], -0.5f, 1e-4f) << Name(kind);
            EXPECT_NEAR(high[axis], 0.5f, 1e-4f) << Name(kind);
        }
        EXPECT_NEAR(low[2], kind == MeshKind::Quad ? 0 : -0.5f, 1e-4f) << Name(kind);
        EXPECT_NEAR(high[2], kind == MeshKind::Quad ? 0 : 0.5f, 1e-4f) << Name(kind);
    }
}

TEST(PrimitiveMeshTest, QuadAndConeTipFaceUp) {
    for (const auto& v : PrimitiveMesh::Build(MeshKind::Quad).vertices)
        EXPECT_EQ(v.normal, (Vec{0, 0, -1}));
    float tip = 1;
    for (const auto& v : PrimitiveMesh::Build(MeshKind::Cone).vertices)
        if (std::abs(v.position[0]) + std::abs(v.position[1]) < 1e-6f && v.normal[2] < 0)
            tip = std::min(tip, v.position[2]);
    EXPECT_FLOAT_EQ(tip, -0.5f);
}

// The body stands on its origin along +y, with legs below the hip and arms beside the body.
TEST(PrimitiveMeshTest, UnitBodyStandsOnItsOriginWithSwingingLimbs) {
    for (const MeshKind kind : {MeshKind::UnitBody, MeshKind::FarUnitBody, MeshKind::DistantUnitBody}) {
        const MeshData mesh = PrimitiveMesh::Build(kind);
        float low = 1, high = 0;
        for (const auto& v : mesh.vertices) {
            low = std::min(low, v.position[1]);
            high = std::max(high, v.position[1]);
            const auto part = static_cast<MeshData::Part>(v.part);
            if (part == MeshData::LeftLeg || part == MeshData::RightLeg) {
                EXPECT_LE(v.position[1], PrimitiveMesh::kHipHeight + 1e-5f) << Name(kind);
            }
            if (part == MeshData::LeftLeg || part == MeshData::LeftArm) {
                EXPECT_LT(v.position[0], 0) << Name(kind);
            }
            if (part == MeshData::RightLeg || part == MeshData::RightArm) {
                EXPECT_GT(v.position[0], 0) << Name(kind);
            }
        }
        EXPECT_FLOAT_EQ(low, 0) << Name(kind);
        EXPECT_GT(high, 1.5f) << Name(kind);
        EXPECT_LT(high, 2.0f) << Name(kind);
    }
}

// A body's boxes share their corners, and each face is lit whole by the corner its
// triangles end on: that corner carries the face's own normal.
TEST(PrimitiveMeshTest, UnitBodyBoxesShareCornersAndEndOnTheirFacesNormal) {
    for (const MeshKind kind : {MeshKind::UnitBody, MeshKind::FarUnitBody, MeshKind::DistantUnitBody}) {
        const MeshData mesh = PrimitiveMesh::Build(kind);
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices.at(mesh.indices[i]);
            const auto& b = mesh.vertices.at(mesh.indices[i + 1]);
            const auto& c = mesh.vertices.at(mesh.indices[i + 2]);
            if (static_cast<MeshData::Part>(c.part) == MeshData::Round)
                continue;
            Vec face = Cross(Sub(b.position, a.position), Sub(c.position, a.position));
            const float length = std::sqrt(Dot(face, face));
            ASSERT_GT(length, 0) << Name(kind) << " triangle " << i / 3;
            for (float& f : face)
                f /= length;
            EXPECT_NEAR(Dot(face, c.normal), 1, 1e-5f) << Name(kind) << " triangle " << i / 3;
        }
        for (size_t i = 0; i < mesh.vertices.size(); ++i)
            for (size_t j = i + 1; j < mesh.vertices.size(); ++j) {
                const auto& a = mesh.vertices[i];
                const auto& b = mesh.vertices[j];
                if (static_cast<MeshData::Part>(a.part) == MeshData::Round || a.part != b.part)
                    continue;
                const Vec d = Sub(a.position, b.position);
                EXPECT_GT(Dot(d, d), 1e-8f) << Name(kind) << " vertices " << i << " and " << j;
            }
    }
}

// Drawn in the near body's place, the far one keeps each part's extent (a limb that grew
// or shrank would jump when a unit walks off) with fewer vertices and triangles.
TEST(PrimitiveMeshTest, FarUnitBodyKeepsEachPartsExtentWithLess) {
    using Extents = std::array<std::array<float, 6>, MeshData::Round + 1>; // per part: low x y z, high x y z
    const auto extents = [](const MeshData& mesh) {
        Extents out;
        for (auto& e : out)
            e = {1e9f, 1e9f, 1e9f, -1e9f, -1e9f, -1e9f};
        for (const auto& v : mesh.vertices)
            for (size_t axis = 0; axis < 3; ++axis) {
                auto& e = out[static_cast<size_t>(v.part)];
                e[axis] = std::min(e[axis], v.position[axis]);
                e[axis + 3] = std::max(e[axis + 3], v.position[axis]);
            }
        return out;
    };
    const MeshData near = PrimitiveMesh::Build(MeshKind::UnitBody);
    const MeshData far = PrimitiveMesh::Build(MeshKind::FarUnitBody);
    const Extents nearExtents = extents(near), farExtents = extents(far);
    for (size_t part = 0; part < nearExtents.size(); ++part)
        for (size_t i = 0; i < 6; ++i) {
            // The coarser head keeps its height; its sides may come in a little.
            if (part == MeshData::Round && i % 3 != 1)
                continue;
            EXPECT_NEAR(farExtents[part][i], nearExtents[part][i], 1e-5f)
                << "part " << part << " bound " << i;
        }
    EXPECT_LT(far.vertices.size(), near.vertices.size());
    EXPECT_LT(far.indices.size(), near.indices.size());
    const MeshData distant = PrimitiveMesh::Build(MeshKind::DistantUnitBody);
    EXPECT_LT(distant.indices.size(), far.indices.size());
    EXPECT_NEAR(extents(distant)[MeshData::Round][4], nearExtents[MeshData::Round][4], 1e-5f) << "as high";
}
} // namespace
