#include <gtest/gtest.h>

#include <vector>

#include "platform/indicators/EdgeSpread.h"

namespace {
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

Rect Around(const Vector2& centre, const Vector2& size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

bool OnBorder(const Rect& track, const Vector2& p) {
    const bool onX = std::abs(p.x - track.xMin()) < 0.01f || std::abs(p.x - track.xMax()) < 0.01f;
    const bool onY = std::abs(p.y - track.yMin()) < 0.01f || std::abs(p.y - track.yMax()) < 0.01f;
    return (onX && p.y >= track.yMin() - 0.01f && p.y <= track.yMax() + 0.01f) ||
           (onY && p.x >= track.xMin() - 0.01f && p.x <= track.xMax() + 0.01f);
}

const Rect kTrack{30, 30, 480, 900};
const Vector2 kSize{50, 50};

TEST(EdgeSpreadTest, DistanceAlongTheBorderAndBackCounterClockwiseFromTheLowerLeft) {
    const struct {
        Vector2 point;
        float along;
    } cases[] = {{{30, 30}, 0},      {{130, 30}, 100},  {{510, 130}, 580},
                 {{410, 930}, 1480}, {{30, 830}, 1960}, {{30, 40}, 2750}};
    for (const auto& c : cases) {
        EXPECT_NEAR(EdgeSpread::DistanceAlong(kTrack, c.point), c.along, 0.01f) << c.along;
        const Vector2 back = EdgeSpread::PointAt(kTrack, c.along);
        EXPECT_NEAR(back.x, c.point.x, 0.01f) << c.along;
        EXPECT_NEAR(back.y, c.point.y, 0.01f) << c.along;
    }
    // Around and around again; a point off the border goes to its nearest side.
    EXPECT_EQ(EdgeSpread::PointAt(kTrack, 2760 + 100), EdgeSpread::PointAt(kTrack, 100));
    EXPECT_EQ(EdgeSpread::PointAt(kTrack, -100), EdgeSpread::PointAt(kTrack, 2660));
    EXPECT_NEAR(EdgeSpread::DistanceAlong(kTrack, {0, 500}), 2760 - 470, 0.01f);
}

TEST(EdgeSpreadTest, FacesWantingOnePlaceLineUpBesideItOnTheBorderAGapApart) {
    // Five faces on the right edge, three in the top-right corner.
    std::vector<EdgeSpread::Face> faces;
    for (int i = 0; i < 5; ++i)
        faces.push_back({kTrack, {510, 480}, kSize});
    for (int i = 0; i < 3; ++i)
        faces.push_back({kTrack, {510, 930}, kSize});
    const std::vector<Vector2> placed = EdgeSpread::Resolve(faces, {}, 8);
    ASSERT_EQ(placed.size(), faces.size());
    EXPECT_EQ(placed[0], faces[0].wanted); // the first keeps its place
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(OnBorder(kTrack, placed[i])) << i;
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(Overlap(Around(placed[i], kSize + Vector2{8, 8}), Around(placed[j], kSize)))
                << i << " and " << j;
    }
    // Beside it, not across the screen: the five fill about five faces' length of the edge.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_LT(std::abs(placed[i].y - 480), 3 * 58.0f) << i;
}

TEST(EdgeSpreadTest, FacesKeepOffTheRectanglesKeptClearAndStayPutWithNowhereToGo) {
    // A board over the top-left corner and a clock at the top right.
    const Rect board{0, 600, 260, 360}, clock{390, 860, 150, 100};
    std::vector<EdgeSpread::Face> faces{{kTrack, {300, 930}, kSize},
                                        {kTrack, {30, 800}, kSize},
                                        {kTrack, {100, 930}, kSize},
                                        {kTrack, {480, 930}, kSize},
                                        {kTrack, {510, 900}, kSize}};
    const std::vector<Vector2> placed = EdgeSpread::Resolve(faces, {board, clock}, 8);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(OnBorder(kTrack, placed[i])) << i;
        EXPECT_FALSE(Overlap(Around(placed[i], kSize), board)) << i;
        EXPECT_FALSE(Overlap(Around(placed[i], kSize), clock)) << i;
    }
    // The one between the two keeps its place; the one under the board goes down the edge.
    EXPECT_EQ(placed[0], faces[0].wanted);
    EXPECT_LT(placed[1].y, 600 - 25);

    // A track wholly kept clear leaves a face where it was.
    const Rect all{0, 0, 540, 960};
    EXPECT_EQ(EdgeSpread::Resolve({faces[1]}, {all}, 8)[0], faces[1].wanted);
}
} // namespace
