/*
 * Checks how the inventory deals a catalogue's skins to the player and nine bots, and how it keeps
 * unlocks, the player's choice and the object pools in step with that. Most tests shape a
 * catalogue and the stored prefs, call Load, and compare the skins worn by teams 1 to 10. Load
 * builds the scene and runs its first frame, so prefs and random seeds that should affect the deal
 * must be set before it. Later changes go in through PlayerData or the inventory and are checked
 * against what was worn before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/content/PrefsKeys.h"
#include "game/skins/InventoryUnlock.h"
#include "game/skins/SkinObjectPool.h"
#include "platform/core/Console.h"
#include "tests/skins/InventoryScene.h"

namespace {

// Remembers the skins it is told about.
class UnlockLog final : public InventoryUnlock {
public:
    // Keeps a copy of the id, so the log does not depend on the skin staying where it is.
    void SkinUnlocked(const Skin& skin) override { ids.push_back(skin.Id); }
    std::vector<std::string> ids;
};

// Teams 2 to 10 are the bots, as team 1 is the player, so the result lies between 0 and 9.
int OwnModelBots(const InventoryManager& inventory) {
    int count = 0;
    for (int team = 2; team <= 10; ++team)
        count += inventory.GetSkinForTeam(TeamId{team}).IsBaseMesh ? 0 : 1;
    return count;
}

using InventoryTest = InventoryScene;

TEST_F(InventoryTest, FirstLaunchWearsTheDefaultSkinAndStoresEveryUnlockedOne) {
    SkinParameter catalogue = Catalogue(6, 1);
    catalogue.Skins[2].Unlocked = true;   // BASE_3, unlocked from the start
    catalogue.Skins[3].Activated = false; // BASE_4, not part of the game
    catalogue.Skins[3].Unlocked = true;
    Prefs::SetInt(PrefsKeys::UnlockedSkin("BASE_5"), 1); // earned in an earlier launch
    const InventoryManager& inventory = Load(catalogue);

    EXPECT_EQ(PlayerData::Get().PlayerColorId(), "DEFAULT_1");
    EXPECT_EQ(inventory.GetSkinForTeam(TeamId::Player).Id, "DEFAULT_1");
    // Seven skins are in the catalogue, six base and one model; leaving out the deactivated BASE_4
    // makes six.
    EXPECT_EQ(inventory.GetSkinList().size(), 6u);
    // Three routes to being unlocked meet here: the default skin, the catalogue's own flag and a
    // pref from an earlier launch.
    EXPECT_EQ(Ids(inventory.GetPlayerSkinList()),
              (std::vector<std::string>{"DEFAULT_1", "BASE_3", "BASE_5"}));
    for (const char* id : {"DEFAULT_1", "BASE_3", "BASE_5"})
        EXPECT_EQ(Prefs::GetInt(PrefsKeys::UnlockedSkin(id)), 1) << id;
    // Being marked unlocked is not enough for a deactivated skin to be stored. A locked skin gets
    // no key at all, not a key holding 0.
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::UnlockedSkin("BASE_4")));
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::UnlockedSkin("MODEL_1")));
    EXPECT_EQ(inventory.MaxIndex(), 2);
    EXPECT_EQ(inventory.DefaultSkinId(), "DEFAULT_1");
    EXPECT_EQ(inventory.GetSkinForTeam(TeamId::Neutral).Id, "DEFAULT_1")
        << "the neutral team wears the default";
}

TEST_F(InventoryTest, TenSkinsDressTenTeamsAlikeNoneTwice) {
    SkinParameter catalogue = Catalogue(8, 2);
    // Inserted at index 3, so the next line switches off this skin and not one of the ten others.
    // Eleven entries minus this one leave exactly one skin for each team.
    catalogue.Skins.insert(catalogue.Skins.begin() + 3, BaseSkin("OFF", 0.3f));
    catalogue.Skins[3].Activated = false;
    const InventoryManager& inventory = Load(catalogue);
    const std::vector<std::string> worn = TeamSkins(inventory);
    EXPECT_EQ(std::set<std::string>(worn.begin(), worn.end()).size(), 10u);
    EXPECT_EQ(std::count(worn.begin(), worn.end(), "OFF"), 0);
    EXPECT_TRUE(inventory.AvailableSkins().empty());
}

TEST_F(InventoryTest, AtMostTwoBotsWearAModelOfTheirOwn) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The deal is random, so many seeds are tried, each set before the Load that uses it.
        // Twelve built-in bodies are enough for all ten teams, so the limit on own models can be
        // kept.
        Random::InitState(seed);
        const InventoryManager& inventory = Load(Catalogue(12, 3));
        EXPECT_LE(OwnModelBots(inventory), 2) << "seed " << seed;
        const std::vector<std::string> worn = TeamSkins(inventory);
        EXPECT_EQ(std::set<std::string>(worn.begin(), worn.end()).size(), 10u) << "seed " << seed;
    }
}

// With only own-model skins left the redraws are spent, and the bots still get one each.
TEST_F(InventoryTest, AnExhaustedRedrawBudgetStillDressesEveryBot) {
    const InventoryManager& inventory = Load(Catalogue(1, 9));
    // The player wears the one base skin, which leaves nine models for nine bots. Dressing every
    // bot without repeats comes before the limit of two.
    EXPECT_EQ(OwnModelBots(inventory), 9);
    EXPECT_TRUE(inventory.AvailableSkins().empty());
}

// The content check refuses such a catalogue; a short one still dresses every team.
TEST_F(InventoryTest, AShortCatalogueLeavesTheLastBotsInTheDefaultSkin) {
    const InventoryManager& inventory = Load(Catalogue(5, 0));
    const std::vector<std::string> worn = TeamSkins(inventory);
    // Five skins dress the player and four bots without a repeat; teams 6 to 10 then share the
    // default the player already wears.
    EXPECT_EQ(std::set<std::string>(worn.begin(), worn.begin() + 5).size(), 5u);
    for (size_t team = 6; team <= 10; ++team)
        EXPECT_EQ(worn[team - 1], "DEFAULT_1") << team;
}

TEST_F(InventoryTest, EveryOwnModelTeamHasAFullPoolAndBuiltInBodyTeamsNone) {
    // Ten skins for ten teams mean both models are worn, so the loop meets teams with a pool as
    // well as teams without one.
    const InventoryManager& inventory = Load(Catalogue(8, 2));
    for (int team = 1; team <= 10; ++team) {
        const SkinObjectPool* pool = inventory.PoolForTeam(TeamId{team});
        if (inventory.GetSkinForTeam(TeamId{team}).IsBaseMesh) {
            EXPECT_EQ(pool, nullptr) << team;
            continue;
        }
        ASSERT_NE(pool, nullptr) << team;
        // The pool is filled by the end of loading, and its objects wait inactive until they are
        // needed.
        EXPECT_EQ(pool->poolSize(), 24);
        EXPECT_EQ(pool->gameObject().name(), "Pool team " + std::to_string(team));
        for (const Ref<GameObject>& instance : pool->pool())
            EXPECT_FALSE(instance->activeSelf());
    }
}

TEST_F(InventoryTest, TakingABotsSkinGivesThatBotTheSkinThePlayerLeft) {
    // Ten skins for ten teams again, so some bot must be wearing MODEL_1 and no spare skin exists.
    InventoryManager& inventory = Load(Catalogue(9, 1));
    const std::vector<std::string> before = TeamSkins(inventory);
    const auto bot = std::find(before.begin(), before.end(), "MODEL_1");
    ASSERT_NE(bot, before.end());
    // The list starts with team 1 at index 0, hence the added one.
    const int botTeam = static_cast<int>(bot - before.begin()) + 1;

    // The change is made in the profile, and the inventory has followed by the time the call
    // returns: no frame runs before the checks.
    PlayerData::Get().SetPlayerSkinId("MODEL_1");
    EXPECT_EQ(Prefs::GetString(PrefsKeys::PLAYER_PREFS_SKIN_ID), "MODEL_1");
    EXPECT_EQ(inventory.GetSkinForTeam(TeamId::Player).Id, "MODEL_1");
    EXPECT_EQ(inventory.GetSkinForTeam(TeamId{botTeam}).Id, "DEFAULT_1") << "the only skin nobody wore";
    EXPECT_TRUE(inventory.AvailableSkins().empty());
    // The bot now wears a built-in body and must lose its pool, while the player gains a full one.
    EXPECT_EQ(inventory.PoolForTeam(TeamId{botTeam}), nullptr);
    ASSERT_NE(inventory.PoolForTeam(TeamId::Player), nullptr);
    EXPECT_EQ(inventory.PoolForTeam(TeamId::Player)->poolSize(), 24);
    for (int team = 2; team <= 10; ++team) {
        if (team != botTeam) {
            EXPECT_EQ(inventory.GetSkinForTeam(TeamId{team}).Id, before[static_cast<size_t>(team - 1)])
                << team;
        }
    }
}

TEST_F(InventoryTest, ChoosingTheWornSkinAgainChangesNothing) {
    // Eleven skins for ten teams leave one available, so a needless new deal would have something
    // to swap in.
    InventoryManager& inventory = Load(Catalogue(8, 3));
    Prefs::SetInt(PrefsKeys::UnlockedSkin("MODEL_2"), 1);
    PlayerData::Get().SetPlayerSkinId("MODEL_2");
    const std::vector<std::string> worn = TeamSkins(inventory);
    const std::vector<std::string> available = Ids(inventory.AvailableSkins());
    const SkinObjectPool* pool = inventory.PoolForTeam(TeamId::Player);

    PlayerData::Get().SetPlayerSkinId("MODEL_2");
    // A frame passes before the checks, so work put off until then would show up as well.
    engine.Frame(1.0f / 30);
    EXPECT_EQ(TeamSkins(inventory), worn);
    EXPECT_EQ(Ids(inventory.AvailableSkins()), available);
    EXPECT_EQ(inventory.PoolForTeam(TeamId::Player), pool) << "the player's pool is kept";
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->IsAlive());
}

TEST_F(InventoryTest, UnlockingCallsTheListenerOnceAndOnlyForALockedSkin) {
    InventoryManager& inventory = Load(Catalogue(10, 1));
    // Created after Load, so that it belongs to the scene now loaded.
    auto* log = GameObject::Create("Unlocker")->AddComponent<UnlockLog>();
    inventory.Unlocker = log;
    const int maxIndex = inventory.MaxIndex();

    inventory.UnlockSkin("DEFAULT_1"); // unlocked from the start
    // An id missing from the catalogue is ignored without a call to the listener.
    inventory.UnlockSkin("NOBODY");
    EXPECT_TRUE(log->ids.empty());
    inventory.UnlockSkin("MODEL_1");
    inventory.UnlockSkin("MODEL_1");
    EXPECT_EQ(log->ids, std::vector<std::string>{"MODEL_1"});
    EXPECT_TRUE(inventory.GetSkin("MODEL_1")->Unlocked);
    EXPECT_EQ(Ids(inventory.GetPlayerSkinList()).back(), "MODEL_1");
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::UnlockedSkin("MODEL_1")), 1);
    // The player's list has grown by one, but MaxIndex keeps the value it had after loading.
    EXPECT_EQ(inventory.MaxIndex(), maxIndex);
}

TEST_F(InventoryTest, AStoredSkinThatCannotBeWornFallsBackToTheDefault) {
    for (const char* stored : {"MODEL_1" /* locked */, "GONE" /* not in the catalogue */}) {
        // Clears what the previous pass wrote, then stores the id before Load reads it.
        Prefs::DeleteAll();
        Prefs::SetString(PrefsKeys::PLAYER_PREFS_SKIN_ID, stored);
        const InventoryManager& inventory = Load(Catalogue(10, 1));
        EXPECT_EQ(inventory.GetSkinForTeam(TeamId::Player).Id, "DEFAULT_1") << stored;
        EXPECT_EQ(PlayerData::Get().PlayerColorId(), "DEFAULT_1") << stored;
        // The fallback is written back, so the unusable id does not stay in the prefs.
        EXPECT_EQ(Prefs::GetString(PrefsKeys::PLAYER_PREFS_SKIN_ID), "DEFAULT_1") << stored;
    }
}

TEST_F(InventoryTest, LookUpsNeverFailOnABadIdOrIndex) {
    InventoryManager& inventory = Load(Catalogue(10, 1));
    // Eleven skins have indices 0 to 10; an index on either side of that range gives the default
    // skin.
    EXPECT_EQ(inventory.GetSkin(-1).Id, "DEFAULT_1");
    EXPECT_EQ(inventory.GetSkin(11).Id, "DEFAULT_1");
    EXPECT_EQ(inventory.GetSkin(10).Id, "MODEL_1");
    EXPECT_EQ(inventory.GetSkin("NOBODY"), nullptr);
    // An unknown id gives 0, which is also the default skin's index. Only the lookup by id, with
    // its null result, tells the two apart.
    EXPECT_EQ(inventory.GetSkinIndex("NOBODY"), 0);
    EXPECT_EQ(inventory.GetSkinIndex("BASE_4"), 3);

    Prefs::SetInt(PrefsKeys::UnlockedSkin("BASE_4"), 1);
    inventory.UnlockSkin("BASE_4");
    // This index counts unlocked skins, not catalogue entries: with DEFAULT_1 and BASE_4 unlocked,
    // 1 means BASE_4, whose catalogue index is 3.
    inventory.SetPlayerSkin(1); // the second unlocked skin
    EXPECT_EQ(inventory.GetSkinForTeam(TeamId::Player).Id, "BASE_4");
    inventory.SetPlayerSkin(2); // beyond the unlocked ones
    EXPECT_EQ(inventory.GetSkinForTeam(TeamId::Player).Id, "BASE_4");

    inventory.UseSkin("MODEL_1"); // locked
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::CURRENT_SKIN));
    inventory.UseSkin("BASE_4");
    EXPECT_EQ(Prefs::GetString(PrefsKeys::CURRENT_SKIN), "BASE_4");
}

TEST_F(InventoryTest, TheMaintenanceShuffleKeepsTheFirstFourteenEntries) {
    InventoryManager& inventory = Load(Catalogue(18, 2));
    std::vector<std::string> logged;
    Console::SetVerbose(true);
    // The sink writes to a local vector, so it must be removed before that vector goes out of
    // scope.
    Console::SetSink([&logged](Console::Level, std::string_view line) { logged.emplace_back(line); });
    // A copy, because RandomizeList reorders the inventory's own list in place.
    const std::vector<Skin> before = inventory.SkinParameter.Skins;
    inventory.RandomizeList();
    Console::SetSink(nullptr);
    Console::SetVerbose(false);

    const std::vector<Skin>& after = inventory.SkinParameter.Skins;
    EXPECT_EQ(logged, std::vector<std::string>{"MODEL_2"});
    ASSERT_EQ(after.size(), before.size());
    // Of twenty entries the last six may move. Their new order is random, so only their contents
    // are compared, and multisets would also reveal a skin lost or doubled.
    std::multiset<std::string> tailBefore, tailAfter;
    for (size_t i = 0; i < after.size(); ++i) {
        if (i < 14) {
            EXPECT_EQ(after[i].Id, before[i].Id) << i;
        } else {
            tailBefore.insert(before[i].Id);
            tailAfter.insert(after[i].Id);
        }
    }
    EXPECT_EQ(tailAfter, tailBefore);
}

} // namespace
