#include "platform/graphics/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

namespace {
using Vec = std::array<float, 3>;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr int kSegments = 12; // around round shapes: low poly on purpose

Vec Add(const Vec& a, const Vec& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
Vec Scale(const Vec& a, float s) {
    return {a[0] * s, a[1] * s, a[2] * s};
}
Vec Normalized(const Vec& a) {
    const float length = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    return length > 0 ? Scale(a, 1 / length) : a;
}

// The bit of a box's face across `axis` on its `side` (-1 or 1), to leave it out.
constexpr unsigned FaceBit(int axis, float side) {
    return 1u << (2 * axis + (side > 0 ? 1 : 0));
}

class Builder {
public:
    explicit Builder(MeshData& mesh) : _mesh(mesh) {}

    uint32_t Vertex(const Vec& position, const Vec& normal) {
        _mesh.vertices.push_back({position, normal, static_cast<float>(part)});
        return static_cast<uint32_t>(_mesh.vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
    }
    // Corners in counter-clockwise order seen from the side the normal points to.
    void Quad(const Vec& a, const Vec& b, const Vec& c, const Vec& d, const Vec& normal) {
        const uint32_t i = Vertex(a, normal);
        Vertex(b, normal);
        Vertex(c, normal);
        Vertex(d, normal);
        Triangle(i, i + 1, i + 2);
        Triangle(i, i + 2, i + 3);
    }

    // An axis-aligned box from its centre and size, without the faces in leftOut.
    void Box(const Vec& centre, const Vec& size, unsigned leftOut = 0) {
        const Vec h = Scale(size, 0.5f);
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f}) {
                if (leftOut & FaceBit(axis, side))
                    continue;
                const int u = (axis + 1) % 3;
                const int v = (axis + 2) % 3;
                Vec normal{0, 0, 0};
                normal[static_cast<size_t>(axis)] = side;
                auto corner = [&](float su, float sv) {
                    Vec p = centre;
                    p[static_cast<size_t>(axis)] += side * h[static_cast<size_t>(axis)];
                    p[static_cast<size_t>(u)] += su * h[static_cast<size_t>(u)];
                    p[static_cast<size_t>(v)] += sv * h[static_cast<size_t>(v)];
                    return p;
                };
                // (u, v, axis) is right-handed, so u then v turns counter-clockwise about +axis.
                if (side > 0)
                    Quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), normal);
                else
                    Quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), normal);
            }
    }

    // A box with its eight corners shared by its faces, for flat shading: each face's two
    // triangles end on a corner of its own, which carries the face's normal. The corner at
    // (side, -side) along the face's (u, v) is one no other face picks.
    void FlatBox(const Vec& centre, const Vec& size, unsigned leftOut = 0) {
        const Vec h = Scale(size, 0.5f);
        const auto corner = [&](const std::array<float, 3>& signs) {
            return static_cast<size_t>((signs[0] > 0 ? 1 : 0) | (signs[1] > 0 ? 2 : 0) |
                                       (signs[2] > 0 ? 4 : 0));
        };
        std::array<Vec, 8> normals{};
        normals.fill({0, 1, 0}); // the corners no face ends on light nothing
        // A face's corners counter-clockwise seen from outside, as signs along (u, v) that
        // start at (side, -side); mirrored across the diagonal for the far side.
        const auto faceCorners = [&](int axis, float side) {
            constexpr float a[] = {1, 1, -1, -1}, b[] = {-1, 1, 1, -1};
            const size_t u = static_cast<size_t>((axis + 1) % 3);
            const size_t v = static_cast<size_t>((axis + 2) % 3);
            std::array<size_t, 4> out{};
            for (size_t i = 0; i < 4; ++i) {
                std::array<float, 3> signs{};
                signs[static_cast<size_t>(axis)] = side;
                signs[u] = side > 0 ? a[i] : b[i];
                signs[v] = side > 0 ? b[i] : a[i];
                out[i] = corner(signs);
            }
            return out;
        };
        std::vector<std::array<size_t, 4>> faces;
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.0f, 1.0f}) {
                if (leftOut & FaceBit(axis, side))
                    continue;
                faces.push_back(faceCorners(axis, side));
                Vec& normal = normals[faces.back()[0]];
                normal = {0, 0, 0};
                normal[static_cast<size_t>(axis)] = side;
            }
        const uint32_t first = static_cast<uint32_t>(_mesh.vertices.size());
        for (size_t i = 0; i < 8; ++i) {
            Vec p = centre;
            for (size_t axis = 0; axis < 3; ++axis)
                p[axis] += (i & (1u << axis) ? 1.0f : -1.0f) * h[axis];
            Vertex(p, normals[i]);
        }
        const auto at = [first](size_t i) { return first + static_cast<uint32_t>(i); };
        for (const auto& [a, b, c, d] : faces) {
            Triangle(at(b), at(c), at(a));
            Triangle(at(c), at(d), at(a));
        }
    }

    // A surface of revolution about z: rings of (radius, z) from the -z end to the +z end,
    // with normals given per ring as (radial, z) pairs.
    void Revolve(const std::vector<std::array<float, 4>>& rings, const Vec& centre,
                 int segments = kSegments) {
        const uint32_t first = static_cast<uint32_t>(_mesh.vertices.size());
        for (const auto& [radius, z, nRadial, nZ] : rings)
            for (int s = 0; s <= segments; ++s) {
                const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
                const float c = std::cos(a), sn = std::sin(a);
                Vertex(Add(centre, {radius * c, radius * sn, z}),
                       Normalized({nRadial * c, nRadial * sn, nZ}));
            }
        const uint32_t stride = static_cast<uint32_t>(segments) + 1;
        for (uint32_t r = 0; r + 1 < rings.size(); ++r)
            for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
                const uint32_t a = first + r * stride + s;
                const uint32_t b = a + stride;
                // Going up the rings (+z) and around counter-clockwise (about +z) faces out.
                Triangle(a, a + 1, b + 1);
                Triangle(a, b + 1, b);
            }
    }

    // A flat disc at height z facing -z (up) or +z (down).
    void Disc(float radius, float z, bool facingDown, const Vec& centre = {0, 0, 0}) {
        const Vec normal{0, 0, facingDown ? 1.0f : -1.0f};
        const uint32_t middle = Vertex(Add(centre, {0, 0, z}), normal);
        for (int s = 0; s <= kSegments; ++s) {
            const float a = kTau * static_cast<float>(s) / kSegments;
            Vertex(Add(centre, {radius * std::cos(a), radius * std::sin(a), z}), normal);
        }
        for (uint32_t s = 0; s < kSegments; ++s) {
            const uint32_t a = middle + 1 + s;
            if (facingDown)
                Triangle(middle, a, a + 1);
            else
                Triangle(middle, a + 1, a);
        }
    }

    // A sphere about z with one vertex at each pole and none repeated along a seam: every
    // vertex is shaded once and no triangle collapses. Its meridians start `first` radians
    // from +x.
    void Sphere(float radius, const Vec& centre, int stacks, int segments = kSegments, float first = 0) {
        const uint32_t low = Vertex(Add(centre, {0, 0, -radius}), {0, 0, -1});
        for (int i = 1; i < stacks; ++i) {
            const float polar =
                std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(stacks);
            for (int s = 0; s < segments; ++s) {
                const float a = first + kTau * static_cast<float>(s) / static_cast<float>(segments);
                const Vec normal{std::sin(polar) * std::cos(a), std::sin(polar) * std::sin(a),
                                 -std::cos(polar)};
                Vertex(Add(centre, Scale(normal, radius)), normal);
            }
        }
        const uint32_t high = Vertex(Add(centre, {0, 0, radius}), {0, 0, 1});
        const auto segment = static_cast<uint32_t>(segments);
        const auto at = [&](int ring, uint32_t s) {
            return low + 1 + static_cast<uint32_t>(ring - 1) * segment + s % segment;
        };
        // Going up the rings (+z) and around counter-clockwise (about +z) faces out; ring by
        // ring, as blending a see-through one composes in this order.
        for (uint32_t s = 0; s < segment; ++s)
            Triangle(low, at(1, s + 1), at(1, s));
        for (int ring = 1; ring + 1 < stacks; ++ring)
            for (uint32_t s = 0; s < segment; ++s) {
                Triangle(at(ring, s), at(ring, s + 1), at(ring + 1, s + 1));
                Triangle(at(ring, s), at(ring + 1, s + 1), at(ring + 1, s));
            }
        for (uint32_t s = 0; s < segment; ++s)
            Triangle(at(stacks - 1, s), at(stacks - 1, s + 1), high);
    }

    MeshData::Part part = MeshData::Rigid;

private:
    MeshData& _mesh;
};

// Quarter-ellipse caps make a capsule that still fits the unit cube.
void Capsule(Builder& b) {
    constexpr int kCapSteps = 3;
    constexpr float kCapHeight = 0.25f;
    std::vector<std::array<float, 4>> rings;
    for (int i = 0; i <= kCapSteps; ++i) {
        const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / kCapSteps;
        rings.push_back({0.5f * std::sin(a), -0.5f + kCapHeight * (1 - std::cos(a)), std::sin(a) / 0.5f,
                         -std::cos(a) / kCapHeight});
    }
    for (int i = kCapSteps; i >= 0; --i) {
        const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / kCapSteps;
        rings.push_back({0.5f * std::sin(a), 0.5f - kCapHeight * (1 - std::cos(a)), std::sin(a) / 0.5f,
                         std::cos(a) / kCapHeight});
    }
    b.Revolve(rings, {0, 0, 0});
}

void Cylinder(Builder& b) {
    b.Revolve({{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, {0, 0, 0});
    b.Disc(0.5f, -0.5f, false);
    b.Disc(0.5f, 0.5f, true);
}

void Cone(Builder& b) {
    // Slant normal of a cone of radius 0.5 and height 1: (1, -0.5) normalised.
    b.Revolve({{0.0f, -0.5f, 1, -0.5f}, {0.5f, 0.5f, 1, -0.5f}}, {0, 0, 0});
    b.Disc(0.5f, 0.5f, true);
}

// The torso's underside faces the ground, never a camera above it. Far away, the limbs'
// inner sides (a hair's breadth from the torso or the other leg) and a coarser head go
// too: a crowd's triangles are mostly heads.
void UnitBody(Builder& b, bool far) {
    using P = MeshData::Part;
    const float hip = PrimitiveMesh::kHipHeight;
    const unsigned left = far ? FaceBit(0, 1) : 0;
    const unsigned right = far ? FaceBit(0, -1) : 0;
    b.part = P::LeftLeg;
    b.FlatBox({-0.12f, hip / 2, 0}, {0.19f, hip, 0.22f}, left);
    b.part = P::RightLeg;
    b.FlatBox({0.12f, hip / 2, 0}, {0.19f, hip, 0.22f}, right);
    b.part = P::Rigid;
    b.FlatBox({0, hip + 0.28f, 0}, {0.5f, 0.56f, 0.3f}, FaceBit(1, -1));
    b.part = P::LeftArm;
    b.FlatBox({-0.33f, hip + 0.27f, 0}, {0.14f, 0.54f, 0.16f}, left);
    b.part = P::RightArm;
    b.FlatBox({0.33f, hip + 0.27f, 0}, {0.14f, 0.54f, 0.16f}, right);
    b.part = P::Round;
    // A head a few pixels wide on screen: eight sides are round enough; six from afar, one
    // of them at the crown so the head stays as high.
    if (far)
        b.Sphere(0.21f, {0, hip + 0.56f + 0.19f, 0}, 4, 6, std::numbers::pi_v<float> / 2);
    else
        b.Sphere(0.21f, {0, hip + 0.56f + 0.19f, 0}, 4, 8);
}
// A few pixels high nobody sees the limbs swing: the legs and torso are one block, the head
// a coarse ball as high as the others'.
void DistantUnitBody(Builder& b) {
    const float hip = PrimitiveMesh::kHipHeight;
    b.part = MeshData::Rigid;
    b.FlatBox({0, (hip + 0.56f) / 2, 0}, {0.5f, hip + 0.56f, 0.3f}, FaceBit(1, -1));
    b.part = MeshData::Round;
    b.Sphere(0.21f, {0, hip + 0.56f + 0.19f, 0}, 4, 4, std::numbers::pi_v<float> / 2);
}
} // namespace

MeshData PrimitiveMesh::Build(MeshKind kind) {
    MeshData mesh;
    Builder b(mesh);
    switch (kind) {
    case MeshKind::Box:
        b.Box({0, 0, 0}, {1, 1, 1});
        break;
    case MeshKind::Sphere:
        b.Sphere(0.5f, {0, 0, 0}, 8);
        break;
    case MeshKind::Cylinder:
        Cylinder(b);
        break;
    case MeshKind::Capsule:
        Capsule(b);
        break;
    case MeshKind::Cone:
        Cone(b);
        break;
    case MeshKind::Quad:
        b.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0, -1});
        break;
    case MeshKind::UnitBody:
        UnitBody(b, false);
        break;
    case MeshKind::FarUnitBody:
        UnitBody(b, true);
        break;
    case MeshKind::DistantUnitBody:
        DistantUnitBody(b);
        break;
    case MeshKind::Count:
        break;
    }
    return mesh;
}
