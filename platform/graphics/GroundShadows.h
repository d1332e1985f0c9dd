#pragma once
#include <array>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Look.h"

// The shadows the sun throws on the ground this frame, gathered from a DrawList's opaque
// and see-through instances: a flat round blob for each Blob caster, and each Projected
// caster's own instance, which the renderer flattens onto the ground along the sun.
class GroundShadows {
public:
    // Just above the painted ground (streets, kerbs, parks), blobs over projected shadows.
    static constexpr float kProjectedLift = 0.05f;
    static constexpr float kBlobLift = 0.06f;
    // Blob casters lower than this stand on the ground: their blob lies right under them.
    static constexpr float kContactHeight = 1;
    // A blob is this much wider than the object seen from above.
    static constexpr float kBlobSpread = 1.15f;

    void Collect(const DrawList& list, const Look& look);

    // Ground quads (MeshKind::Quad), centred where the sun throws each raised caster's
    // origin, or right under one standing on the ground.
    std::vector<DrawList::Instance> blobs;
    std::array<std::vector<DrawList::Instance>, kMeshKindCount> projected;

private:
    void Add(const DrawList::Instance& instance, size_t kind, const Look& look);
};
