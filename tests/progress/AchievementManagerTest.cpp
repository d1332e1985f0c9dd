/*
 * Drives the achievement store through its counters and checks what reaches the achievements, the
 * saved prefs and the inventory. The fixture clears the prefs, loads a scene with an inventory and
 * a store of three templates, runs a frame and only then plugs in a logging unlocker. A test
 * changes a counter through the store, which raises an event under the counter's name; an enabled
 * achievement on that counter reacts by validating itself and unlocking its skin. Writing to Prefs
 * directly raises no event, which is how tests seed values. The last two tests build their own
 * engine, for counter limits and translated descriptions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "game/content/PrefsKeys.h"
#include "game/progress/Achievement.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/AchievementTemplate.h"
#include "game/skins/InventoryManager.h"
#include "game/skins/InventoryUnlock.h"
#include "platform/core/ColorUtility.h"
#include "platform/core/UtcClock.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "tests/core/TempFolder.h"
#include "tests/progress/TempStore.h"
#include "tests/progress/TestAchievements.h"
#include "tests/skins/TestCatalogue.h"

namespace {
using namespace std::chrono;

// Keeps the ids in call order, duplicates included, so a test sees how often a skin was unlocked
// as well as which. Being a component, it also serves as the owner that event listeners are
// registered under.
class UnlockLog final : public InventoryUnlock {
public:
    void SkinUnlocked(const Skin& skin) override { ids.push_back(skin.Id); }
    std::vector<std::string> ids;
};

// The achievement's id becomes the name followed by the objective, so "BigCrowd" with 50 is
// "BigCrowd50". The text key is fixed to the one that the description test supplies.
AchievementDefinition Definition(const std::string& name, AchievementKeys key, int objective,
                                 const std::string& skin) {
    return AchievementCounting(name, key, objective, skin, "_GATHER");
}

// The store with three achievements, and an inventory whose unlocks are logged.
class AchievementTest : public ::testing::Test {
protected:
    Engine engine;
    // Belongs to the scene, not to the fixture, and is set only at the end of SetUp.
    UnlockLog* unlocks = nullptr;

    void SetUp() override {
        // Counters, validation times and unlocked skins are all kept in the prefs, so they must go
        // before the scene is built or one test's progress would show up in the next.
        Prefs::DeleteAll();
        engine.RegisterScene(0, [] {
            GameObject::Create("InventoryManager")->AddComponent<InventoryManager>()->SkinParameter =
                Catalogue(10, 1);
            auto* store = GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
            // Two achievements share the Minions counter and the name; only the objective keeps
            // their ids apart. The tests rely on this order and on these objectives.
            for (const AchievementDefinition& definition :
                 {Definition("BigCrowd", AchievementKeys::Minions, 50, "BASE_2"),
                  Definition("Hunter", AchievementKeys::Kill, 2, "MODEL_1"),
                  Definition("BigCrowd", AchievementKeys::Minions, 300, "BASE_3")})
                store->references.achievementTemplates.push_back(AchievementTemplate(definition));
        });
        engine.LoadSceneNow(0);
        engine.Frame(1.0f / 30);
        // Created after the first frame, so the log holds only what the test itself unlocks.
        unlocks = GameObject::Create("Unlocker")->AddComponent<UnlockLog>();
        InventoryManager::Get().Unlocker = unlocks;
    }
    // The clock is static: a time fixed by one test would otherwise still hold in the next.
    void TearDown() override { UtcClock::SetNow(std::nullopt); }

    static AchievementManager& Store() { return AchievementManager::Get(); }
    // The skin must belong to one of the three templates, as the lookup gives null for others.
    static Achievement& Get(const std::string& skin) { return *Store().GetAchievementForSkin(skin); }
};

TEST_F(AchievementTest, TemplatesBecomeAchievementsUnderTheStoreInOrder) {
    const auto& achievements = Store().Achievements();
    ASSERT_EQ(achievements.size(), 3u);
    EXPECT_EQ(achievements[0]->achievementId, "BigCrowd50");
    EXPECT_EQ(achievements[1]->achievementId, "Hunter2");
    EXPECT_EQ(achievements[2]->achievementId, "BigCrowd300");
    EXPECT_EQ(achievements[0]->keysString, std::vector<std::string>{"Minions"});
    EXPECT_EQ(achievements[1]->transform().parent(), &Store().transform());
    EXPECT_EQ(Store().GetAchievementForSkin("MODEL_1"), achievements[1].get());
    EXPECT_EQ(Store().GetAchievementForSkin("NOBODY"), nullptr);
}

// The last argument of SetPersistentData chooses between keeping the best value (true) and plain
// overwriting (false).
TEST_F(AchievementTest, ABestValueIsStoredOnlyWhenItBeatsTheStoredOneAndTheEventFiresAnyway) {
    struct Case {
        int stored, offered, kept;
    };
    // With 5 offered, a stored 7 stays, a stored 5 is equal and stays, and a stored 4 becomes 5.
    for (const Case c : {Case{7, 5, 7}, Case{5, 5, 5}, Case{4, 5, 5}}) {
        Prefs::SetInt("Rank", c.stored);
        int events = 0;
        AchievementManager::StartListening("Rank", *unlocks, [&events] { ++events; });
        Store().SetPersistentData(AchievementKeys::Rank, c.offered, true);
        // The callback refers to a counter local to this round, so it has to be removed before the
        // round ends.
        AchievementManager::StopListening("Rank", *unlocks);
        EXPECT_EQ(Prefs::GetInt("Rank"), c.kept) << c.stored << " vs " << c.offered;
        EXPECT_EQ(events, 1) << c.stored << " vs " << c.offered;
    }
    // The last round left 5; without the best-value rule the lower 2 replaces it.
    Store().SetPersistentData(AchievementKeys::Rank, 2, false);
    EXPECT_EQ(Prefs::GetInt("Rank"), 2);
}

TEST_F(AchievementTest, ATemporaryValueShadowsTheStoredOneUntilItGoes) {
    Prefs::SetInt("GameScore", 40);
    Store().SetTemporaryData(AchievementKeys::GameScore, 3);
    // Adds to the temporary 3 and gives 5; the stored 40 takes no part in the sum.
    Store().IncrementTemporaryData(AchievementKeys::GameScore, 2);
    Store().IncrementTemporaryData(AchievementKeys::Kill, 1); // absent counts as 0
    EXPECT_EQ(Store().GetData(AchievementKeys::GameScore), 5);
    EXPECT_EQ(Store().GetData(AchievementKeys::Kill), 1);
    EXPECT_EQ(Prefs::GetInt("GameScore"), 40);
    Store().DeleteTemporaryData(AchievementKeys::GameScore);
    EXPECT_EQ(Store().GetData(AchievementKeys::GameScore), 40);
    // Kill has no stored value beneath the temporary one, so it reads 0 afterwards.
    Store().ResetTemporaryData();
    EXPECT_EQ(Store().GetData(AchievementKeys::Kill), 0);
    EXPECT_TRUE(Store().TemporaryDataStore().empty());
}

TEST_F(AchievementTest, ASessionCounterStopsAtTheIntLimitAndDeletingAStoredOneRaisesNothing) {
    Store().SetTemporaryData(AchievementKeys::Kill, INT_MAX - 1);
    // The plain sum would be 4 above INT_MAX, and signed overflow is undefined, so the counter has
    // to saturate.
    Store().IncrementTemporaryData(AchievementKeys::Kill, 5);
    EXPECT_EQ(Store().GetData(AchievementKeys::Kill), INT_MAX);
    Prefs::SetInt("Rank", 3);
    int events = 0;
    AchievementManager::StartListening("Rank", *unlocks, [&events] { ++events; });
    Store().DeletePersistentData(AchievementKeys::Rank);
    EXPECT_FALSE(Prefs::HasKey("Rank"));
    EXPECT_EQ(events, 0);
}

TEST_F(AchievementTest, ProgressBeyondTheObjectiveReadsAsItIsUntilValidated) {
    Achievement& crowd = Get("BASE_2");
    Prefs::SetInt("Minions", 60); // no event: not checked yet
    // 60 of 50 is 1.2: the ratio is not capped before validation.
    EXPECT_FLOAT_EQ(crowd.GetPercent(), 1.2f);
    EXPECT_TRUE(crowd.IsValid());
    EXPECT_FALSE(crowd.IsValidated());
    // Fixes the time so that the validation stamp below can be compared exactly.
    UtcClock::SetNow(sys_days{2025y / March / 9} + 8h + 30min);
    crowd.CheckValidation();
    EXPECT_TRUE(crowd.IsValidated());
    // Once validated, the percentage reads 1 while the real state still tells 60.
    EXPECT_FLOAT_EQ(crowd.GetPercent(), 1.0f);
    EXPECT_EQ(crowd.GetRealCurrentState(), 60);
    // The stamp is saved under the achievement's id plus "_v", in UTC with milliseconds.
    EXPECT_EQ(Prefs::GetString("BigCrowd50_v"), "2025-03-09T08:30:00.000Z");
    EXPECT_EQ(unlocks->ids, std::vector<std::string>{"BASE_2"});
}

TEST_F(AchievementTest, ACounterReachingAnObjectiveUnlocksItsSkinOnce) {
    Store().SetPersistentData(AchievementKeys::Kill, 1, true);
    EXPECT_TRUE(unlocks->ids.empty());
    // Reaches the objective of 2 exactly; the further step to 3 must not unlock the skin a second
    // time.
    Store().SetPersistentData(AchievementKeys::Kill, 2, true);
    Store().SetPersistentData(AchievementKeys::Kill, 3, true);
    EXPECT_EQ(unlocks->ids, std::vector<std::string>{"MODEL_1"});
    EXPECT_TRUE(InventoryManager::Get().GetSkin("MODEL_1")->Unlocked);
    EXPECT_TRUE(Prefs::HasKey(PrefsKeys::UnlockedSkin("MODEL_1")));
    // The other counters' achievements are left alone.
    EXPECT_FALSE(Get("BASE_2").IsValidated());
    EXPECT_FALSE(Get("BASE_3").IsValidated());
}

TEST_F(AchievementTest, ADisabledAchievementStopsListening) {
    Achievement& hunter = Get("MODEL_1");
    hunter.SetEnabled(false);
    // 5 is well past the objective of 2, so only the missing listener can keep the achievement
    // from validating.
    Store().SetPersistentData(AchievementKeys::Kill, 5, true);
    EXPECT_FALSE(hunter.IsValidated());
    hunter.SetEnabled(true);
    // Raises the counter from 5 to 6; this new event is what the enabled achievement gets to hear.
    Store().IncrementPersistentData(AchievementKeys::Kill, 1);
    EXPECT_TRUE(hunter.IsValidated());
}

TEST_F(AchievementTest, ADestroyedListenerIsNotCalled) {
    GameObject* listener = GameObject::Create("listener");
    int calls = 0;
    AchievementManager::StartListening("Kill", *listener->AddComponent<UnlockLog>(), [&calls] { ++calls; });
    // Destroys the owner at once, so it is already gone when the event is raised on the next line.
    Object::DestroyImmediate(listener);
    Store().IncrementPersistentData(AchievementKeys::Kill, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AchievementTest, TheDescriptionShowsTheObjectiveInTheSkinsColour) {
    const TempFolder texts{"throngs-achievement-texts"};
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Init reads it. {X} stands twice to check that both places are filled.
    std::ofstream(texts / "English.json") << R"({"_GATHER": "Gather {X} people, then {X} more"})";
    LocalizationManager::Init(texts.path().string());
    const std::string colour =
        "<color=#" + ColorUtility::ToHtmlStringRGBA(InventoryManager::Get().GetSkin("BASE_3")->UITextColor) +
        ">300</color>";
    EXPECT_EQ(Get("BASE_3").GetDescription(), "Gather " + colour + " people, then " + colour + " more");
    // The texts are static too and would outlive the temporary folder they came from.
    LocalizationManager::Reset();
}

struct Increment {
    int stored;
    int increment;
    int expected;
};

// A long-lived or damaged store can hold a counter at its limit: it stays there.
TEST(AchievementManagerTest, CountersStopAtTheirLimits) {
    // Declared before the engine and so destroyed after it: the scene's objects never outlive the
    // store they write to.
    const TempStore store;
    Engine engine;
    auto* achievements = GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    // No template is added, so only the arithmetic is at work. The rows cover a normal step,
    // landing on the limit, pushing past it by 1 and by 5, and the lower limit.
    const Increment cases[] = {
        {3, 1, 4},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, 5, INT_MAX},
        {INT_MIN, -1, INT_MIN},
    };
    for (const Increment& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " + " << c.increment);
        Prefs::SetInt("GamePlayed", c.stored);
        achievements->IncrementPersistentData(AchievementKeys::GamePlayed, c.increment);
        EXPECT_EQ(achievements->GetData(AchievementKeys::GamePlayed), c.expected);
        // Reads the value back from a reopened store, which shows that the capped number was saved
        // and not just held in memory.
        store.Reopen();
        EXPECT_EQ(Prefs::GetInt("GamePlayed"), c.expected);
    }
}

} // namespace

namespace {
// The shipped texts say the number of days right in every language, one day and more.
TEST(AchievementDescriptionTest, TheDaysOfReturnReadRightInEveryLanguage) {
    Prefs::DeleteAll();
    LocalizationManager::Init(std::string(THRONGS_SOURCE_DIR) + "/content/text");
    Engine engine;
    engine.RegisterScene(0, [] {
        auto* store = GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
        // One day and two days are enough to tell the singular wording from the plural. The skin
        // ids serve only to look the achievements up.
        for (const int days : {1, 2})
            store->references.achievementTemplates.push_back(
                AchievementTemplate(AchievementCounting("ComeBack", AchievementKeys::ConsecutiveDays, days,
                                                        "SKIN_" + std::to_string(days), "_ACH_DAYS")));
    });
    engine.LoadSceneNow(0);
    engine.Frame(1.0f / 30);
    // The text for one day carries no number in any of these languages, while the one for two days
    // does.
    const struct {
        const char* language;
        const char* one;
        const char* two;
    } cases[] = {
        {"English", "Come back another day", "Come back on 2 different days"},
        {"French", "Reviens jouer un autre jour", "Reviens jouer 2 jours différents"},
        {"German", "Komm an einem anderen Tag zurück", "Komm an 2 verschiedenen Tagen zurück"},
        {"Spanish", "Vuelve a jugar otro día", "Vuelve a jugar 2 días distintos"},
        {"Chinese", "改天再回来玩", "在2个不同的日子回来玩"},
        {"Korean", "다른 날 다시 방문하기", "서로 다른 2일에 다시 방문하기"},
    };
    const AchievementManager& store = AchievementManager::Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The achievements already exist when the language changes, so their descriptions must
        // follow the current language rather than the one at creation.
        ASSERT_TRUE(LocalizationManager::SetLanguage(c.language));
        EXPECT_EQ(store.GetAchievementForSkin("SKIN_1")->GetDescription(), c.one);
        EXPECT_EQ(store.GetAchievementForSkin("SKIN_2")->GetDescription(), c.two);
    }
    // The language is static state; later tests get English back.
    LocalizationManager::SetLanguage("English");
}
} // namespace
