#pragma once

// The meshes the renderer knows. The primitives fit the unit cube centred on the origin:
// a box of side 1; a sphere of diameter 1; a cylinder, capsule and cone of diameter 1 and
// height 1 along z (the cone's tip toward -z, which is up on the map); a quad of side 1 in
// the x-y plane, facing up (-z). UnitBody is the built-in body of a unit: a figure standing
// on the origin with +y up and facing +z, as a model stands once its node is turned by
// Euler(-90, 0, 0) onto the map; its arms and legs swing with the animator above it.
// FarUnitBody is the same figure with fewer faces, drawn in its place where it is small on
// screen; DistantUnitBody, where it is a few pixels high, is a block for the legs and torso
// and a coarse head, the cheapest of the three.
enum class MeshKind {
    Box,
    Sphere,
    Cylinder,
    Capsule,
    Cone,
    Quad,
    UnitBody,
    FarUnitBody,
    DistantUnitBody,
    Count
};

constexpr int kMeshKindCount = static_cast<int>(MeshKind::Count);
