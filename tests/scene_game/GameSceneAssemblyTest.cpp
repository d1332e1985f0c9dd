/*
 * Builds the complete game scene from the repository's content inside a real Engine, steps it and
 * inspects the managers, objects and screens that result. A test first stores the preferences it
 * depends on, then loads the scene, then runs enough frames for the start-up to finish, because
 * the load reads the preferences and part of the start-up is spread over frames. Preferences and
 * bundle settings outlive an engine, so they are reset around each fixture test. Managers are
 * reached through their static Get() after the load, and asked for again once a reload has
 * happened. The final test builds its own engines, to compare two whole runs.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ColourContrast.h"
#include "game/content/PrefsKeys.h"
#include "game/content/Tuning.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/devtools/RunMonitor.h"
#include "game/features/FeatureManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MatchState.h"
#include "game/maps/LevelMapsManager.h"
#include "game/maps/MapInfo.h"
#include "game/presentation/BannerInset.h"
#include "game/presentation/CameraCanvasScaler.h"
#include "game/presentation/EnrollFX.h"
#include "game/presentation/Rotate.h"
#include "game/presentation/TallScreenAdjuster.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/ColorManager.h"
#include "game/progress/RankManager.h"
#include "game/scene/GameSceneAssembly.h"
#include "game/skins/InventoryManager.h"
#include "game/spawn/ObjectPool.h"
#include "game/spawn/PoolManager.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/InGameFeedback.h"
#include "game/ui/UIArrowhead.h"
#include "game/ui/UIManager.h"
#include "platform/content/BundleService.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// Thirty steps make one second, the time most tests give the home screen to come up.
constexpr float kFrame = 1.0f / 30.0f;

// The game scene as the program builds it, from the content of the repository.
class GameSceneTest : public ::testing::Test {
protected:
    Engine engine;

    // Only prepares: wiping the preferences drops any rank, cohort or map stored by an earlier
    // test, and registering the scenes builds nothing yet. That leaves each test room to store its
    // own preferences before LoadSceneNow.
    void SetUp() override {
        Prefs::DeleteAll();
        BundleService::Settings bundles; // the shipped bundles, never cached
        bundles.baseDirectory = std::string(THRONGS_SOURCE_DIR) + "/content";
        BundleService::Configure(bundles);
        RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
    }

    // Runs while the engine member is still alive. The bundle service is stopped first and then
    // given its default settings back, so that the next test does not inherit this content
    // directory.
    void TearDown() override {
        BundleService::Shutdown();
        BundleService::Configure({});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }

    // Steps up to the frame in which the catalogue's chosen map is populated.
    void PopulateMap() {
        // Waits two seconds at most and stops in the very frame in which the teams appear, because
        // the path graph test counts its own frames from that point.
        for (int i = 0; i < 60 && MinionManager::Get().GetNbTeam() == 0; ++i)
            engine.Frame(kFrame);
        ASSERT_GT(MinionManager::Get().GetNbTeam(), 0);
    }
};

TEST_F(GameSceneTest, PopulatesTheMapAndBringsUpTheHomeScreen) {
    Prefs::SetInt(PrefsKeys::PLAYER_PREFS_XP, 100); // a rank whose crowds start with members
    engine.LoadSceneNow(0);
    Frames(30);
    const GameManager& game = GameManager::Get();
    EXPECT_TRUE(MatchState::Get().IsOnHome());
    EXPECT_FALSE(game.references.LoadingScreen->activeSelf());
    const MinionManager& minions = MinionManager::Get();
    EXPECT_EQ(minions.GetNbTeam(), Tuning::Get().TeamCount);
    ASSERT_TRUE(minions.Player);
    EXPECT_TRUE(minions.GetLeader(TeamId::Player)->IsPlayer());
    // Each crowd starts with the reward of its leader's rank.
    const std::vector<PlayerRankInfos>& ranks = RankManager::Get().RankInfos;
    // Teams are numbered from 1, while ranks index the table from 0. The at() call throws on a
    // rank outside the table instead of reading past its end.
    for (int team = 1; team <= minions.GetNbTeam(); ++team)
        EXPECT_EQ(minions.GetTeamSize(TeamId{team}),
                  ranks.at(static_cast<size_t>(minions.GetLeader(TeamId{team})->Rank())).reward)
            << team;
    // Without members the loop below would pass without having checked anything.
    ASSERT_GT(minions.GetTeamSize(TeamId::Player), 0);
    for (const auto& member : minions.GetMinionsDatas(TeamId::Player))
        EXPECT_TRUE(member->rigid->isKinematic()) << "the player's crowd stands still at home";
}

// Every text that sits on a button's own opaque fill, on every screen (shown or not yet),
// reads on it at WCAG's 4.5:1; texts on a picture of their own inside the button are that
// picture's business, and a shadow copy is read through the text over it.
void ExpectTextsReadOn(const Transform& under, const Color& fill, const std::string& button) {
    for (const Transform* child : under.children()) {
        const GameObject& object = child->gameObject();
        // The skip drops the whole branch, not just this object: whatever lies under a nested
        // picture or button is no longer read against the outer fill.
        if (object.GetComponent<Image>() || object.GetComponent<Button>() || object.name() == "Shadow")
            continue;
        if (const Text* text = object.GetComponent<Text>()) {
            // The fill is handed down unchanged, so a text several levels deep is still measured
            // against the button's own colour. The button's name is passed along for the failure
            // message alone.
            EXPECT_GE(ContrastRatio(text->color(), fill), 4.5f) << button << "/" << object.name();
        }
        ExpectTextsReadOn(*child, fill, button);
    }
}

void ExpectButtonsReadable(const Transform& under) {
    const GameObject& object = under.gameObject();
    const Image* fill = object.GetComponent<Image>();
    // An alpha of exactly 1 is required because a translucent fill mixes with whatever lies behind
    // it, and its own colour would then not be what the text is read on.
    if (object.GetComponent<Button>() && fill && fill->color().a == 1)
        ExpectTextsReadOn(under, fill->color(), object.name());
    // The walk goes on below a button too, so a button nested in another is measured on its own
    // fill.
    for (const Transform* child : under.children())
        ExpectButtonsReadable(*child);
}

TEST_F(GameSceneTest, EveryButtonsTextsReadOnItsFill) {
    engine.LoadSceneNow(0);
    // Gives the start-up its second, so that objects created in the first frames are covered as
    // well.
    Frames(30);
    ASSERT_TRUE(MatchState::Get().IsOnHome());
    for (const GameObject* root : engine.roots())
        ExpectButtonsReadable(root->transform());
}

// The switchboard applies the features of the player's cohort as the scene is built; a
// load for another cohort starts again from the default physics tuning.
TEST_F(GameSceneTest, AppliesTheFeaturesOfTheStoredCohortAtEachLoad) {
    engine.LoadSceneNow(0);
    EXPECT_TRUE(FeatureManager::Get().AppliedFeatures().empty()) << "a player in no test";
    EXPECT_EQ(Tuning::Get().GameTimerDuration, 90);

    // Storing the cohort changes nothing by itself; the load that follows reads it and brings the
    // match timer from 90 down to 75.
    Prefs::SetString(PublisherSdk::CohortKey, "FastGame");
    engine.LoadSceneNow(0);
    EXPECT_EQ(FeatureManager::Get().AppliedFeatures(), std::vector<std::string>{"FeatureGameTime"});
    EXPECT_EQ(Tuning::Get().GameTimerDuration, 75);

    // Unlike the stored preference above, this call takes effect at once: the iterations are
    // checked before another load. The load after it must arrive at the same value, so the cohort
    // has to be remembered.
    FeatureManager::Get().SetCohort("PhysicsOptims");
    EXPECT_EQ(Physics::settings().velocityIterations, 4);
    engine.LoadSceneNow(0);
    EXPECT_EQ(Physics::settings().velocityIterations, 4);
    FeatureManager::Get().SetCohort("Control");
    engine.LoadSceneNow(0);
    // An engine load by itself keeps the physics settings, so the return to the defaults must come
    // from the building of the game scene.
    EXPECT_EQ(Physics::settings().velocityIterations, PhysicsSettings{}.velocityIterations);
    EXPECT_EQ(Physics::settings().positionIterations, PhysicsSettings{}.positionIterations);
    EXPECT_TRUE(Physics::settings().autoSyncTransforms);
}

// What the editor would have placed: the shared pools filled with their templates, the
// marker conversion, and the components that adapt the screens.
TEST_F(GameSceneTest, PlacesThePoolsTheMigrationAndTheScreenAdaptation) {
    // Stands for a player who still has the older marker. It must be stored before the load for
    // the start-up to find it.
    Prefs::SetInt(PrefsKeys::FIRST_LAUNCH, 1);
    engine.LoadSceneNow(0);
    Frames(1);

    const PoolManager::EditorReferences& pools = PoolManager::Get().references;
    // One row per shared pool. The flag tells which component its copies must carry: floating text
    // for the feedback pool, a particle burst for the two enroll pools.
    const struct {
        const char* name;
        const ObjectPool* pool;
        bool floatingText;
    } cases[] = {{"FeedbackPool", pools.FeedbackPool.get(), true},
                 {"EnrollFXPool", pools.EnrollFXPool.get(), false},
                 {"EnrollFXPoolPlayer", pools.EnrollFXPoolPlayer.get(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.pool, nullptr);
        // Exactly one allocation step: the pools were filled once and nothing has made them grow.
        ASSERT_EQ(c.pool->poolSize(), c.pool->reallocationSize);
        for (const Ref<GameObject>& copy : c.pool->pool()) {
            ASSERT_TRUE(copy);
            EXPECT_FALSE(copy->activeSelf()) << "free until handed out";
            if (c.floatingText) {
                const InGameFeedback* text = copy->GetComponent<InGameFeedback>();
                ASSERT_NE(text, nullptr);
                EXPECT_TRUE(text->references.Text);
            } else {
                const EnrollFX* burst = copy->GetComponent<EnrollFX>();
                // Stops the test on a missing component, because the next lines read through the
                // pointer.
                ASSERT_NE(burst, nullptr);
                ASSERT_EQ(burst->references.Particles.size(), 1u);
                EXPECT_TRUE(burst->references.Particles[0]);
            }
        }
    }

    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::FIRST_LAUNCH));
    // The marker is not just dropped: it has been turned into a launch count, which stands at 2
    // after this start.
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::QUILLBOX_APP_LAUNCH_COUNT, 0), 2);

    const GameManager& game = GameManager::Get();
    const auto* adjuster = Camera::main()->GetComponent<TallScreenAdjuster>();
    ASSERT_NE(adjuster, nullptr);
    // A single entry, and the next check pins down which: the transform of the game screen itself.
    ASSERT_EQ(adjuster->canvasContent.size(), 1u);
    EXPECT_EQ(adjuster->canvasContent[0].get(),
              UIManager::Get().references.Game->GetComponent<RectTransform>());
    const GameObject& canvas = *game.references.GameCanvas;
    EXPECT_NE(canvas.GetComponent<CameraCanvasScaler>(), nullptr);
    EXPECT_EQ(canvas.GetComponent<Canvas>()->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
    // Both end screens, with and without a reward, need room for the banner, so the check runs
    // over the two sets of panels.
    for (const UIManager::GameOverPanels* panels :
         {&UIManager::Get().references.gameOver, &UIManager::Get().references.gameOverGetReward})
        EXPECT_NE(panels->GameOver->GetComponent<BannerInset>(), nullptr) << panels->GameOver->name();
    // Searched without inactive objects, so this also needs the loading screen to be still up
    // after one frame. The skin pop-up is searched with them included.
    EXPECT_NE(game.references.LoadingScreen->GetComponentInChildren<Rotate>(), nullptr);
    EXPECT_NE(UIManager::Get().references.SkinPopUp->GetComponentInChildren<Rotate>(true), nullptr);
}

// Whatever the map's objects do in their first frames, the graph is scanned again after
// the start-up's two end-of-frame waits.
TEST_F(GameSceneTest, TheStartUpScansThePathGraphAgain) {
    engine.LoadSceneNow(0);
    // Has to come before the obstacle source is replaced, so that the first scan sees the real
    // map.
    PopulateMap(); // the spawner populated the map and scanned it
    Pathfinder& paths = Pathfinder::Get();
    const Vector2 spot{0, 0};
    // Puts a single box of 4 by 4 on the map's centre. Replacing the source does not change the
    // graph, which takes the box in at its next scan.
    paths.obstacleSource = [spot] { return std::vector<ObstacleBox>{{spot, {4, 4}, 0}}; };
    // The cell number is kept so that both checks ask about the same cell. The dereference needs
    // the spot to lie within the graph.
    const int cell = *paths.graph()->CellAt(spot);
    // If the cell were blocked already, the final check would pass without a second scan.
    ASSERT_TRUE(paths.graph()->IsWalkable(cell)) << "the map's centre is a crossing";
    // One frame for each of the two end-of-frame waits.
    Frames(2);
    EXPECT_FALSE(paths.graph()->IsWalkable(cell));
}

// The statistics' pool figure counts what the pools hold besides the units; the units the
// map had no room for make up the rest of the minions it should hold.
TEST_F(GameSceneTest, TheMatchStatisticsCountThePooledCopies) {
    GameObject* tools = GameObject::Create("Devtools");
    // The monitor is created before the scene is loaded, so it would be swept away by the load
    // without this.
    Object::DontDestroyOnLoad(tools);
    tools->AddComponent<RunMonitor>(RunMonitor::Plan{1, 1, true});
    engine.LoadSceneNow(0);
    Frames(30);
    int units = 0;
    int leaders = 0;
    for (const GameObject* root : engine.roots()) {
        // Inactive objects are included, because units waiting in their pool are switched off.
        // Leaders carry a MinionBase too and are counted in both figures.
        units += static_cast<int>(root->GetComponentsInChildren<MinionBase>(true).size());
        leaders += static_cast<int>(root->GetComponentsInChildren<MinionLeader>(true).size());
    }
    const int minionsMax = SpawnManager::Get().population.nbMinionMax;
    // Starts just before the match. The captured text is parsed as one JSON document, so a second
    // line or a stray message on standard output would make the parse throw.
    testing::internal::CaptureStdout();
    GameManager::Get().GameStart();
    Frames(60);
    // Ends the match after two seconds of play; the ten frames after it leave time for the
    // statistics line to be printed.
    GameManager::Get().Reset();
    Frames(10);
    const std::string printed = testing::internal::GetCapturedStdout();
    const auto line = nlohmann::json::parse(printed);
    // The figure must be the units counted above plus 3 * 24 = 72 other copies.
    EXPECT_EQ(line["pool"].get<int>(), units + 3 * 24) << printed;
    // Leaders are taken off because the maximum concerns minions alone. With 300 as the maximum
    // and 290 minions found, for example, the line would have to report 10 unplaced.
    EXPECT_EQ(units - leaders + line["unplaced"].get<int>(), minionsMax) << printed;
    Object::DestroyImmediate(tools);
}

TEST_F(GameSceneTest, EveryTeamWearsASkinOfItsOwnFromTheFirstHomeScreen) {
    engine.LoadSceneNow(0);
    Frames(30);
    const InventoryManager& inventory = InventoryManager::Get();
    const MinionManager& minions = MinionManager::Get();
    // A set keeps one copy of equal ids, so a size of 10 at the end proves that no two teams share
    // a skin.
    std::set<std::string> worn;
    int ownModels = 0;
    for (int team = 1; team <= minions.GetNbTeam(); ++team) {
        const Skin& skin = inventory.GetSkinForTeam(TeamId{team});
        worn.insert(skin.Id);
        const MinionBase& leader = *minions.GetLeader(TeamId{team})->Owner();
        // A base-mesh skin keeps the default model as the avatar and differs by colour. Another
        // skin brings its own model, placed under the leader, and the default one must then be
        // hidden or both would be drawn.
        if (skin.IsBaseMesh) {
            EXPECT_EQ(leader.references.Avatar.get(), leader.references.DefaultSkin.get()) << team;
        } else {
            ++ownModels;
            EXPECT_FALSE(leader.references.DefaultSkin->activeSelf()) << team;
            EXPECT_EQ(leader.references.Avatar->transform().parent(), &leader.transform()) << team;
        }
        EXPECT_EQ(leader.references.Mesh->DrawColor(), skin.MeshColor) << team;
    }
    EXPECT_EQ(worn.size(), 10u);
    // The limit of two own models concerns the teams besides the player's. If the player wears one
    // and two others do, the count is 3 - 1 = 2, which still passes.
    EXPECT_LE(ownModels - (inventory.GetSkinForTeam(TeamId::Player).IsBaseMesh ? 0 : 1), 2);
    EXPECT_EQ(AchievementManager::Get().Achievements().size(), 14u);
    EXPECT_EQ(ColorManager::Get().MaxIndex(), 9);
    EXPECT_NE(GameObject::Find("PassiveDailyCheck"), nullptr);
    EXPECT_TRUE(Prefs::HasKey(PrefsKeys::LAST_CONNECTION));
}

TEST_F(GameSceneTest, AMatchEndsAndTheSceneIsBuiltAgain) {
    engine.LoadSceneNow(0);
    Frames(30);
    GameManager::Get().GameStart();
    Frames(60);
    GameManager::Get().GameOver(false);
    GameManager::Get().Reset();
    // Read after Reset, so the comparison shows that the load happens during the coming frames and
    // that it happens exactly once.
    const int loads = engine.sceneLoads();
    Frames(40);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    EXPECT_TRUE(MatchState::Get().IsOnHome());
    // Asks for the manager again instead of keeping one from before the reload, since the scene
    // has been rebuilt in between.
    EXPECT_EQ(MinionManager::Get().GetNbTeam(), Tuning::Get().TeamCount);
}

// Each load wires its new registry once: every event of the crowd has its listeners, and
// those of the scene before are gone with it.
TEST_F(GameSceneTest, EveryLoadConnectsTheCrowdsEventsToTheDisplayCameraCountersAndSounds) {
    // The second round matters most: if listeners were added to an old registry instead of a new
    // one, a count of 1 would become 2.
    for (int load = 0; load < 2; ++load) {
        engine.LoadSceneNow(0);
        // Taken inside the loop, because the registry belongs to the scene that has just been
        // built.
        const CrowdEvents& events = MinionManager::Get().events;
        EXPECT_EQ(events.MembershipChanged.ListenerCount(), 1u) << "the display";
        EXPECT_EQ(events.PlayerCrowdResized.ListenerCount(), 1u) << "the camera";
        EXPECT_EQ(events.PlayerGainShown.ListenerCount(), 1u) << "the display";
        EXPECT_EQ(events.LeaderKilled.ListenerCount(), 3u) << "the display, the counters and the sounds";
        EXPECT_EQ(events.PlayerEnrolled.ListenerCount(), 2u) << "the counters and the sounds";
        for (const size_t counters : {events.KillBooked.ListenerCount(), events.PlayerAlone.ListenerCount()})
            EXPECT_EQ(counters, 1u) << "the counters";
    }
}

TEST_F(GameSceneTest, EveryLeaderGetsItsMarkerShownFromTheMatchStartUntilItsEnd) {
    engine.LoadSceneNow(0);
    Frames(30);
    GameManager& game = GameManager::Get();
    const MinionManager& minions = MinionManager::Get();
    // One canvas holds the markers, so hiding or showing it switches them together: off at home,
    // on during the match, off again at its end.
    const Canvas* markers = UIManager::Get().references.CanvasOffscreenIndicator.get();
    ASSERT_NE(markers, nullptr);
    EXPECT_FALSE(markers->gameObject().activeInHierarchy());
    game.GameStart();
    Frames(2);
    EXPECT_TRUE(markers->gameObject().activeInHierarchy());
    for (int team = 1; team <= minions.GetNbTeam(); ++team) {
        // The leader stores its marker under a more general type. The cast gives null for a
        // different kind, which the next check reports with the team's number.
        const auto* marker =
            dynamic_cast<const UIArrowhead*>(minions.GetLeader(TeamId{team})->Arrowhead.get());
        ASSERT_NE(marker, nullptr) << team;
        // The marker counts the leader as well: a crowd of 5 has to show "6".
        EXPECT_EQ(marker->references.OutsideMinionCount->text(),
                  std::to_string(minions.GetTeamSize(TeamId{team}) + 1));
        const bool inside = marker->references.InsideScreenObject->activeSelf();
        // The two states must differ, so both faces showing and neither showing fail alike.
        EXPECT_NE(inside, marker->references.OutsideScreenObject->activeSelf()) << "one face at a time";
    }
    // Cast as a reference this time, so a wrong type throws instead of giving null.
    const auto& playerMarker =
        dynamic_cast<const UIArrowhead&>(*minions.GetLeader(TeamId::Player)->Arrowhead);
    EXPECT_EQ(playerMarker.references.InsideNameText->text(),
              minions.GetLeader(TeamId::Player)->PlayerName());
    EXPECT_TRUE(playerMarker.references.InsideScreenObject->activeSelf()) << "the camera follows the player";
    game.GameOver(false);
    // No frame is stepped after GameOver, so the markers have to be hidden within the call itself.
    EXPECT_FALSE(markers->gameObject().activeInHierarchy());
    EXPECT_FALSE(minions.GetLeader(TeamId{2})->GetComponent<OffScreenIndicator>()->enabled());
}

// Harbour has fewer spawn points than there are teams.
TEST_F(GameSceneTest, AMapChangeOnTheHomeScreenPutsEveryLeaderOnTheMapShown) {
    engine.LoadSceneNow(0);
    Frames(30);
    LevelMapsManager& maps = LevelMapsManager::Get();
    ASSERT_EQ(maps.GetMapName(), "Downtown");
    const MinionManager& minions = MinionManager::Get();
    ASSERT_EQ(minions.GetNbTeam(), 10);
    // The leaders' places are checked right after this, without a frame between, so the change
    // must move them before it returns.
    maps.ChangeMap("Harbour");
    ASSERT_EQ(maps.GetMapName(), "Harbour");
    const MapInfo& shown = *maps.CurrentMap()->GetComponentInChildren<MapInfo>(true);
    // The premise of the test: with ten leaders and fewer spawn points, some leaders must be given
    // a place that is not a spawn point of their own.
    ASSERT_LT(shown.Spawners.size(), 10u);
    // Filled as the loop goes, so a leader is compared with those placed before it. For ten
    // leaders that makes 45 pairs, each measured once.
    std::vector<Vector3> spots;
    for (int team = 1; team <= minions.GetNbTeam(); ++team) {
        const MinionLeader& leader = *minions.GetLeader(TeamId{team});
        EXPECT_EQ(leader.transform().parent(), &shown.MinionContent->transform()) << team;
        EXPECT_TRUE(leader.gameObject().activeInHierarchy()) << team;
        const Vector3 at = leader.transform().position();
        for (const Vector3& other : spots)
            EXPECT_GT(Vector3::Distance(at, other), 5) << "team " << team << " stands on another leader";
        spots.push_back(at);
    }
    // Its crates were placed as it was shown, before the leaders came, and clear of them.
    ASSERT_NE(shown.Obstacles.get(), nullptr);
    const std::vector<Transform*> crates = shown.Obstacles->transform().children();
    // Also keeps the distance check below from passing on an empty list.
    EXPECT_GT(crates.size(), 10u);
    // Both points are flattened to z = 0 first, so that a difference in depth cannot make a crate
    // seem further from a leader than it is on the ground.
    for (const Transform* crate : crates)
        for (const Vector3& leader : spots)
            EXPECT_GT(
                Vector3::Distance({leader.x, leader.y, 0}, {crate->position().x, crate->position().y, 0}), 8);
}

TEST_F(GameSceneTest, OnAMapOfFewerSpawnPointsAPlayerKilledFirstIsLastOfTheTeamsThatPlayed) {
    // Makes the first load start on Harbour. In the map change test the ten teams already existed
    // when Harbour was shown; here the map itself limits how many are created.
    Prefs::SetString(LevelMapsManager::PLAYER_PREFS_LAST_SELECTED_MAP, "Harbour");
    BundleService::Settings bundles; // taken at once, not raced against the start-up's wait
    bundles.baseDirectory = std::string(THRONGS_SOURCE_DIR) + "/content";
    bundles.awaitSeconds = 10;
    BundleService::Configure(bundles);
    engine.LoadSceneNow(0);
    Frames(30);
    ASSERT_EQ(LevelMapsManager::Get().GetMapName(), "Harbour");
    const int teams = MinionManager::Get().GetNbTeam();
    // The premise of the test: if the two numbers were equal, the ranking below could not show
    // which one it is based on.
    ASSERT_LT(teams, Tuning::Get().TeamCount);
    GameManager::Get().GameStart();
    Frames(2);
    MinionManager::Get().GetLeader(TeamId::Player)->Dead(TeamId{2});
    // The first to die takes the last place among the teams that played. With 8 teams on the map
    // and 10 in the tuning, that would be 8 and not 10.
    EXPECT_EQ(GameManager::Get().GetDeadRanking(), teams);
}

// A run from a fresh engine and physics world, as a seeded program run starts.
std::vector<float> SeededRun(uint32_t seed) {
    // Declared outside the inner block, which destroys the engine before the result is returned,
    // so that a second call does not overlap with the first one's engine.
    std::vector<float> coordinates;
    {
        Engine engine;
        // A run may store progress, and the next one would then start from different preferences
        // and could play differently.
        Prefs::DeleteAll();
        RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
        Random::InitState(seed);
        engine.LoadSceneNow(0);
        // Four seconds in all: the match starts at frame 30, after one second on the home screen,
        // and plays for the remaining 90 frames.
        for (int frame = 0; frame < 120; ++frame) {
            if (frame == 30)
                GameManager::Get().GameStart();
            engine.Frame(kFrame);
        }
        const MinionManager& minions = MinionManager::Get();
        // Coordinates are gathered by team and then by member, so two runs agree only if their
        // crowds also have the same members in the same order.
        for (int team = 1; team <= minions.GetNbTeam(); ++team)
            for (const auto& member : minions.GetMinionsDatas(TeamId{team})) {
                coordinates.push_back(member->position.x);
                coordinates.push_back(member->position.y);
            }
    }
    return coordinates;
}

TEST(GameSceneRuns, SameSeedSameMatch) {
    const std::vector<float> first = SeededRun(42);
    // Two empty lists would be equal as well, so the comparison below needs this to mean
    // something.
    EXPECT_FALSE(first.empty());
    // Floats are compared exactly, with no tolerance: a single draw or step taken in a different
    // order is enough to fail.
    EXPECT_EQ(first, SeededRun(42));
}
} // namespace
