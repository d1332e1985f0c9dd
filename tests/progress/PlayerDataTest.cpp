/*
 * Checks the player's profile against the prefs beneath it: values are read when the component is
 * created, setters change memory and store together, and one instance at a time is the current
 * profile. Relaunch() plays a restart, which shows that a value comes back from the store and not
 * from memory. The limits are covered too: the best score only rises, experience stops at INT_MAX,
 * and names are cut to sixteen characters.
 */
#include "game/progress/PlayerData.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"
#include "tests/progress/TempStore.h"
#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class PlayerDataTest : public testing::Test {
protected:
    TempStore store;
    // Optional so that Relaunch() can destroy the engine and build another within one test. It is
    // declared after the store and is therefore destroyed before it.
    std::optional<Engine> engine{std::in_place};

    static PlayerData* Create() { return GameObject::Create("PlayerData")->AddComponent<PlayerData>(); }

    // A new launch: the scene goes, the store is reopened, the profile is built again.
    PlayerData* Relaunch() {
        // The order matters: the scene must be gone before the store is reopened, and the profile
        // comes last because it reads the prefs as it is created. A PlayerData pointer from before
        // this call is no longer valid.
        engine.reset();
        store.Reopen();
        engine.emplace();
        return Create();
    }
};

TEST_F(PlayerDataTest, FreshStoreGivesTheDefaultProfile) {
    const PlayerData* data = Create();
    EXPECT_EQ(PlayerData::Find(), data);
    EXPECT_EQ(data->PlayerName(), "Player");
    EXPECT_EQ(data->PlayerColorId(), "DEFAULT_1");
    EXPECT_EQ(data->PlayerColorIndex(), 0);
    EXPECT_EQ(data->BestScore(), 0);
    EXPECT_EQ(data->XP(), 0);
}

TEST_F(PlayerDataTest, LoadsTheStoredProfile) {
    // The keys are written out because saved profiles depend on them: renaming one in PlayerData
    // would lose the player's value, and this test would fail.
    Prefs::SetString("PLAYER_PREFS_PLAYER_NAME", "Ana");
    Prefs::SetString("PLAYER_PREFS_SKIN_ID", "NINJA_2");
    Prefs::SetInt("PLAYER_PREFS_SKIN_INDEX", 3);
    Prefs::SetInt("PLAYER_PREFS_BEST_SCORE", 41);
    Prefs::SetInt("PLAYER_PREFS_XP", 250);
    const PlayerData* data = Create();
    EXPECT_EQ(data->PlayerName(), "Ana");
    EXPECT_EQ(data->PlayerColorId(), "NINJA_2");
    EXPECT_EQ(data->PlayerColorIndex(), 3);
    EXPECT_EQ(data->BestScore(), 41);
    EXPECT_EQ(data->XP(), 250);
}

TEST_F(PlayerDataTest, SettersWriteThroughAndSurviveARelaunch) {
    PlayerData* data = Create();
    data->SetPlayerName("");
    data->SetPlayerSkinId("ROBOT_1");
    data->SetPlayerXp(77);
    // The fallback tells a stored empty name from a missing key. After the relaunch the name is
    // still empty and does not turn into the default Player.
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME", "unset"), "");
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_SKIN_ID"), "ROBOT_1");
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 77);

    const PlayerData* again = Relaunch();
    EXPECT_EQ(again->PlayerName(), "");
    EXPECT_EQ(again->PlayerColorId(), "ROBOT_1");
    EXPECT_EQ(again->XP(), 77);
}

TEST_F(PlayerDataTest, BestScoreOnlyRises) {
    struct Case {
        int best;
        int score;
        int expectedBest;
        bool writes;
    };
    // An equal score writes nothing, as 12 against 12 shows, and a negative one does not pull the
    // best below 0.
    const Case cases[] = {
        {12, 12, 12, false}, {11, 12, 12, true}, {12, 5, 12, false}, {0, 1, 1, true}, {0, -3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << ", score " << c.score);
        // Stored before the relaunch, so that the new profile loads it as its best.
        Prefs::SetInt("PLAYER_PREFS_BEST_SCORE", c.best);
        PlayerData* data = Relaunch();
        // Without the key a write shows up as its return.
        Prefs::DeleteKey("PLAYER_PREFS_BEST_SCORE");
        data->SetBestScore(c.score);
        EXPECT_EQ(data->BestScore(), c.expectedBest);
        EXPECT_EQ(Prefs::HasKey("PLAYER_PREFS_BEST_SCORE"), c.writes);
        if (c.writes) {
            EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_BEST_SCORE"), c.score);
        }
    }
}

TEST_F(PlayerDataTest, ExperienceAddsUpInMemoryAndInTheStore) {
    PlayerData* data = Create();
    data->IncrementPlayerXp(5);
    data->IncrementPlayerXp(5);
    EXPECT_EQ(data->XP(), 10);
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 10);
    EXPECT_EQ(Relaunch()->XP(), 10);
}

TEST_F(PlayerDataTest, ExperienceFromADamagedStoreDoesNotOverflow) {
    Prefs::SetInt("PLAYER_PREFS_XP", INT_MAX - 1);
    PlayerData* data = Create();
    // INT_MAX - 1 plus 5 does not fit in an int, so the sum has to stop at INT_MAX, in memory and
    // in the store alike.
    data->IncrementPlayerXp(5);
    EXPECT_EQ(data->XP(), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), INT_MAX);
}

struct NameCase {
    const char* name;
    std::string given;
    std::string kept;
};

// The HUD rows and labels are sized for what the name field takes, counted in characters.
TEST_F(PlayerDataTest, NamesAreCutToTheNameFieldsLengthWhenReadAndWhenSet) {
    const std::string sixteen = "Abcdefghijklmnop";
    // The limit counts characters, not bytes: sixteen Chinese characters take 48 bytes in UTF-8
    // and are all kept. Fifteen letters and one four-byte emoji make sixteen characters in 19
    // bytes, so the second emoji goes and the first stays whole.
    const NameCase cases[] = {
        {"Fits", sixteen, sixteen},
        {"Long", sixteen + "q", sixteen},
        {"Huge", std::string(10'000'000, 'n'), std::string(16, 'n')},
        {"Chinese", "名前名前名前名前名前名前名前名前名前", "名前名前名前名前名前名前名前名前"},
        {"FourByteAtTheEdge", std::string(15, 'a') + "😀😀", std::string(15, 'a') + "😀"},
        {"Empty", "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing straight to the prefs goes round the setter, so an overlong name is really in
        // the store and the cut has to happen on loading. The setter is then given the same text.
        Prefs::SetString("PLAYER_PREFS_PLAYER_NAME", c.given);
        PlayerData* data = Relaunch();
        EXPECT_EQ(data->PlayerName(), c.kept);

        data->SetPlayerName(c.given);
        EXPECT_EQ(data->PlayerName(), c.kept);
        EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME"), c.kept);
    }
}

TEST_F(PlayerDataTest, ASecondProfileDestroysItsObject) {
    PlayerData* first = Create();
    first->SetPlayerXp(30);
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<PlayerData>();
    // The reference turns empty once its object is destroyed, so it can still be tested after the
    // frame, when a plain pointer could not. The whole object goes, not just the second component,
    // and the first profile stays current.
    const Ref<GameObject> otherRef(other);
    engine->Frame(kFrame);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(PlayerData::Find(), first);
}

TEST_F(PlayerDataTest, DestroyingTheProfileFreesTheInstance) {
    PlayerData* first = Create();
    // Takes effect at once, so Find() can be checked without running a frame. The instance has to
    // be freed here, or the next profile would count as a second one and be destroyed.
    Object::DestroyImmediate(&first->gameObject());
    EXPECT_EQ(PlayerData::Find(), nullptr);
    const PlayerData* next = Create();
    EXPECT_EQ(PlayerData::Find(), next);
}

} // namespace
