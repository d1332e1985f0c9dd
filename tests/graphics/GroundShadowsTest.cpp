/*
 * Feeds hand-built draw lists and a sun direction to GroundShadows::Collect and inspects what it
 * leaves behind: a list of flat blobs and, for each mesh kind, a list of projected casters. The
 * fixture keeps one collector for a whole test, so repeated calls also show that results do not
 * pile up. Up is -z here, so a caster at height 2 is placed at z = -2.
 */
#include <gtest/gtest.h>

#include "platform/graphics/GroundShadows.h"

namespace {
// The translation sits in elements 12 to 14 of the matrix, which is where the tests read positions
// back.
DrawList::Instance At(float x, float y, float z, float scale, ShadowShape shadow) {
    return {{scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, scale, 0, x, y, z, 1},
            Color{1, 1, 1, 1},
            0,
            Shading::Lit,
            shadow};
}

class GroundShadowsTest : public ::testing::Test {
protected:
    GroundShadowsTest() {
        // The sun halfway up the sky toward +x: a ray falls one unit across per unit down.
        look.towardSun = {0.70710678f, 0, -0.70710678f};
    }

    Look look;
    DrawList list;
    GroundShadows shadows;
};

TEST_F(GroundShadowsTest, BlobsLieOnTheGroundWhereTheSunThrowsTheirCaster) {
    struct Case {
        float height, scale, expectedX;
    };
    // On the ground, or hopping just above it, the blob is right under the caster; raised,
    // it falls away from the sun.
    const Case cases[] = {{0, 1, 3}, {0.6f, 1, 3}, {2, 1, 1}, {2.5f, 2, 0.5f}, {-1, 1, 3}};
    for (const Case& c : cases) {
        // Assigning replaces the previous case's caster, so finding one blob after Collect also
        // proves the last one was dropped.
        list.opaque[static_cast<size_t>(MeshKind::UnitBody)] = {
            At(3, -4, -c.height, c.scale, ShadowShape::Blob)};
        shadows.Collect(list, look);
        ASSERT_EQ(shadows.blobs.size(), 1u) << c.height;
        const auto& m = shadows.blobs[0].model;
        // Traced for height 2: the blob slides 2 units away from the sun, from x = 3 to x = 1.
        EXPECT_NEAR(m[12], c.expectedX, 1e-4f) << c.height;
        EXPECT_NEAR(m[13], -4, 1e-4f) << c.height;
        EXPECT_FLOAT_EQ(m[14], -GroundShadows::kBlobLift);
        EXPECT_NEAR(m[0], GroundShadows::kBlobSpread * c.scale, 1e-4f);
        EXPECT_NEAR(m[5], GroundShadows::kBlobSpread * c.scale, 1e-4f);
    }
}

TEST_F(GroundShadowsTest, ProjectedCastersKeepTheirMeshAndSeeThroughOnesCastToo) {
    list.opaque[static_cast<size_t>(MeshKind::Box)] = {At(0, 0, -5, 10, ShadowShape::Projected),
                                                       At(9, 9, -5, 10, ShadowShape::None)};
    list.transparent[static_cast<size_t>(MeshKind::Box)] = {At(20, 0, -5, 10, ShadowShape::Projected)};
    list.transparent[static_cast<size_t>(MeshKind::Sphere)] = {At(1, 1, -1, 1, ShadowShape::Blob)};
    shadows.Collect(list, look);
    const auto& boxes = shadows.projected[static_cast<size_t>(MeshKind::Box)];
    ASSERT_EQ(boxes.size(), 2u);
    // A projected caster keeps its own x even at height 5, and the opaque box comes before the
    // transparent one.
    EXPECT_FLOAT_EQ(boxes[0].model[12], 0);
    EXPECT_FLOAT_EQ(boxes[1].model[12], 20);
    EXPECT_EQ(shadows.blobs.size(), 1u);

    // A new frame starts afresh.
    list = DrawList{};
    shadows.Collect(list, look);
    EXPECT_TRUE(shadows.projected[static_cast<size_t>(MeshKind::Box)].empty());
    EXPECT_TRUE(shadows.blobs.empty());
}

TEST_F(GroundShadowsTest, ALowSunThrowsBlobsFarButNotToInfinity) {
    look.towardSun = {1, 0, 0}; // on the horizon
    list.opaque[static_cast<size_t>(MeshKind::Sphere)] = {At(0, 0, -1, 1, ShadowShape::Blob)};
    // With no vertical part in the sun's direction, the slide per unit of height would be 1 / 0,
    // so it has to be bounded.
    shadows.Collect(list, look);
    ASSERT_EQ(shadows.blobs.size(), 1u);
    EXPECT_TRUE(std::isfinite(shadows.blobs[0].model[12]));
}
} // namespace
