/*
 * Checks which features are switched on for a player and what each changes in the tuning, the
 * ranks, the timer, the joystick and the physics. A test describes features as plain definitions,
 * and loading the scene builds the managers and then the switchboard, which applies the matching
 * features. Stored preferences such as the cohort and the game count are read on the way, so they
 * must be set before Load. A reload starts from the scene's own tuning values, while a change made
 * within one load adds to the earlier ones.
 */
#include <string>
#include <vector>

#include "game/content/FeatureLoader.h"
#include "game/content/Tuning.h"
#include "game/features/FeatureManager.h"
#include "game/features/SwitchboardBuilder.h"
#include "game/flow/TimerManager.h"
#include "game/progress/RankManager.h"
#include "game/scene/MatchWiring.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Physics.h"
#include "platform/sdk/PublisherSdk.h"
#include "tests/crowd/CrowdScene.h"

namespace {
using Definitions = std::vector<FeatureDefinition>;

// The defaults describe a feature that applies to any player: it is validated, so its group
// doesn't matter. With no values given, the feature's class falls back on its own.
FeatureDefinition Feature(const std::string& type, FeatureState state = FeatureState::Validated,
                          const std::string& group = "Group", std::map<std::string, float> values = {}) {
    FeatureDefinition feature;
    feature.type = type;
    feature.state = state;
    feature.ABGroup = group;
    feature.values = std::move(values);
    return feature;
}

PlayerRankInfos Rank(int requiredXp, int reward) {
    PlayerRankInfos rank;
    rank.requiredXp = requiredXp;
    rank.reward = reward;
    return rank;
}

// The crowd's scene with what the features write to, and the switchboard built from
// `features` after them, as the game's scene builds it.
class FeatureScene : public CrowdScene {
protected:
    // Read again at each build of the scene, so a plain reload applies the same features as the
    // last Load.
    Definitions features;
    // Read while the scene is built, so a change shows from the next load on.
    bool withJoystick = true;

    void SetUp() override {
        // Preferences outlive a scene, so a cohort or game count stored by an earlier test would
        // otherwise decide which features apply here.
        Prefs::DeleteAll();
        // Registers the scene without loading it, which leaves a test time to set preferences
        // before it calls Load.
        engine.RegisterScene(0, [this] { BuildScene(); });
    }

    // Loads the scene with the features and steps it past the start hooks.
    void Load(Definitions placed) {
        // Must come before the load, because BuildScene reads the member and not the argument.
        features = std::move(placed);
        engine.LoadSceneNow(0);
        Frames(1);
    }

    void BuildScene() override {
        // The range of 40 differs from the 100 that smooth rotation sets, so the test can see the
        // change.
        if (withJoystick)
            GameObject::Create("Joystick")->AddComponent<Joystick>()->MovementRange = 40;
        BuildCrowd();
        MatchWiring::ConnectTimer(*GameObject::Create("TimerManager")->AddComponent<TimerManager>());
        // A rank manager that is still found at a reload is kept with its tables as they stand.
        // The test table asks for less experience and gives a different second reward, so a copy
        // over the normal table can be told from it.
        if (!RankManager::Find()) {
            auto* ranks = GameObject::Create("RankManager")->AddComponent<RankManager>();
            ranks->RankInfos = {Rank(100, 0), Rank(200, 2)};
            ranks->RankInfosTest = {Rank(50, 0), Rank(100, 3)};
        }
        // Comes last because the features write to the joystick, timer and ranks as they are
        // applied, and these must exist by then.
        SwitchboardBuilder::Build(features);
    }

    static FeatureManager& Switchboard() { return FeatureManager::Get(); }
    static std::vector<std::string> Applied() { return Switchboard().AppliedFeatures(); }
};

TEST_F(FeatureScene, ATestingFeatureIsForItsCohortOnlyAValidatedOneForEverybody) {
    // A testing feature needs a cohort equal to its group to the letter: another case or a
    // trailing space is enough to miss. A stored empty cohort matches the empty group, whereas
    // none stored counts as "Control" and matches that group instead. For a validated feature
    // neither string plays a part.
    const struct {
        FeatureState state;
        const char* group;
        const char* cohort; // null: none stored, which is "Control"
        bool applied;
    } cases[] = {
        {FeatureState::Testing, "", "", true},
        {FeatureState::Testing, "", nullptr, false},
        {FeatureState::Testing, "", "Control", false},
        {FeatureState::Testing, "InstaKill", "InstaKill", true},
        {FeatureState::Testing, "InstaKill", "instakill", false},
        {FeatureState::Testing, "InstaKill", "InstaKill ", false},
        {FeatureState::Testing, "Control", nullptr, true},
        {FeatureState::Validated, "InstaKill", nullptr, true},
        {FeatureState::Validated, "", "Other", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " for " + (c.cohort ? c.cohort : "(none)"));
        // Removes the cohort of the case before. Without it the cases with none stored would run
        // with that one.
        Prefs::DeleteAll();
        if (c.cohort)
            Prefs::SetString(PublisherSdk::CohortKey, c.cohort);
        Load({Feature("FeatureInstaKill", c.state, c.group)});
        EXPECT_EQ(Tuning::Get().InstaKill, c.applied);
        EXPECT_EQ(Applied(),
                  c.applied ? std::vector<std::string>{"FeatureInstaKill"} : std::vector<std::string>{});
    }
}

// Depth first, each feature before those under it; an inactive feature takes what is under
// it out too. Features that set the same value interact by that order.
TEST_F(FeatureScene, AppliesTheActiveFeaturesInHierarchyOrder) {
    // The two game times stand on either side of the speeds, so the result shows the order: a
    // speed set between them is scaled once, one left alone is scaled twice.
    FeatureDefinition gameTime = Feature("FeatureGameTime", FeatureState::Validated, "", {{"Duree", 60}});
    gameTime.children = {Feature("FeatureSpeedBase"), Feature("FeatureInstaKill")};
    gameTime.children[1].active = false;
    FeatureDefinition hidden = Feature("FeatureNoBanner");
    hidden.active = false;
    hidden.children = {Feature("FeatureEasierRank")};
    Load({gameTime, hidden, Feature("FeatureGameTime", FeatureState::Validated, "", {{"Duree", 45}})});

    EXPECT_EQ(Applied(),
              (std::vector<std::string>{"FeatureGameTime", "FeatureSpeedBase", "FeatureGameTime"}));
    // The first game time makes this 10 * 1.15, the speeds under it overwrite that with 9, and the
    // second game time scales the 9.
    EXPECT_FLOAT_EQ(Tuning::Get().BaseSpeed, 9 * 1.15f)
        << "set by the speeds, then scaled by the later game time";
    EXPECT_FLOAT_EQ(Tuning::Get().BasePlayerSpeed, 11 * 1.15f);
    // The speeds don't touch the rotation, so both game times multiply its 10, giving 13.225.
    EXPECT_FLOAT_EQ(Tuning::Get().BaseRotationSpeed, 10 * 1.15f * 1.15f);
    // The length is set and not scaled, so the later 45 replaces the 60.
    EXPECT_EQ(Tuning::Get().GameTimerDuration, 45);
    EXPECT_FALSE(Tuning::Get().InstaKill);
    EXPECT_FALSE(Tuning::Get().NoBanner);
    // The test table would have put 100 here, so 200 shows that the child of the inactive feature
    // was not applied.
    EXPECT_EQ(RankManager::Get().RankInfos[1].requiredXp, 200) << "under an inactive feature";
}

TEST_F(FeatureScene, GameTimeScalesTheSpeedsOncePerLoadAndAgainOnASecondReset) {
    Load({Feature("FeatureGameTime", FeatureState::Validated, "",
                  {{"Duree", 90}, {"GlobalAccelerationCoef", 1.15f}})});
    // The factors apply to the scene's starting values, 10 for three of the speeds and 8 for the
    // follow rotation. The length of the match stays at 90 however often the speeds are scaled.
    const auto expectScaled = [](float factor) {
        EXPECT_FLOAT_EQ(Tuning::Get().BaseSpeed, 10 * factor);
        EXPECT_FLOAT_EQ(Tuning::Get().BasePlayerSpeed, 10 * factor);
        EXPECT_FLOAT_EQ(Tuning::Get().BaseRotationSpeed, 10 * factor);
        EXPECT_FLOAT_EQ(Tuning::Get().FollowRotationSpeed, 8 * factor);
        EXPECT_EQ(Tuning::Get().GameTimerDuration, 90);
    };
    expectScaled(1.15f);
    // Written out as plain numbers, 10 * 1.15 and 8 * 1.15, so the check doesn't rest on the
    // helper's arithmetic alone.
    EXPECT_FLOAT_EQ(Tuning::Get().BaseSpeed, 11.5f);
    EXPECT_FLOAT_EQ(Tuning::Get().FollowRotationSpeed, 9.2f);
    EXPECT_FLOAT_EQ(TimerManager::Get().RemainingTime(), 90);

    // The reload after a match starts again from the scene's own values.
    engine.LoadSceneNow(0);
    Frames(1);
    expectScaled(1.15f);
    // The list of applied features starts anew with the load too, and doesn't grow from match to
    // match.
    EXPECT_EQ(Applied().size(), 1u);

    // The debug menu's second Reset works on the values the first one changed.
    Switchboard().Reset();
    expectScaled(1.15f * 1.15f);
    EXPECT_EQ(Applied(), (std::vector<std::string>{"FeatureGameTime", "FeatureGameTime"}));
}

TEST_F(FeatureScene, GameTimeSetsTheLengthOfTheMatch) {
    Load({Feature("FeatureGameTime", FeatureState::Validated, "", {{"Duree", 75}})});
    EXPECT_EQ(Tuning::Get().GameTimerDuration, 75);
    // Still the full 75 after the frame that Load steps: the timer has taken the feature's length
    // and has not begun to count down.
    EXPECT_FLOAT_EQ(TimerManager::Get().RemainingTime(), 75);
}

TEST_F(FeatureScene, BotSpeedRisesWithTheMatchesPlayed) {
    // The speed goes in a straight line from 8 to 10 over ten games: five played give 8 + 2 * 5 /
    // 10 = 9. From ten on it stays at 10, and a count never stored is taken as zero.
    const struct {
        int played; // -1: never counted
        float speed;
    } cases[] = {{-1, 8}, {0, 8}, {5, 9}, {10, 10}, {25, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played);
        Prefs::DeleteAll();
        if (c.played >= 0)
            Prefs::SetInt(PublisherSdk::GameCountKey, c.played);
        Load({Feature("FeatureBotSpeed", FeatureState::Validated, "",
                      {{"startSpeed", 8}, {"endSpeed", 10}, {"nbGames", 10}})});
        EXPECT_FLOAT_EQ(Tuning::Get().BaseSpeed, c.speed);
    }
}

TEST_F(FeatureScene, SmoothRotationWithAndWithoutAJoystick) {
    Load({Feature("FeatureSmoothRotation")});
    EXPECT_TRUE(Tuning::Get().SmoothRotation);
    EXPECT_EQ(GameObject::Find("Joystick")->GetComponent<Joystick>()->MovementRange, 100);

    // Loads the same feature into a scene without a joystick: it must still switch the rotation on
    // and do without the range.
    withJoystick = false;
    engine.LoadSceneNow(0);
    EXPECT_EQ(GameObject::Find("Joystick"), nullptr);
    EXPECT_TRUE(Tuning::Get().SmoothRotation);
}

TEST_F(FeatureScene, NoRVTakesAwayTheOffersItsTypeNames) {
    // The type comes as a number among the feature's float values and picks one of three flags.
    // Each case loads the scene again, so a flag set by the case before is back to false.
    const struct {
        float type;
        bool noRV, onlyGameOver, onlyStartBigger;
    } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Load({Feature("FeatureNoRV", FeatureState::Validated, "", {{"type", c.type}})});
        EXPECT_EQ(Tuning::Get().NoRV, c.noRV);
        EXPECT_EQ(Tuning::Get().OnlyGameOverRV, c.onlyGameOver);
        EXPECT_EQ(Tuning::Get().OnlyStartBiggerRV, c.onlyStartBigger);
    }
}

TEST_F(FeatureScene, EasierRankCopiesTheTestTableOverTheRankTable) {
    Load({Feature("FeatureEasierRank")});
    // Whole entries are copied, rewards included: the second one changes from 2 to 3 along with
    // its experience.
    const std::vector<PlayerRankInfos>& ranks = RankManager::Get().RankInfos;
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].requiredXp, 50);
    EXPECT_EQ(ranks[1].requiredXp, 100);
    EXPECT_EQ(ranks[1].reward, 3);
}

TEST_F(FeatureScene, PhysicsOptimsTunesWhatBox2DOffers) {
    Load({Feature("FeaturePhysicsOptims")});
    // These settings belong to the physics and not to the tuning, so they are read from there.
    const PhysicsSettings& physics = Physics::settings();
    EXPECT_EQ(physics.velocityIterations, 4);
    EXPECT_EQ(physics.positionIterations, 2);
    EXPECT_FALSE(physics.autoSyncTransforms);
}

TEST_F(FeatureScene, TheCohortChosenIsStoredAndAppliedAtOnceAndAtTheNextLoad) {
    Load({Feature("FeatureInstaKill", FeatureState::Testing, "InstaKill"),
          Feature("FeatureNoBanner", FeatureState::Testing, "NoBanner")});
    // With nothing stored the cohort is "Control", which is the group of neither feature, so both
    // stay out.
    EXPECT_EQ(FeatureManager::Cohort(), "Control");
    EXPECT_TRUE(Applied().empty());

    // Stores the choice and applies the matching feature straight away, without a load.
    Switchboard().SetCohort("InstaKill");
    EXPECT_EQ(Prefs::GetString(PublisherSdk::CohortKey), "InstaKill");
    EXPECT_EQ(FeatureManager::Cohort(), "InstaKill");
    EXPECT_TRUE(Tuning::Get().InstaKill);
    EXPECT_EQ(Applied(), std::vector<std::string>{"FeatureInstaKill"});

    // Applies the new cohort's feature on top of the old one's. Nothing is taken back until the
    // scene is loaded again.
    Switchboard().SetCohort("NoBanner");
    EXPECT_TRUE(Tuning::Get().NoBanner);
    EXPECT_TRUE(Tuning::Get().InstaKill) << "what the first cohort changed stays for this scene load";

    // The reload starts from fresh tuning and reads the stored cohort, the last one chosen, so the
    // first feature is gone.
    engine.LoadSceneNow(0);
    EXPECT_FALSE(Tuning::Get().InstaKill);
    EXPECT_TRUE(Tuning::Get().NoBanner);
    EXPECT_EQ(Applied(), std::vector<std::string>{"FeatureNoBanner"});
}
// The builder knows every class the content may name, each with its own fields.
TEST_F(FeatureScene, BuildsEveryFeatureTheContentMayName) {
    Definitions all;
    std::vector<std::string> types;
    // Takes the names from the loader's own list, so a type added there but unknown to the builder
    // fails this test. The features are placed in that order, and the applied list must come back
    // in the same one.
    for (const std::string_view type : FeatureTypes()) {
        types.emplace_back(type);
        all.push_back(Feature(types.back()));
    }
    Load(all);
    EXPECT_EQ(Applied(), types);

    // Gives a single field by name for each class. One that is left out, as the base speed is
    // here, keeps the class's own 9.
    Load({Feature("FeatureSpeedBase", FeatureState::Validated, "", {{"PlayerBaseSpeed", 12}}),
          Feature("FeatureAgressiveIA", FeatureState::Validated, "", {{"Agressivity", 0.9f}}),
          Feature("FeatureSpeedZoomCoeff", FeatureState::Validated, "", {{"Value", 0.25f}})});
    EXPECT_FLOAT_EQ(Tuning::Get().BasePlayerSpeed, 12);
    EXPECT_FLOAT_EQ(Tuning::Get().BaseSpeed, 9) << "the class's own value where the content gives none";
    EXPECT_FLOAT_EQ(Tuning::Get().AggressiveCoeff, 0.9f);
    EXPECT_FLOAT_EQ(Tuning::Get().PlayerSpeedZoomCoeff, 0.25f);
}
} // namespace
