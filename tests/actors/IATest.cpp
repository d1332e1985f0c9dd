/*
 * Checks how a bot picks its heading and how long it keeps it: wandering, fleeing, hunting,
 * collecting, reacting to what stands straight ahead, and running through simulated frames. Tests
 * place units through IAScene, set the tuning and stored results a case needs, then either call a
 * decision method directly or enable the IA and step frames. They read the outcome back from
 * CurrentDirection, DirectionTimeSwitch and DirectionTime. Random choices are drawn many times and
 * judged by their range or frequency.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/actors/IA.h"
#include "game/content/PrefsKeys.h"
#include "game/content/Tuning.h"
#include "game/crowd/GameLayer.h"
#include "game/crowd/GameTag.h"
#include "platform/physics/BoxCollider.h"
#include "tests/crowd/CrowdScene.h"

namespace {
constexpr float kTolerance = 1e-3f;

// Drops z, so that a difference in depth cannot tilt the expected heading.
Vector3 PlanarDirection(const Vector3& from, const Vector3& to) {
    return Vector3{to.x - from.x, to.y - from.y, 0}.normalized();
}

bool SameDirection(const Vector3& a, const Vector3& b) {
    // Nothing is normalized here, so the check also serves for positions and for the zero vector
    // of a bot that has no heading yet.
    return (a - b).magnitude() < kTolerance;
}
} // namespace

// Bots placed by hand around the origin; team 1 (the player's) waits far off the map.
class IAScene : public CrowdScene {
protected:
    void SetUp() override {
        CrowdScene::SetUp();
        // Made before a test adds its own leaders, so that the first bot becomes team 2 and later
        // ones follow; the look-ahead test counts on that order.
        Leader(-500, -500);
    }

    // The leader must carry an IA component, as the result is dereferenced at once.
    static IA& Bot(MinionLeader& leader) { return *leader.GetComponent<IA>(); }
    static Vector3 At(const Component& unit) { return unit.transform().position(); }

    // The first unit whose direction from `from` (or toward it, when `away`) is `direction`.
    static const MinionBase* Source(const Vector3& direction, const Vector3& from,
                                    const std::vector<MinionBase*>& units, bool away) {
        // Units on one line from `from` cannot be told apart by direction, and the first listed
        // wins. Tests that go on to check its distance therefore need their candidates in
        // different directions.
        for (const MinionBase* unit : units) {
            const Vector3 expected =
                away ? PlanarDirection(At(*unit), from) : PlanarDirection(from, At(*unit));
            if (SameDirection(direction, expected))
                return unit;
        }
        return nullptr;
    }

    // Takes the centre and the full size: a wall at y 7 that is 2 thick has its inner face at y 6.
    static void Wall(float x, float y, float width, float height) {
        GameObject* wall = GameObject::Create("Building");
        wall->SetTag(GameTag::Obstacle);
        wall->SetLayer(GameLayer::Obstacle);
        wall->transform().SetPosition({x, y, 0});
        wall->AddComponent<BoxCollider>()->SetSize({width, height, 4});
    }
};

// ---- decisions ----

struct WanderCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only letters
    // and digits.
    const char* name;
    float neutralDistance; // no neutral when negative
    bool crowdsNear;
    // The expected outcome: true when the bot should draw a random direction instead of heading
    // for or away from a unit.
    bool wanders;
};

class IAWanderTest : public IAScene, public ::testing::WithParamInterface<WanderCase> {};

TEST_P(IAWanderTest, WandersTwoToSixSecondsOnlyWithNoNeutralWithin105) {
    const WanderCase& c = GetParam();
    MinionLeader& bot = Leader(0, 0);
    Crowd(bot, 3);
    // Other crowds alone must not end the wandering, whether they are larger or smaller than the
    // bot's.
    if (c.crowdsNear) {
        Crowd(Leader(20, 10), 6);  // larger
        Crowd(Leader(-25, 10), 1); // smaller
    }
    if (c.neutralDistance >= 0)
        Neutral(c.neutralDistance, 0);
    IA& ia = Bot(bot);

    // Both start outside the expected range of 2 to 6, on the far side, so the first draw replaces
    // them.
    float shortest = 10;
    float longest = 0;
    bool westward = false;
    bool eastward = false;
    for (int i = 0; i < 200; ++i) {
        ia.SetCurrentDirection(false);
        const Vector3 direction = ia.CurrentDirection();
        ASSERT_EQ(ia.DirectionTime(), 0.0f);
        ASSERT_EQ(direction.z, 0);
        // The time for a chosen unit is its distance plus one, hence never under 1.
        if (!c.wanders) {
            // A neutral is in sight: every pick heads for it or flees from an own member.
            ASSERT_GE(ia.DirectionTimeSwitch(), 1);
            continue;
        }
        ASSERT_GE(direction.x, -1);
        ASSERT_LE(direction.x, 1);
        ASSERT_GE(direction.y, -1);
        ASSERT_LE(direction.y, 1);
        shortest = std::min(shortest, ia.DirectionTimeSwitch());
        longest = std::max(longest, ia.DirectionTimeSwitch());
        // These stay set once any draw has gone clearly to that side.
        westward |= direction.x < -0.5f;
        eastward |= direction.x > 0.5f;
    }
    if (c.wanders) {
        EXPECT_GE(shortest, 2);
        EXPECT_LE(longest, 6);
        // The draws must also come near both ends of the range. If they are spread evenly, each
        // has a chance of 1 in 8 to fall below 2.5, so 200 misses in a row are practically
        // impossible.
        EXPECT_LT(shortest, 2.5f);
        EXPECT_GT(longest, 5.5f);
        EXPECT_TRUE(westward && eastward) << "the wander direction is drawn, not fixed";
    }
}

// The neutrals at 110 and 104 stand on either side of the limit of 105.
INSTANTIATE_TEST_SUITE_P(Sight, IAWanderTest,
                         ::testing::Values(WanderCase{"EmptyMap", -1, false, true},
                                           WanderCase{"OnlyCrowdsNear", -1, true, true},
                                           WanderCase{"NeutralJustOutOfSight", 110, true, true},
                                           WanderCase{"NeutralJustInSight", 104, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IAScene, FleesFromItsOwnMembersWithTheDefensiveProbability) {
    MinionLeader& bot = Leader(0, 0);
    const std::vector<MinionBase*> members = Crowd(bot, 3);
    const MinionBase& neutral = Neutral(30, 0);
    // No other crowd is near, so a decision that is not a flight has only the neutral to head for,
    // whatever the aggressive share is.
    Tuning::Get().DeffensiveCoeff = 0.65f;
    IA& ia = Bot(bot);
    const Vector3 p = At(bot);

    constexpr int kDecisions = 2000;
    int flights = 0;
    for (int i = 0; i < kDecisions; ++i) {
        ia.SetCurrentDirection(false);
        const Vector3 direction = ia.CurrentDirection();
        if (const MinionBase* member = Source(direction, p, members, true)) {
            ++flights;
            // Fleeing lasts as long as the distance to the member it flees from, plus one.
            ASSERT_NEAR(ia.DirectionTimeSwitch(), Vector3::Distance(p, At(*member)) + 1, kTolerance);
        } else {
            ASSERT_TRUE(SameDirection(direction, PlanarDirection(p, At(neutral))));
        }
    }
    // Over 2000 draws the standard deviation is about 0.011, so the margin of 0.04 is nearly four
    // of them.
    EXPECT_NEAR(static_cast<float>(flights) / kDecisions, 0.65f, 0.04f);
}

TEST_F(IAScene, NearerUnitsWeighMoreBeingSeenAtMoreRadii) {
    MinionLeader& bot = Leader(0, 0);
    Crowd(bot, 3);
    // Lone leaders (prey) first seen at radius 15 and 30; the neutral stops the search at 35.
    const MinionLeader& nearPrey = Leader(0, 14);
    Leader(29, 0);
    Neutral(-35, 0);
    // No flights and a hunt at each decision, so the count below measures nothing but the pick
    // among the prey.
    Tuning::Get().DeffensiveCoeff = 0;
    Tuning::Get().AggressiveCoeff = 1;
    IA& ia = Bot(bot);
    const Vector3 p = At(bot);

    constexpr int kDecisions = 2000;
    int nearPicks = 0;
    for (int i = 0; i < kDecisions; ++i) {
        ia.SetCurrentDirection(false);
        // The other prey lies due east, so the direction alone tells which of the two was picked.
        nearPicks += SameDirection(ia.CurrentDirection(), PlanarDirection(p, At(nearPrey))) ? 1 : 0;
    }
    // Listed at the radii 15..35 (5 times) against 30 and 35 (twice).
    EXPECT_NEAR(static_cast<float>(nearPicks) / kDecisions, 5.0f / 7, 0.04f);
}

struct ChoiceCase {
    const char* name;
    // The cases use only 0 and 1 for both shares, which makes the draws certain; what still varies
    // is which unit of the chosen list is taken.
    float defensive;
    float aggressive;
    // Passed to SetCurrentDirection. When true, fleeing is ruled out even at a defensive share of
    // 1, as the cases expect.
    bool onObstacleCollision;
    enum { Flee, Hunt, Collect } choice;
};

class IAChoiceTest : public IAScene, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(IAChoiceTest, PicksFromTheListTheDrawsChooseAndHeadsForItsDistancePlusOne) {
    const ChoiceCase& c = GetParam();
    // Own crowd of 3 (flee list), a lone leader to the west (prey), a neutral to the east.
    MinionLeader& bot = Leader(0, 0);
    const std::vector<MinionBase*> members = Crowd(bot, 3);
    // At about 20.6 units the prey is nearer than the neutral at 35, so it is seen before the
    // neutral ends the search. Hunting it must therefore last about 21.6.
    MinionLeader& prey = Leader(-20, 5);
    MinionBase& neutral = Neutral(35, 0);
    Tuning::Get().DeffensiveCoeff = c.defensive;
    Tuning::Get().AggressiveCoeff = c.aggressive;
    IA& ia = Bot(bot);
    const Vector3 p = At(bot);

    for (int i = 0; i < 20; ++i) {
        ia.SetCurrentDirection(c.onObstacleCollision);
        const Vector3 direction = ia.CurrentDirection();
        const MinionBase* target = nullptr;
        switch (c.choice) {
        case ChoiceCase::Flee:
            target = Source(direction, p, members, true);
            break;
        case ChoiceCase::Hunt:
            target = Source(direction, p, {prey.Owner()}, false);
            break;
        case ChoiceCase::Collect:
            target = Source(direction, p, {&neutral}, false);
            break;
        }
        // Stops the test here, because the lines below dereference the target.
        ASSERT_NE(target, nullptr) << "heading (" << direction.x << ", " << direction.y << ")";
        EXPECT_NEAR(ia.DirectionTimeSwitch(), Vector3::Distance(p, At(*target)) + 1, kTolerance);
        EXPECT_EQ(ia.DirectionTime(), 0.0f);
    }
}

// The first three cases step down from fleeing to hunting to collecting as the shares drop to 0.
// The last two keep the defensive share at 1 and show that a collision skips straight to the
// hunting draw.
INSTANTIATE_TEST_SUITE_P(Draws, IAChoiceTest,
                         ::testing::Values(ChoiceCase{"FleeFirst", 1, 1, false, ChoiceCase::Flee},
                                           ChoiceCase{"HuntWhenNotFleeing", 0, 1, false, ChoiceCase::Hunt},
                                           ChoiceCase{"CollectOtherwise", 0, 0, false, ChoiceCase::Collect},
                                           ChoiceCase{"NoFleeingOffABuilding", 1, 1, true, ChoiceCase::Hunt},
                                           ChoiceCase{"NoFleeingOffABuildingNorHunting", 1, 0, true,
                                                      ChoiceCase::Collect}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- look-ahead ----

enum class Ahead { Larger, Smaller, Neutral, Own };

struct LookAheadCase {
    const char* name;
    std::vector<Ahead> units; // 5 units apart straight ahead, nearest first
    // The zero vector stands for a heading that was never set.
    Vector3 heading;          // what the bot heads for afterwards
    // A reaction sets the switch time to 3; without one it keeps its initial 0.
    bool reacts;
};

class IALookAheadTest : public IAScene, public ::testing::WithParamInterface<LookAheadCase> {};

TEST_P(IALookAheadTest, EveryHitReactsInTurnSoTheFarthestDecides) {
    const LookAheadCase& c = GetParam();
    // The bot faces +y with one member behind; team 3 is larger, team 4 (a lone leader) smaller.
    MinionLeader& bot = Leader(0, 0);
    MinionBase& own = *Crowd(bot, 1).front();
    // A member of this crowd is moved into the bot's path while its leader stays at (60, 60), so
    // the reaction has to come from the crowd's size.
    std::vector<MinionBase*> larger = Crowd(Leader(60, 60), 2);
    MinionLeader& smaller = Leader(-60, 60);
    // The first unit of a case stands at y 5 and the second at y 10, which makes the last one
    // listed the farthest.
    float y = 5;
    for (const Ahead kind : c.units) {
        switch (kind) {
        case Ahead::Larger:
            Place(*larger.front(), 0, y);
            break;
        case Ahead::Smaller:
            Place(*smaller.Owner(), 0, y);
            break;
        case Ahead::Neutral:
            Neutral(0, y);
            break;
        case Ahead::Own:
            Place(own, 0, y);
            break;
        }
        y += 5;
    }
    // The IA is not enabled and no frame runs, so no earlier decision can hide a missing reaction.
    IA& ia = Bot(bot);

    ia.CheckAhead();

    EXPECT_TRUE(SameDirection(ia.CurrentDirection(), c.heading))
        << "heading (" << ia.CurrentDirection().x << ", " << ia.CurrentDirection().y << ")";
    EXPECT_EQ(ia.DirectionTimeSwitch(), c.reacts ? 3 : 0);
}

// The first two cases hold the same pair in opposite order and expect opposite headings, which
// shows that the farther hit has the last word.
INSTANTIATE_TEST_SUITE_P(
    Hits, IALookAheadTest,
    ::testing::Values(
        LookAheadCase{"LargerThenNeutralChasesTheNeutral", {Ahead::Larger, Ahead::Neutral}, {0, 1, 0}, true},
        LookAheadCase{"NeutralThenLargerTurnsBack", {Ahead::Neutral, Ahead::Larger}, {0, -1, 0}, true},
        LookAheadCase{"SmallerIsChased", {Ahead::Smaller}, {0, 1, 0}, true},
        LookAheadCase{"OwnMemberIsIgnored", {Ahead::Own}, {0, 0, 0}, false},
        LookAheadCase{"NothingAhead", {}, {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IAScene, WithoutProgressiveBotsTheLookAheadIsARay) {
    MinionLeader& bot = Leader(0, 0);
    Neutral(3, 10); // beside the line of sight
    IA& ia = Bot(bot);
    ia.SetEnabled(true);
    Frames(1); // starts the controller, whose first decision heads for the neutral
    ia.CheckAhead();
    // With a box this narrow, a neutral 3 units to the side is out of reach.
    EXPECT_EQ(ia.BoxSize(), 0.1f);
    // The distance is the root of 109, about 10.44, so the time stays near 11.44; a reaction to
    // the neutral would have made it 3.
    EXPECT_NEAR(ia.DirectionTimeSwitch(), Vector3::Distance(At(bot), {3, 10, -0.5f}) + 1, kTolerance)
        << "the decision stands: the ray missed the neutral";
}

// ---- progressive sight box ----

struct SightCase {
    const char* name;
    std::vector<int> history; // newest first
    int gameCount;
    // The number of matches at which the results count in full; 0 means they do so from the start.
    int fullWeightGames;
    // The expected half-width, which follows 0.1 + 14.9 * x * w. S adds the results as signs
    // weighted 5 for the newest down to 1 for the oldest, and x = (S + 15) / 30. w is the curve's
    // value at gameCount / fullWeightGames, at most 1. Five wins after 10 of 20 games give x = 1
    // and w = 0.5, hence 7.55.
    float boxSize;
};

class IASightBoxTest : public IAScene, public ::testing::WithParamInterface<SightCase> {};

TEST_P(IASightBoxTest, HalfWidthFollowsRecentResultsAndMatchesPlayed) {
    const SightCase& c = GetParam();
    // Slots count from 1, with the newest result in slot 1. An empty history writes nothing.
    for (size_t i = 0; i < c.history.size(); ++i)
        Prefs::SetInt(PrefsKeys::HistoryScore(static_cast<int>(i) + 1), c.history[i]);
    Prefs::SetInt(PrefsKeys::QUILLBOX_GAME_COUNT, c.gameCount);
    // A straight line from (0, 0) to (1, 1) returns its input, so 10 games out of 20 weigh exactly
    // one half.
    AnimationCurve linear;
    linear.AddKey({0, 0, 1, 1});
    linear.AddKey({1, 1, 1, 1});
    Tuning::Get().Set("ProgressiveIA", true);
    Tuning::Get().Set("ProgressiveIANbGame", c.fullWeightGames);
    Tuning::Get().Set("ProgressiveIANCurve", linear);
    MinionLeader& bot = Leader(0, 0);
    Bot(bot).SetEnabled(true);
    // The first frame starts the controller, so the stored results and the tuning have to be in
    // place before it.
    Frames(1);
    EXPECT_NEAR(Bot(bot).BoxSize(), c.boxSize, kTolerance);
}

// For the win in the oldest slot, S = -5 - 4 - 3 - 2 + 1 = -13 and x = 2 / 30, so the half-width
// is about 1.09. Without history S is 0 and x is one half.
INSTANTIATE_TEST_SUITE_P(
    History, IASightBoxTest,
    ::testing::Values(SightCase{"LostAllFiveWhateverTheCount", {-1, -1, -1, -1, -1}, 500, 20, 0.1f},
                      SightCase{"WonAllFiveAfterFullWeight", {1, 1, 1, 1, 1}, 20, 20, 15},
                      SightCase{"WonAllFiveHalfWay", {1, 1, 1, 1, 1}, 10, 20, 7.55f},
                      // S = 5 - 4 - 3 - 2 - 1 = -5: x = 1/3; the newest result weighs most.
                      SightCase{"WonOnlyTheLast", {1, -1, -1, -1, -1}, 20, 20, 0.1f + 14.9f / 3},
                      SightCase{"WonOnlyTheOldest", {-1, -1, -1, -1, 1}, 20, 20, 0.1f + 14.9f / 15},
                      SightCase{"NoHistoryYet", {}, 20, 20, 7.55f},
                      SightCase{"BeyondFullWeightTheCurveCaps", {1, 1, 1, 1, 1}, 40, 20, 15},
                      SightCase{"NoMatchesForFullWeightMeansAtOnce", {1, 1, 1, 1, 1}, 1, 0, 15},
                      // A damaged store: outcomes beyond +-1 count as their sign, never overflow.
                      SightCase{"DamagedOutcomesCountAsTheirSign",
                                {2147483647, 2147483647, 2147483647, 2147483647, 2147483647},
                                20,
                                20,
                                15},
                      SightCase{
                          "DamagedLossesCountAsLosses", {-2147483647 - 1, -7, -1, -1, -1}, 20, 20, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IAScene, TheSightBoxSeesBesideTheLineAndHeadsForTheUnitItself) {
    // A win in each slot gives the widest box the history allows.
    for (int slot = 1; slot <= PrefsKeys::HISTORY_SCORE_COUNT; ++slot)
        Prefs::SetInt(PrefsKeys::HistoryScore(slot), 1);
    Prefs::SetInt(PrefsKeys::QUILLBOX_GAME_COUNT, 20);
    AnimationCurve linear;
    linear.AddKey({0, 0, 1, 1});
    linear.AddKey({1, 1, 1, 1});
    Tuning::Get().Set("ProgressiveIA", true);
    Tuning::Get().Set("ProgressiveIANCurve", linear);
    MinionLeader& bot = Leader(0, 0);
    Bot(bot).SetEnabled(true);
    Frames(1);
    // Placed only after the first frame, so the decision taken at start cannot have seen it and
    // the heading must come from CheckAhead.
    const MinionBase& neutral = Neutral(3, 10);

    Bot(bot).CheckAhead();

    // The heading is about (0.29, 0.96), toward the unit itself, not the (0, 1) the bot was
    // facing.
    EXPECT_TRUE(SameDirection(Bot(bot).CurrentDirection(), PlanarDirection(At(bot), At(neutral))));
    EXPECT_EQ(Bot(bot).DirectionTimeSwitch(), 3);
}

// ---- running ----

TEST_F(IAScene, StandsStillOnTheHomeScreenAndRunsOnceTheMatchStarts) {
    MinionLeader& bot = Leader(0, 0);
    Neutral(30, 0);
    IA& ia = Bot(bot);
    ia.SetEnabled(true);
    // The match has not started, so two seconds may pass without any movement, turn or counted
    // frame.
    Seconds(2);
    EXPECT_TRUE(SameDirection(At(bot), {0, 0, -0.5f}));
    EXPECT_TRUE(SameDirection(bot.transform().up(), {0, 1, 0})) << "no turn on the home screen";
    EXPECT_EQ(ia.DirectionTime(), 0.0f);
    EXPECT_EQ(ia.FrameCount(), 0);
    EXPECT_TRUE(SameDirection(ia.CurrentDirection(), {1, 0, 0})) << "the decision taken at start";

    Game().GameStart();
    Seconds(1);
    // The count was still 0 when the match began, so one second of play adds 30.
    EXPECT_EQ(ia.FrameCount(), 30);
    EXPECT_TRUE(SameDirection(bot.transform().up(), {1, 0, 0})) << "turned toward the neutral";
    // The neutral lies due east, so the whole speed shows up in x.
    EXPECT_NEAR(Body(*bot.Owner()).velocity().x, Tuning::Get().BaseSpeed, kTolerance);
    EXPECT_GT(At(bot).x, 5);
}

TEST_F(IAScene, TakesANewDecisionWhenItsTimeIsUp) {
    MinionLeader& bot = Leader(0, 0);
    IA& ia = Bot(bot);
    ia.SetEnabled(true);
    Game().GameStart();
    Frames(1);
    // The map is empty, so this is a wander time, between 2 and 6 seconds.
    const float firstSwitch = ia.DirectionTimeSwitch();
    const Vector3 firstDirection = ia.CurrentDirection();
    // Stops 0.2 seconds short of the switch; the 0.4 seconds that follow end about 0.2 past it,
    // which leaves room for whole frames on both sides.
    Seconds(firstSwitch - 0.2f);
    EXPECT_TRUE(SameDirection(ia.CurrentDirection(), firstDirection));
    Seconds(0.4f);
    EXPECT_FALSE(SameDirection(ia.CurrentDirection(), firstDirection));
    // The timer has started again from zero and should stand near 0.2.
    EXPECT_LT(ia.DirectionTime(), 0.4f);
}

TEST_F(IAScene, BouncesOffABuildingAndDecidesAgainASecondLater) {
    // A closed yard 12 units wide with nothing in it: the bot wanders into a wall.
    Wall(0, 7, 16, 2);
    Wall(0, -7, 16, 2);
    Wall(7, 0, 2, 16);
    Wall(-7, 0, 2, 16);
    MinionLeader& bot = Leader(0, 0);
    IA& ia = Bot(bot);
    ia.SetEnabled(true);
    Game().GameStart();
    // At 30 frames a second this allows 5 seconds to reach a wall whose inner face is 6 units from
    // the start.
    for (int frame = 0; frame < 150; ++frame) {
        // Taken before the frame, so that it holds the heading the bot had when it hit the wall.
        const Vector3 before = ia.CurrentDirection();
        Frames(1);
        // A wander lasts at least 2 seconds, so a switch time of 1 can only come from a bounce.
        if (ia.DirectionTimeSwitch() != 1)
            continue;
        // Off an axis-aligned wall exactly one component turns over.
        const Vector3 after = ia.CurrentDirection();
        // Off a side wall x turns over and y stays: (0.6, 0.4) becomes (-0.6, 0.4). Off an end
        // wall it is the other way round.
        const bool offSide =
            std::abs(after.x + before.x) < kTolerance && std::abs(after.y - before.y) < kTolerance;
        const bool offEnd =
            std::abs(after.y + before.y) < kTolerance && std::abs(after.x - before.x) < kTolerance;
        EXPECT_TRUE(offSide || offEnd)
            << "(" << before.x << ", " << before.y << ") -> (" << after.x << ", " << after.y << ")";
        // The bounce sets the timer back to zero, and one frame has been added since.
        EXPECT_NEAR(ia.DirectionTime(), kFrame, kTolerance);
        return;
    }
    // Reached only when no bounce showed up in any of the frames, so the test cannot pass without
    // having checked one.
    FAIL() << "the bot never met a wall";
}
