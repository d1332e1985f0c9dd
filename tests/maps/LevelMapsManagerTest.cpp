/*
 * Runs the assembled game scene on the shipped content and checks which map is played, stored,
 * listed and shown while map bundles arrive, arrive late or fail. A test first adjusts the
 * catalogue, the loopback server and the preferences, then loads scene 0 and steps frames by hand.
 * Game time moves only with those frames, while transfers take real time, so the helpers either
 * sleep between frames or end the transfers outright. Results are read from the managers, the
 * preferences and the captured console lines. The map screen tests build on the same fixture and
 * open the panel once the maps are in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "../content/BundleTestArchive.h"
#include "../content/LoopbackServer.h"
#include "game/content/GameContentLoader.h"
#include "game/content/NameLists.h"
#include "game/content/UiLayoutLoader.h"
#include "game/content/UiSprites.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"
#include "game/maps/AssetLoader.h"
#include "game/maps/LevelMapsManager.h"
#include "game/maps/MapInfo.h"
#include "game/progress/RankManager.h"
#include "game/scene/GameSceneAssembly.h"
#include "game/skins/InventoryManager.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/MapUIManager.h"
#include "game/ui/UIMapSlot.h"
#include "platform/content/AssetBundle.h"
#include "platform/content/BundleService.h"
#include "platform/core/Console.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputFeed.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"

namespace {
// Thirty frames are one second of game time, which is how the frame counts in the tests are to be
// read.
constexpr float kFrame = 1.0f / 30.0f;
const std::string kContent = std::string(THRONGS_SOURCE_DIR) + "/content";

// Opened as binary so that the archive's bytes arrive unchanged. A file that cannot be opened
// gives an empty string.
std::string ShippedBundle(const std::string& name) {
    std::ifstream in(kContent + "/bundles/" + name + ".v1", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The shipped bundle `name` with its map template changed by `edit`.
std::string EditedBundle(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
    std::string error;
    const auto bundle = AssetBundle::Open(ShippedBundle(name), 0, name, 1 << 20, error);
    nlohmann::json map = nlohmann::json::parse(*bundle->LoadAsset(name + ".json"));
    edit(map);
    // The picture goes in as it was, so the edited template is what sets this bundle apart.
    // Entries other than these two are not carried over.
    return MakeBundleArchive(
        {{name + ".json", map.dump(), ""}, {name + ".png", *bundle->LoadAsset(name + ".png"), ""}});
}
} // namespace

// The game scene from the shipped content, its catalogue pointed where a test wants.
class LevelMapsManagerTest : public ::testing::Test {
protected:
    Engine engine;
    LoopbackServer server;
    // Each test has its own copy of the catalogue and may change it freely, as long as it does so
    // before the scene loads.
    GameContent content = LoadGameContent(kContent);
    NameLists names = LoadNameLists(kContent);
    UiLayouts layouts = LoadUiLayouts(kContent);
    std::vector<std::string> lines;

    void SetUp() override {
        // A map chosen in an earlier test would otherwise be taken for this player's stored
        // choice.
        Prefs::DeleteAll();
        LocalizationManager::Init(kContent + "/text");
        BundleService::Settings settings;
        settings.baseDirectory = kContent; // no cache: every test fetches
        BundleService::Configure(settings);
        Console::SetSink([this](Console::Level, std::string_view line) { lines.emplace_back(line); });
        // The callback captures the fixture and not its content, so the scene is assembled from
        // the catalogue as the test has left it by then.
        engine.RegisterScene(0, [this] { AssembleGameScene(content, names, layouts); });
    }

    void TearDown() override {
        server.Release("");
        BundleService::Shutdown();
        BundleService::Configure({});
        // The sink captures this fixture and must be gone before the fixture is.
        Console::SetSink({});
    }

    // The catalogue's entry `name` served by the loopback server from `bytes`.
    void ServeMap(const std::string& name, std::string bytes, std::uint32_t crc) {
        // The catalogue address stops at ".v", while the bytes are served as ".v1", the name Hold
        // and Release take too: the version number joins the address on its way to a fetch. An
        // unknown name leaves the catalogue as it is.
        for (MapAsset& asset : content.maps.MapAssets)
            if (asset.AssetName == name) {
                asset.url = server.Address(name + ".v");
                asset.crc = crc;
            }
        server.Serve(name + ".v1", std::move(bytes));
    }
    void KeepOnly(const std::vector<std::string>& kept) {
        auto& assets = content.maps.MapAssets;
        // remove_if keeps the order of what remains, so the catalogue's first map stays first if
        // it is kept.
        assets.erase(std::remove_if(assets.begin(), assets.end(),
                                    [&](const MapAsset& a) {
                                        return std::find(kept.begin(), kept.end(), a.AssetName) == kept.end();
                                    }),
                     assets.end());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    // Every transfer over, and the frame that takes the results.
    void Settle() {
        // A download held at the server has to be released before this. New fetches work
        // afterwards: the bad-bundle test settles once per case and then loads the scene again.
        BundleService::Shutdown();
        Frames(2);
    }
    // Real time for transfers while the game steps, until the list holds `count` maps.
    void FramesUntilMaps(size_t count) {
        // Gives up after 400 rounds, at least 2 s of real time and about 13 s of game time.
        // Running out is no failure here; the caller's expectations have to notice the missing
        // map.
        for (int i = 0; i < 400 && LevelMapsManager::Get().references.MapList.size() < count; ++i) {
            engine.Frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // The count takes in the local map as well, since it stands in the same list. With a bundle
    // that cannot arrive this waits for the full limit.
    void FramesUntilEveryMap() { FramesUntilMaps(content.maps.MapAssets.size()); }
    std::vector<std::string> MapNames() const {
        std::vector<std::string> out;
        // An empty reference gets a name of its own, so it shows up in a comparison instead of
        // being skipped.
        for (const Ref<GameObject>& map : LevelMapsManager::Get().references.MapList)
            out.push_back(map ? map->name() : "(none)");
        return out;
    }
    int LinesStartingWith(const std::string& prefix) const {
        // Counts from the start of the test, or from the last lines.clear(); loading the scene
        // again does not reset it.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    std::string SpawnerMap() const {
        // The MapInfo sits one level below the map's own object, hence the parent's name. With no
        // map handed to the spawner the result is empty, which matches no map.
        const MapInfo* info = SpawnManager::Get().references.MapInfo.get();
        return info ? info->transform().parent()->gameObject().name() : "";
    }
};

TEST_F(LevelMapsManagerTest, FirstLaunchStartsOnceOnTheFirstMapAndTheBundlesJoinTheList) {
    engine.LoadSceneNow(0);
    Frames(30);
    EXPECT_EQ(LevelMapsManager::Get().GetMapName(), "Downtown");
    EXPECT_EQ(SpawnerMap(), "Downtown");
    // One callback and one start: the first map must not be started again by a second path through
    // the loading code.
    EXPECT_EQ(LinesStartingWith("Map loaded callback"), 1);
    EXPECT_EQ(LinesStartingWith("Init : "), 1);
    Settle();
    // Downtown and the four downloaded maps.
    EXPECT_EQ(LevelMapsManager::Get().references.MapList.size(), 5u);
    // Downloaded maps stay hidden until chosen.
    for (const Ref<GameObject>& map : LevelMapsManager::Get().references.MapList)
        EXPECT_EQ(map->GetComponentInChildren<MapInfo>(true)->Map->activeSelf(), map->name() == "Downtown");
}

TEST_F(LevelMapsManagerTest, AStoredChoiceThatArrivesInTimeIsPlayed) {
    // Stored before the scene loads, as a choice left by an earlier session would be.
    Prefs::SetString(LevelMapsManager::PLAYER_PREFS_LAST_SELECTED_MAP, "Oldtown");
    engine.LoadSceneNow(0);
    // Sleeping between frames lets the bundle win the race: the 0.6 s of checks are 18 frames,
    // which with 5 ms of sleep each leave the transfer about 90 ms of real time.
    FramesUntilEveryMap();
    Frames(30);
    EXPECT_EQ(LevelMapsManager::Get().GetMapName(), "Oldtown");
    EXPECT_EQ(SpawnerMap(), "Oldtown");
    EXPECT_EQ(LinesStartingWith("Init : "), 1);
}

TEST_F(LevelMapsManagerTest, AStoredChoiceArrivingAfterTheWaitsFallsBackAndStaysStored) {
    ServeMap("Harbour", ShippedBundle("Harbour"), 0);
    // Held before the scene loads, or the download could finish before the hold takes effect.
    server.Hold("Harbour.v1");
    Prefs::SetString(LevelMapsManager::PLAYER_PREFS_LAST_SELECTED_MAP, "Harbour");
    engine.LoadSceneNow(0);
    Frames(30); // 1 s of game time, past the 0.6 s of checks
    EXPECT_EQ(LevelMapsManager::Get().GetMapName(), "Downtown");
    // The fallback is not written to the store, unlike ChangeMap with an unknown name, which
    // stores the map it falls back to.
    EXPECT_EQ(Prefs::GetString(LevelMapsManager::PLAYER_PREFS_LAST_SELECTED_MAP), "Harbour");
    server.Release("Harbour.v1");
    Settle();
    const std::vector<std::string> names = MapNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Harbour"), names.end())
        << "late maps can still be chosen";
    // The late bundle joins the list without starting the game a second time.
    EXPECT_EQ(LinesStartingWith("Init : "), 1);
}

TEST_F(LevelMapsManagerTest, DownloadsJoinTheListInTheOrderTheyFinish) {
    KeepOnly({"Downtown", "Harbour", "Oldtown"});
    ServeMap("Harbour", ShippedBundle("Harbour"), 0);
    ServeMap("Oldtown", ShippedBundle("Oldtown"), 0);
    server.Hold("Harbour.v1");
    engine.LoadSceneNow(0);
    // Downtown and Oldtown. Waiting for both before Harbour is released fixes the order of
    // arrival, which would be a race otherwise.
    FramesUntilMaps(2);
    server.Release("Harbour.v1");
    Settle();
    // The catalogue has Harbour before Oldtown, so this order can come only from the arrivals.
    EXPECT_EQ(MapNames(), (std::vector<std::string>{"Downtown", "Oldtown", "Harbour"}));
}

TEST_F(LevelMapsManagerTest, ABadBundleAddsNoMapWithOneLineAndTheOthersArrive) {
    const struct {
        const char* what;
        std::string bytes;
        std::uint32_t crc;
    } cases[] = {
        {"corrupt under a checksum", "corrupt bytes", 12345},
        {"no template of that name", MakeBundleArchive({{"Other.json", "{}", ""}}), 0},
        {"a template that fails its checks",
         MakeBundleArchive({{"Harbour.json", R"({"name": "Harbour"})", ""}}), 0},
        {"an entry leaving the bundle", MakeBundleArchive({{"../Harbour.json", "{}", ""}}), 0},
        {"its spawn points listed twice",
         EditedBundle("Harbour",
                      [](nlohmann::json& map) {
                          // A copy, because a container must not be given a range of its own
                          // elements to insert.
                          const nlohmann::json points = map["spawners"];
                          map["spawners"].insert(map["spawners"].end(), points.begin(), points.end());
                      }),
         0},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        // The previous case cut the catalogue down and redirected Harbour, so each case starts
        // from a fresh one.
        content = LoadGameContent(kContent);
        KeepOnly({"Downtown", "Harbour", "Oldtown"});
        ServeMap("Harbour", item.bytes, item.crc);
        // The count below is per case, so lines of the previous case must not add to it.
        lines.clear();
        engine.LoadSceneNow(0);
        Frames(1);
        Settle();
        // Oldtown comes after Harbour in the catalogue and still arrives: one bad bundle does not
        // stop the rest.
        EXPECT_EQ(MapNames(), (std::vector<std::string>{"Downtown", "Oldtown"}));
        // Counts the lines that name Harbour without saying "loaded". Exactly one means the
        // failure is reported, and not repeated by each layer it passes through.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.find("Harbour") != std::string::npos &&
                                           l.find("loaded") == std::string::npos;
                                }),
                  1);
    }
}

TEST_F(LevelMapsManagerTest, NoDownloadableEntryStartsNothingAndTheFlowStartsItself) {
    KeepOnly({"Downtown"});
    engine.LoadSceneNow(0);
    // Asks for the downloads outright, so that the checks below cover a request that finds nothing
    // to fetch.
    AssetLoader::Get().DownloadAsset();
    Frames(5);
    Settle();
    // The loader holds the entries to download; Downtown is local and is not among them.
    EXPECT_TRUE(AssetLoader::Get().MapAssets().empty());
    EXPECT_EQ(MapNames(), (std::vector<std::string>{"Downtown"}));
    EXPECT_EQ(LinesStartingWith("AssetBundle"), 0);
    // With no download to wait for, the game still starts, and once.
    EXPECT_EQ(LinesStartingWith("Init : "), 1);
}

TEST_F(LevelMapsManagerTest, CheckMapUnlockAnnouncesEachDownloadedMapOnceAcrossLoads) {
    for (MapAsset& asset : content.maps.MapAssets)
        asset.levelUnlock = asset.isLocalMap ? 5 : 0; // a local map above the rank is unlocked anyway
    engine.LoadSceneNow(0);
    Frames(2);
    LevelMapsManager& maps = LevelMapsManager::Get();
    EXPECT_TRUE(maps.IsMapUnlocked("Downtown"));
    std::vector<std::string> announced;
    // The test does not wait for the bundles, so the answer must not depend on which have arrived.
    // Downtown is unlocked but was never downloaded, and is left out.
    for (const LevelMapsManager::Map& map : maps.CheckMapUnlock())
        announced.push_back(map.MapAsset->AssetName);
    EXPECT_EQ(announced, (std::vector<std::string>{"Harbour", "Oldtown", "Frostgate", "Boroughs"}));
    // Asking is what marks a map as announced, so the second call has nothing left to tell.
    EXPECT_TRUE(maps.CheckMapUnlock().empty());
    // Ends the first scene's transfers before that scene is replaced.
    Settle();
    engine.LoadSceneNow(0); // as after a match, or a restart: only the store remembers
    Frames(2);
    // Loading builds the scene anew, so the manager is looked up again instead of going through
    // the earlier reference.
    EXPECT_TRUE(LevelMapsManager::Get().CheckMapUnlock().empty());
    // Downtown counts here although it was not announced, which makes five and not four.
    EXPECT_EQ(LevelMapsManager::Get().MapUnlockedCount(), 5);
}

TEST_F(LevelMapsManagerTest, LocksAndRanksFollowTheCatalogue) {
    engine.LoadSceneNow(0);
    Frames(2);
    const LevelMapsManager& maps = LevelMapsManager::Get();
    EXPECT_TRUE(maps.IsMapUnlocked("Harbour"));    // rank 0
    EXPECT_FALSE(maps.IsMapUnlocked("Frostgate")); // rank 4
    // An unknown map is locked, yet its rank below reads 0 like that of a map open from the start:
    // the rank alone does not tell whether a map exists or can be played.
    EXPECT_FALSE(maps.IsMapUnlocked("Nowhere"));
    EXPECT_EQ(maps.GetMapRankUnlock("Frostgate"), 4);
    EXPECT_EQ(maps.GetMapRankUnlock("Nowhere"), 0);
}

TEST_F(LevelMapsManagerTest, ChangeMapMovesThePopulationAndAnUnknownNameFallsBackToTheFirst) {
    engine.LoadSceneNow(0);
    FramesUntilEveryMap();
    // Lets the game get past its start, so that there is a population to move.
    Frames(40);
    LevelMapsManager& maps = LevelMapsManager::Get();
    const int teams = MinionManager::Get().GetNbTeam();
    maps.ChangeMap("Frostgate");
    EXPECT_EQ(maps.GetMapName(), "Frostgate");
    EXPECT_EQ(SpawnerMap(), "Frostgate");
    EXPECT_EQ(Prefs::GetString(LevelMapsManager::PLAYER_PREFS_LAST_SELECTED_MAP), "Frostgate");
    // The teams are carried over to the new map; spawning them afresh on top of the old ones would
    // raise the number.
    EXPECT_EQ(MinionManager::Get().GetNbTeam(), teams);
    maps.ChangeMap("Nowhere");
    EXPECT_EQ(maps.GetMapName(), "Downtown");
    EXPECT_EQ(SpawnerMap(), "Downtown");
    // The name stored is that of the map really shown, not the unknown one asked for.
    EXPECT_EQ(Prefs::GetString(LevelMapsManager::PLAYER_PREFS_LAST_SELECTED_MAP), "Downtown");
    // Nothing is expected after this: the game just has to keep running after two changes in a
    // row.
    Frames(5);
}

// ---- the map screen ----

class MapScreenTest : public LevelMapsManagerTest {
protected:
    // Opens the panel after the bundles have arrived and the game has started, so the list has its
    // five slots. The 12 frames, 0.4 s, let the opening finish before positions are read. Tests
    // that change the resolution do so before calling this.
    MapUIManager& OpenScreen() {
        engine.LoadSceneNow(0);
        FramesUntilEveryMap();
        Frames(40);
        MapUIManager& screen = MapUIManager::Get();
        screen.DisplayMapUi();
        Frames(12);
        return screen;
    }
    // Looks at the object's own switch and not at its parents'. A missing reference counts as not
    // shown.
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    std::string StoredChoice() const {
        return Prefs::GetString(LevelMapsManager::PLAYER_PREFS_LAST_SELECTED_MAP);
    }
};

TEST_F(MapScreenTest, PressingALockedMapShowsItAndItsRequirementAndClosingGoesBack) {
    MapUIManager& screen = OpenScreen();
    const auto& r = screen.references;
    EXPECT_EQ(screen.SelectedMap(), "Downtown");
    screen.MapClicked("Downtown"); // already shown: nothing changes
    EXPECT_TRUE(Shown(r.SelectedDisplay));
    // Clicking the map already shown must not restart the game on it.
    EXPECT_EQ(LinesStartingWith("Init : "), 1);

    screen.MapClicked("Frostgate"); // rank 4, above a new player's
    // Even a locked map is really switched to while browsing, so the player sees it behind the
    // panel.
    EXPECT_EQ(LevelMapsManager::Get().GetMapName(), "Frostgate");
    EXPECT_EQ(screen.DisplayedMap(), "Frostgate");
    // The requirement takes the place of both the select button and the mark of the selected map.
    EXPECT_FALSE(Shown(r.SelectButton));
    EXPECT_FALSE(Shown(r.SelectedDisplay));
    EXPECT_TRUE(Shown(r.MissionDisplay));
    EXPECT_NE(r.MissionText->text().find("Silver 2"), std::string::npos) << r.MissionText->text();
    screen.HideMapUi();
    Frames(12);
    // Closing without selecting undoes the browsing in the game, in the store and on the screen
    // itself.
    EXPECT_EQ(LevelMapsManager::Get().GetMapName(), "Downtown");
    EXPECT_EQ(StoredChoice(), "Downtown");
    EXPECT_EQ(screen.DisplayedMap(), screen.SelectedMap());
}

TEST_F(MapScreenTest, SelectingAnUnlockedMapKeepsItAndTheHighlightFollowsTheShownMap) {
    MapUIManager& screen = OpenScreen();
    screen.MapClicked("Harbour");
    EXPECT_TRUE(Shown(screen.references.SelectButton));
    EXPECT_FALSE(Shown(screen.references.MissionDisplay));
    // The highlight takes the colour of the player's current skin, so the expected value is looked
    // up rather than written out.
    const Color playerColour = InventoryManager::Get().GetSkinForTeam(TeamId::Player).UITextColor;
    for (const UIMapSlot* slot : screen.references.Column->GetComponentsInChildren<UIMapSlot>(true)) {
        const Image& panel = *slot->references.SelectionPanel;
        // Checked on each slot, so the highlight has to leave Downtown as well as reach Harbour.
        EXPECT_EQ(panel.gameObject().activeSelf(), slot->AssetName() == "Harbour") << slot->AssetName();
        if (slot->AssetName() == "Harbour") {
            EXPECT_EQ(panel.color(), playerColour);
        }
    }
    // From here on Harbour is the choice that closing would return to, where the test above went
    // back to Downtown.
    screen.SelectMap();
    Frames(12);
    EXPECT_EQ(LevelMapsManager::Get().GetMapName(), "Harbour");
    EXPECT_EQ(StoredChoice(), "Harbour");
    EXPECT_EQ(screen.SelectedMap(), "Harbour");
}

TEST_F(MapScreenTest, QuittingWhileBrowsingKeepsTheChoiceMadeBeforeOpening) {
    MapUIManager& screen = OpenScreen();
    screen.MapClicked("Frostgate");
    EXPECT_EQ(StoredChoice(), "Frostgate"); // browsing stores each map shown
    // The panel is still open and HideMapUi never runs, so the quit itself has to put the choice
    // back.
    engine.SendApplicationQuit();
    EXPECT_EQ(StoredChoice(), "Downtown");
}

// The crowd stands at the origin of the camera's rig. With the panel open the camera shows it,
// and the streets around it, beside the panel and inside the screen, either way round; closed,
// the camera is back where it stood and the home screen shows again.
TEST_F(MapScreenTest, WhileOpenTheCrowdAndTheMapAroundItShowBesideThePanel) {
    for (const auto& [width, height] : {std::pair{1242, 2208}, std::pair{2208, 1242}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // Set before the scene loads, so the whole interface is laid out for this shape of screen.
        Screen::SetResolution(width, height);
        engine.LoadSceneNow(0);
        FramesUntilEveryMap();
        Frames(40);
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        const Transform& cameraTransform = camera->gameObject().transform();
        // A copy taken before the panel opens, to compare with both while it is open and after it
        // closes.
        const Vector3 home = cameraTransform.localPosition();
        MapUIManager& screen = MapUIManager::Get();
        screen.DisplayMapUi();
        Frames(12);
        EXPECT_NE(cameraTransform.localPosition(), home) << "the camera moved";
        // The camera hangs under its rig, so the parent's position is the crowd's, wherever the
        // camera itself moves to.
        const Vector3 crowd = cameraTransform.parent()->position();
        const Rect panel = screen.references.Container->screenRect();
        const Rect view{0, 0, static_cast<float>(width), static_cast<float>(height)};
        // The crowd itself and the corners of a square of 16 units around it.
        for (const Vector3& around :
             {Vector3{0, 0, 0}, Vector3{-8, -8, 0}, Vector3{8, 8, 0}, Vector3{-8, 8, 0}, Vector3{8, -8, 0}}) {
            SCOPED_TRACE(testing::Message() << around.x << ", " << around.y);
            const Vector3 seen = camera->WorldToScreenPoint(crowd + around);
            // A point behind the camera can project to a place inside the view as well, so the two
            // checks below mean something only with this one.
            EXPECT_GT(seen.z, 0) << "in front of the camera";
            EXPECT_TRUE(view.Contains({seen.x, seen.y}));
            EXPECT_FALSE(panel.Contains({seen.x, seen.y}));
        }
        screen.HideMapUi();
        Frames(12);
        // Exactly equal, with no tolerance: the camera must not drift a little with each opening.
        EXPECT_EQ(cameraTransform.localPosition(), home);
        EXPECT_TRUE(GameManager::Get().references.HomeCanvas->activeSelf());
    }
    // The resolution is static and outlasts the fixture, so the usual one goes back for the tests
    // that follow.
    Screen::SetResolution(1242, 2208);
}

// The list scrolls in its own part of the panel, above the buttons, with its slots inside the
// panel's width, either way round.
TEST_F(MapScreenTest, TheListShowsAboveTheButtonsInsideThePanel) {
    for (const auto& [width, height] : {std::pair{1242, 2208}, std::pair{2208, 1242}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetResolution(width, height);
        const MapUIManager& screen = OpenScreen();
        const auto& r = screen.references;
        const Rect panel = r.Container->screenRect();
        // The list's content moves when it scrolls; its parent is the fixed window it shows
        // through.
        const Rect viewport =
            r.Content->transform().parent()->gameObject().GetComponent<RectTransform>()->screenRect();
        // Edges may touch: a rectangle as large as the outer one still counts as inside.
        const auto inside = [](const Rect& inner, const Rect& outer) {
            return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() &&
                   inner.yMin() >= outer.yMin() && inner.yMax() <= outer.yMax();
        };
        EXPECT_TRUE(inside(viewport, panel));
        const auto slots = r.Column->GetComponentsInChildren<UIMapSlot>();
        // Stops the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(slots.empty());
        const Rect first = slots.front()->GetComponent<RectTransform>()->screenRect();
        EXPECT_TRUE(inside(first, viewport)) << "the first map shows whole";
        // The two take turns on the screen, but each has to fit, whichever is showing.
        for (const Ref<GameObject>& below : {r.SelectedDisplay, r.SelectButton}) {
            const Rect button = below->GetComponent<RectTransform>()->screenRect();
            // Screen y grows upwards, so below the list means that the button's top is no higher
            // than the list's bottom.
            EXPECT_LE(button.yMax(), viewport.yMin());
            EXPECT_TRUE(inside(button, panel));
        }
    }
    Screen::SetResolution(1242, 2208);
}

// At the game's window sizes the list shows whole rows only, the wheel scrolls it a row a
// notch, and it reaches the last of the five maps, whole.
TEST_F(MapScreenTest, RowsShowWholeAndTheWheelReachesEveryMap) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetResolution(width, height);
        const MapUIManager& screen = OpenScreen();
        const auto& r = screen.references;
        const Rect viewport =
            r.Content->transform().parent()->gameObject().GetComponent<RectTransform>()->screenRect();
        const auto slots = r.Column->GetComponentsInChildren<UIMapSlot>();
        ASSERT_EQ(slots.size(), 5u);
        // The downloaded maps' pictures come with their bundles (this scene files no built-in one).
        for (const UIMapSlot* slot : slots)
            if (slot->AssetName() != "Downtown") {
                // Checked for being there first, or a missing picture would match a slot that has
                // none either.
                const auto picture = SpriteLibrary::Find(LevelMapsManager::IconName(slot->AssetName()));
                EXPECT_TRUE(picture) << slot->AssetName();
                EXPECT_EQ(slot->references.Background->sprite(), picture);
            }
        // Rows meet the window's edges exactly, so a hundredth of a pixel is allowed for rounding.
        const auto whole = [&viewport](const UIMapSlot& slot) {
            const Rect at = slot.GetComponent<RectTransform>()->screenRect();
            const float tolerance = 0.01f;
            return at.yMin() >= viewport.yMin() - tolerance && at.yMax() <= viewport.yMax() + tolerance;
        };
        // Not the opposite of whole: a row cut by an edge is neither, and that is what the loop
        // below rules out.
        const auto hidden = [&viewport](const UIMapSlot& slot) {
            const Rect at = slot.GetComponent<RectTransform>()->screenRect();
            return at.yMax() <= viewport.yMin() + 0.01f || at.yMin() >= viewport.yMax() - 0.01f;
        };
        // Looks at the rows before each turn of the wheel, so six notches are sent in all. Five
        // rows need at most four, and the rest push against the end of the list, which must hold.
        for (int notch = 0; notch <= 5; ++notch) {
            SCOPED_TRACE(testing::Message() << notch << " notches down");
            for (const UIMapSlot* slot : slots)
                EXPECT_TRUE(whole(*slot) || hidden(*slot)) << slot->AssetName();
            // Aimed at the middle of the list, since the wheel acts where the pointer is.
            InputFeed::Apply(InputEvent::Wheel(viewport.center(), -1));
            Frames(1);
        }
        EXPECT_TRUE(whole(*slots.back())) << "the last map shows at the end of the list";
        // The first row has scrolled away, unless the window is tall enough for the whole list and
        // nothing scrolls.
        EXPECT_TRUE(hidden(*slots.front()) || viewport.height >= r.Column->screenRect().height);
        // Five notches in one event are enough for the way back, as the list can be no more than
        // four rows down.
        InputFeed::Apply(InputEvent::Wheel(viewport.center(), 5));
        Frames(1);
        EXPECT_TRUE(whole(*slots.front())) << "and back to the first";
    }
    Screen::SetResolution(1242, 2208);
}

TEST_F(MapScreenTest, ALockedMapShowsTheMedalOfItsRank) {
    MapUIManager& screen = OpenScreen();
    screen.MapClicked("Frostgate"); // rank 4: the second step of silver
    // The icon is compared with the rank's own medal, and the medal is then pinned to silver, step
    // 2, so a wrong rank table cannot agree with itself.
    const RankMedal& medal = RankManager::Get().GetRankInfos(4).medal;
    const Image& icon = *screen.references.RankIcon;
    EXPECT_EQ(icon.sprite(), UiSprites::Get(UiSprites::MedalName(medal.tier, medal.step)));
    EXPECT_EQ(icon.color(), medal.color);
    EXPECT_EQ(medal.tier, "Silver");
    EXPECT_EQ(medal.step, 2);
    // The list marks the maps a new player has still to unlock.
    for (const UIMapSlot* slot : screen.references.Column->GetComponentsInChildren<UIMapSlot>())
        EXPECT_EQ(slot->references.Lock->gameObject().activeSelf(),
                  !LevelMapsManager::Get().IsMapUnlocked(slot->AssetName()))
            << slot->AssetName();
}

// Tiers have three steps and ranks count from 0: rank 4 is 4 / 3 = 1, the second tier, and 4 % 3 +
// 1 = 2, its second step. Rank 12 lies past the last step of diamond, where the tier's name is
// empty and just the space and the step remain.
TEST(MapUnlockDescription, NamesTheTierAndStepInTheRanksColour) {
    // This test has no fixture, so it loads the texts itself.
    LocalizationManager::Init(kContent + "/text");
    const struct {
        int rank;
        std::string tier;
    } cases[] = {{0, "Bronze 1"}, {2, "Bronze 3"},   {4, "Silver 2"},
                 {8, "Gold 3"},   {11, "Diamond 3"}, {12, " 1"}};
    for (const auto& item : cases) {
        const std::string text = MapUIManager::GetUnlockDescription(item.rank);
        // The bracket and the closing tag pin the coloured part to exactly the tier and step, so
        // "Silver 2" cannot pass with other words inside the colour.
        EXPECT_NE(text.find(">" + item.tier + "</color>"), std::string::npos) << item.rank << ": " << text;
        // The placeholder has to be replaced, not left beside the text.
        EXPECT_EQ(text.find("{X}"), std::string::npos);
    }
}
