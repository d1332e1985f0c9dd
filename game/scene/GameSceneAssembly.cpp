#include "game/scene/GameSceneAssembly.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "game/content/GameContentLoader.h"
#include "game/content/Tuning.h"
#include "game/content/UiLayoutLoader.h"
#include "game/crowd/GameLayer.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/MinionManager.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/DebugMenuBuilder.h"
#include "game/devtools/MatchRecorder.h"
#include "game/features/SwitchboardBuilder.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/FollowTarget.h"
#include "game/flow/GameManager.h"
#include "game/flow/MatchRewards.h"
#include "game/flow/MatchState.h"
#include "game/flow/PublisherSdkPump.h"
#include "game/flow/TimerManager.h"
#include "game/maps/AssetLoader.h"
#include "game/maps/LevelMapsManager.h"
#include "game/maps/MapBuilder.h"
#include "game/maps/MapInfo.h"
#include "game/presentation/EnrollFXTemplate.h"
#include "game/presentation/GameSounds.h"
#include "game/presentation/SoundBank.h"
#include "game/presentation/TallScreenAdjuster.h"
#include "game/presentation/TransparencyManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/AchievementTemplate.h"
#include "game/progress/ColorManager.h"
#include "game/progress/CrowdAchievements.h"
#include "game/progress/HomeManager.h"
#include "game/progress/Migration.h"
#include "game/progress/PassiveDailyCheck.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/scene/CrowdListeners.h"
#include "game/scene/MatchWiring.h"
#include "game/scene/UnitTemplates.h"
#include "game/skins/InventoryManager.h"
#include "game/skins/InventorySkins.h"
#include "game/skins/SkinIcons.h"
#include "game/skins/SkinUnlocker.h"
#include "game/spawn/ObjectPool.h"
#include "game/spawn/PoolManager.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/DisplayScreenBuilder.h"
#include "game/ui/Haptics.h"
#include "game/ui/HomeScreenBuilder.h"
#include "game/ui/HudScreenBuilder.h"
#include "game/ui/InGameFeedbackTemplate.h"
#include "game/ui/InGameScreens.h"
#include "game/ui/LoadingScreenBuilder.h"
#include "game/ui/MapScreenBuilder.h"
#include "game/ui/MapUIManager.h"
#include "game/ui/PauseScreenBuilder.h"
#include "game/ui/SettingsScreenBuilder.h"
#include "game/ui/SkinScreenBuilder.h"
#include "game/ui/SkinUIManager.h"
#include "game/ui/SoundNotice.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISettings.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Joystick.h"
#include "platform/input/SteeringKeys.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/SceneObstacles.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Display.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"

namespace {
// The camera's pose under the rig with a small crowd; the zoom moves it back from there.
const Vector3 kCameraOffset{0, -22, -30};
const Vector3 kCameraEuler{-36, 0, 0};
const Color kNeutralBody{0.62f, 0.62f, 0.64f, 1};

GameObject* BuildCamera(const Color& sky) {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<FollowTarget>();
    GameObject* cameraObject = GameObject::Create("Main Camera", &rig->transform());
    cameraObject->SetTag(Tag::MainCamera);
    cameraObject->transform().SetLocalPosition(kCameraOffset);
    cameraObject->transform().SetLocalRotation(Quaternion::Euler(kCameraEuler));
    cameraObject->AddComponent<Camera>()->backgroundColor = sky;
    return rig;
}

// The screens are laid out by the interface's own work; the flow only shows and hides them.
GameManager::EditorReferences BuildScreens(const UiLayouts& layouts, HomeManager& home) {
    GameManager::EditorReferences screens;
    screens.HomeCanvas = &HomeScreenBuilder::Build(layouts.home, home);
    screens.GameCanvas = GameObject::Create("GameCanvas");
    // The floating stick the player drags; it lives on the match screen only.
    GameObject::Create("Joystick", &screens.GameCanvas->transform())->AddComponent<Joystick>();
    screens.CanvasSkin = GameObject::Create("CanvasSkin");
    screens.CanvasDebug = &DebugMenuBuilder::Build().gameObject();
    screens.OffscreenIndicatorCanvas = GameObject::Create("OffscreenIndicatorCanvas");
    screens.OnscreenIndicatorCanvas = GameObject::Create("OnscreenIndicatorCanvas");
    screens.LoadingScreen = &LoadingScreenBuilder::Build();
    return screens;
}

// The three shared pools under the pool manager, each filled once as it wakes.
void BuildPools() {
    GameObject* root = GameObject::Create("PoolManager");
    auto* pools = root->AddComponent<PoolManager>();
    const auto pool = [root](const char* name, Prefab copied) {
        return ObjectPool::AddNewPool(*GameObject::Create(name, &root->transform()), std::move(copied));
    };
    pools->references = {pool("FeedbackPool", InGameFeedbackTemplate::Build()),
                         pool("EnrollFXPool", EnrollFXTemplate::Build()),
                         pool("EnrollFXPoolPlayer", EnrollFXTemplate::Build())};
}

// Tall phones shrink the match's HUD away from the notch and the rounded corners.
void AdjustForTallScreens(GameObject& rig, const UIManager& ui) {
    Camera* camera = rig.GetComponentInChildren<Camera>();
    const GameObject* hud = ui.references.Game.get();
    if (!camera || !hud)
        return;
    camera->gameObject().AddComponent<TallScreenAdjuster>()->canvasContent = {
        hud->GetComponent<RectTransform>()};
}

const MapTemplate& FirstMap(const GameContent& content) {
    if (!content.maps.MapAssets.empty()) {
        const auto found = content.mapTemplates.find(content.maps.MapAssets.front().AssetName);
        if (found != content.mapTemplates.end())
            return found->second;
    }
    throw ContentError("maps.json: the first map has no template");
}

// The wanderers' grid; the spawner fits it to the map it populates and scans it.
void BuildPathfinder() {
    auto* pathfinder = GameObject::Create("Pathfinder")->AddComponent<Pathfinder>();
    pathfinder->obstacleSource = SceneObstacles::Tagged(GameTag::Obstacle);
}

// The map screen, opened from the home screen's map button, which it hides while open;
// the home screen announces the maps the catalogue finds newly unlocked.
MapUIManager& BuildMapScreen(LevelMapsManager& maps, HomeManager& home, const Ref<GameObject>& homeCanvas,
                             GameObject& rig) {
    MapUIManager& screen = MapScreenBuilder::Build();
    if (Camera* camera = rig.GetComponentInChildren<Camera>())
        screen.references.CameraTransform = &camera->gameObject();
    home.hooks.OpenMaps = [target = Ref<MapUIManager>(&screen)] {
        if (target)
            target->DisplayMapUi();
    };
    home.hooks.MapsToUnlock = [catalogue = Ref<LevelMapsManager>(&maps)] {
        std::vector<MapAsset> unlocked;
        if (catalogue)
            for (const LevelMapsManager::Map& map : catalogue->CheckMapUnlock())
                unlocked.push_back(*map.MapAsset);
        return unlocked;
    };
    screen.homeShown = [homeCanvas](bool shown) {
        if (GameObject* home = homeCanvas.get())
            home->SetActive(shown);
    };
    maps.catalogueBuilt = [target = Ref<MapUIManager>(&screen)] {
        if (target)
            target->InitializeMapUI();
    };
    return screen;
}

// The unlock pop-ups wait for the panels drawn over the home screen to close.
void WirePanelsOpen(HomeManager& home, UISettings& settings, MapUIManager& mapScreen) {
    home.hooks.PanelOpen = [panel = Ref<UISettings>(&settings), maps = Ref<MapUIManager>(&mapScreen)] {
        const GameObject* popUp = panel ? panel->references.SettingPopup.get() : nullptr;
        return (popUp && popUp->activeInHierarchy()) || (maps && maps->IsOpen());
    };
}

// The test menu edits the camera, the ground, the joystick and the map's look; the home
// screen hands it every name typed, and the access code opens it with the read-outs.
void WireDebugMenu(const DevtoolsSettings& settings, HomeManager& home,
                   const GameManager::EditorReferences& screens, const GameObject& rig, const MapInfo& map) {
    DebugManager* debug = screens.CanvasDebug->ExpectComponent<DebugManager>();
    if (!debug)
        return;
    debug->SetAccessCode(settings.accessCode);
    DebugManager::EditorReferences& r = debug->references;
    r.Cam = rig.GetComponentInChildren<Camera>();
    r.joystick = screens.GameCanvas->GetComponentInChildren<Joystick>();
    r.diagnostics = &DebugMenuBuilder::BuildDiagnostics();
    const Transform& mapRoot = map.transform();
    if (const Transform* ground = mapRoot.Find("Ground"))
        r.Ground = ground->gameObject().GetComponent<MeshRenderer>();
    for (const char* element : {"Outskirts", "OutskirtBlocks", "Parks", "Streets", "Buildings"})
        if (const Transform* found = mapRoot.Find(element))
            r.MapElements.emplace_back(&found->gameObject());
    home.hooks.CheckCheatCode = [target = Ref<DebugManager>(debug)](const std::string& text) {
        DebugManager* menu = target.get();
        return menu && menu->CheckCheatCode(text);
    };
    InputFeed::SetTestersMenuOpener([menu = Ref<DebugManager>(debug), homeRef = Ref<HomeManager>(&home)] {
        if (homeRef)
            homeRef->KeepCommittedName();
        if (menu)
            menu->EnableTestMode();
    });
}

template <class T> T* Controller(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

// The skin screen, opened from the home screen's skin button, which it hides while open.
void BuildSkinScreen(const UiLayout& layout, GameObject& canvasSkin, HomeManager& home, GameObject& rig) {
    SkinUIManager& screen = SkinScreenBuilder::Build(canvasSkin, layout);
    if (Camera* camera = rig.GetComponentInChildren<Camera>())
        screen.references.CameraTransform = &camera->gameObject();
    const Ref<SkinUIManager> target(&screen);
    home.hooks.OpenSkins = [target] {
        if (target)
            target->DisplaySkinUi();
    };
    const Ref<HomeManager> homeRef(&home);
    screen.hooks.SetSkin = [homeRef] {
        if (homeRef)
            homeRef->SetSkin();
    };
    screen.hooks.HomeShown = [homeRef](bool shown) {
        if (!homeRef)
            return;
        if (shown)
            homeRef->ShowHomeContainer();
        else
            homeRef->HideHomeContainer();
    };
    home.hooks.InitializeSkins = [target] {
        if (target)
            target->InitializeSkinUi();
    };
}

// The unlock listener is built with the first scene and kept across loads; each scene hands
// it its own screens, and the home screen takes the skins it kept from the last match.
void WireSkinUnlocks(MatchState& match, HomeManager& home, UIManager& ui) {
    SkinUnlocker* unlocker = SkinUnlocker::Find();
    if (!unlocker)
        unlocker = Controller<SkinUnlocker>("SkinUnlocker");
    const Ref<MatchState> flow(&match);
    const Ref<HomeManager> homeRef(&home);
    const Ref<UIManager> uiRef(&ui);
    unlocker->hooks.IsOnHome = [flow] { return flow && flow->IsOnHome(); };
    unlocker->hooks.ShowAtHome = [homeRef](const Skin& skin) {
        if (homeRef)
            homeRef->ShowSkinUnlock(skin);
    };
    unlocker->hooks.ShowInGame = [uiRef](const Skin& skin) {
        if (uiRef)
            uiRef->ShowSkinUnlock(skin);
    };
    const Ref<SkinUnlocker> listener(unlocker);
    home.hooks.SkinsToUnlock = [listener] {
        return listener ? listener->GetSkinsToUnlock() : std::vector<Skin>{};
    };
}

// The engine keeps the physics tuning across scene loads; each load starts from the
// defaults, so that a feature applied to an earlier load (another cohort) does not carry
// over into this one.
void ResetPhysicsTuning() {
    const PhysicsSettings defaults;
    PhysicsSettings& physics = Physics::settings();
    physics.velocityIterations = defaults.velocityIterations;
    physics.positionIterations = defaults.positionIterations;
    physics.autoSyncTransforms = defaults.autoSyncTransforms;
}

// Built with the first scene only: it is kept across loads.
void BuildRanks(const RankTables& ranks) {
    if (RankManager::Find())
        return;
    auto* manager = Controller<RankManager>("RankManager");
    manager->hooks.ShowGain = [](MinionBase& unit, const std::string& text, float size, const Color& color) {
        if (UIManager* ui = UIManager::Find())
            ui->FeedbackMinionEnrolled(unit, text, size, color);
    };
    manager->RankInfos = ranks.RankInfos;
    manager->RankInfosTest = ranks.RankInfosTest;
}
} // namespace

void AssembleGameScene(const GameContent& content, const NameLists& names, const UiLayouts& layouts,
                       const std::string& requestedMap, const std::shared_ptr<SoundBank>& sounds) {
    GameLayer::Register();
    UnitTemplates::SetUpCollisionLayers();
    // The canvases scale and the letters steer as the player set them (a replay, as its
    // recorded profile did).
    Display::Load();
    SteeringKeys::Load();
    // Before anything asks for the cohort.
    PublisherSdk::SetRunningTests(content.sdk.abTests);
    std::vector<std::string> tips;
    for (const std::string& key : content.sdk.bannerTips)
        tips.push_back(LocalizationManager::Get(key));
    PublisherSdk::SetHouseBanner(std::move(tips));
    const MapTemplate& mapTemplate = FirstMap(content);
    GameObject* rig = BuildCamera(mapTemplate.look.sky);
    auto* home = Controller<HomeManager>("HomeManager");
    const GameManager::EditorReferences screens = BuildScreens(layouts, *home);
    UISettings& settings = SettingsScreenBuilder::Build(*screens.HomeCanvas, layouts.settings);
    DisplayScreenBuilder::Build(*screens.HomeCanvas, layouts.display);
    home->hooks.Announce = [](SoundCue cue) { GameSounds::Announce(cue); };
    home->hooks.OpenSettings = [panel = Ref<UISettings>(&settings)] {
        if (UISettings* shown = panel.get())
            shown->TriggerSettings();
    };
    home->hooks.OpenPrivacy = [panel = Ref<UISettings>(&settings)] {
        if (UISettings* shown = panel.get())
            shown->TriggerPolicy();
    };
    PauseScreenBuilder::Build(layouts.pause, layouts.settings, layouts.display);

    // The match's controllers share one object, the tuning first: the others read it.
    GameObject* flow = GameObject::Create("GameManager");
    auto* tuning = flow->AddComponent<Tuning>(content.tuning.parameters);
    // A catalogue with maps beyond the built-in one lets the player choose among them.
    if (content.maps.MapAssets.size() > 1)
        tuning->Set("UnlockableMaps", true);
    auto* match = flow->AddComponent<MatchState>();
    auto* zoom = flow->AddComponent<CameraZoom>();
    auto* game = flow->AddComponent<GameManager>();
    game->references = screens;
    auto* rewards = flow->AddComponent<MatchRewards>();
    home->hooks.WatchForFollowers = [rewards = Ref<MatchRewards>(rewards)] {
        if (MatchRewards* offers = rewards.get())
            offers->RewardedAdditionalMinion();
    };
    flow->AddComponent<Haptics>();
    // Before the switchboard, which may set the match length on it.
    MatchWiring::ConnectTimer(*Controller<TimerManager>("TimerManager"));
    Controller<PlayerData>("PlayerData");
    Controller<Migration>("Migration");
    Controller<ColorManager>("ColorManager")->references = content.palette;
    auto* inventory = Controller<InventoryManager>("InventoryManager");
    inventory->SkinParameter = content.skins;
    inventory->ColourSafePalette = content.colourVision;
    auto* achievements = Controller<AchievementManager>("AchievementManager");
    for (const AchievementDefinition& definition : content.achievements)
        achievements->references.achievementTemplates.push_back(AchievementTemplate(definition));
    Controller<PassiveDailyCheck>("PassiveDailyCheck");
    BuildRanks(content.ranks);
    // After the controllers and the joystick the features write to, before any start hook
    // reads the tuning.
    ResetPhysicsTuning();
    SwitchboardBuilder::Build(content.features);
    auto* ui = Controller<UIManager>("UIManager");
    rewards->PlayerKills = [display = Ref<UIManager>(ui)] { return display ? display->Kill() : 0; };
    MatchWiring::ConnectScreens(*game, *ui);
    MatchWiring::ConnectPlay(*home, *game);
    WireSkinUnlocks(*match, *home, *ui);
    BuildSkinScreen(layouts.skins, *screens.CanvasSkin, *home, *rig);
    BuildInGameScreens(*screens.GameCanvas, layouts, *ui);
    HudScreenBuilder::BuildMarkers(*screens.OffscreenIndicatorCanvas, layouts.hud, *ui);
    ui->KeepMatch = [](int place) {
        MatchRecorder* recorder = MatchRecorder::Find();
        return recorder ? recorder->Keep(place) : std::string();
    };
    AdjustForTallScreens(*rig, *ui);
    BuildPools();
    Controller<PublisherSdkPump>("PublisherSdkPump");
    Controller<TransparencyManager>("TransparencyManager")->references.transparentMaterial =
        std::make_shared<Material>(Color{1, 1, 1, 1}, true, Shading::SeeThrough);
    auto* minions = Controller<MinionManager>("MinionManager");
    minions->references = {names.latin, names.chinese};
    minions->SetTeamSkins(std::make_unique<InventorySkins>(*inventory));
    CrowdListeners::ConnectMatch(*minions, *game);
    // The kill notice shows before a thief's capture is counted.
    CrowdListeners::ConnectHud(*minions, *ui);
    CrowdListeners::ConnectCameraZoom(*minions, *zoom);
    CrowdAchievements::Listen(*minions, *achievements);
    if (sounds)
        CrowdListeners::ConnectSounds(*minions,
                                      *GameObject::Create("GameSounds")->AddComponent<GameSounds>(sounds));
    SoundNotice::Build(layouts.hud.scaler);

    MapInfo& map = MapBuilder::Build(mapTemplate);
    WireDebugMenu(content.devtools, *home, screens, *rig, map);
    BuildPathfinder();
    auto* spawner = Controller<SpawnManager>("SpawnManager");
    MatchWiring::ConnectSpawner(*spawner);
    const auto bodies = std::make_shared<Material>(kNeutralBody);
    spawner->references = {&map, UnitTemplates::Minion(bodies), UnitTemplates::Leader(bodies),
                           UnitTemplates::Crown(mapTemplate.look.crown, mapTemplate.look.gem), rig};
    // After the rank store, which the catalogue asks as it starts.
    Controller<AssetLoader>("AssetLoader")->MapParameter = &content.maps;
    auto* maps = Controller<LevelMapsManager>("LevelMapsManager");
    maps->references.MapList = {&map.transform().parent()->gameObject()};
    maps->requestedMap = requestedMap;
    maps->playerRank = [] {
        const RankManager* ranks = RankManager::Find();
        return ranks ? ranks->GetPlayerRank() : 0;
    };
    maps->startMapChosen = [flow = Ref<GameManager>(game)] {
        if (GameManager* started = flow.get())
            started->StartMapLoadedCallback();
    };
    WirePanelsOpen(*home, settings, BuildMapScreen(*maps, *home, screens.HomeCanvas, *rig));
}

void RegisterGameScenes(Engine& engine, const std::string& contentDir, const std::string& requestedMap) {
    GameContent loaded = LoadGameContent(contentDir);
    SkinIcons::Prepare(loaded.skins, contentDir);
    auto content = std::make_shared<const GameContent>(std::move(loaded));
    auto names = std::make_shared<const NameLists>(LoadNameLists(contentDir));
    auto layouts = std::make_shared<const UiLayouts>(LoadUiLayouts(contentDir));
    auto sounds = std::make_shared<SoundBank>(content->sounds);
    // The screens are built in the player's language.
    LocalizationManager::Init(contentDir + "/text");
    FirstMap(*content); // a catalogue without its first map stops start-up here, not mid-load
    const auto& catalogue = content->maps.MapAssets;
    if (!requestedMap.empty() && std::none_of(catalogue.begin(), catalogue.end(), [&](const MapAsset& asset) {
            return asset.AssetName == requestedMap;
        })) {
        std::string listed;
        for (const MapAsset& asset : catalogue)
            listed += (listed.empty() ? "" : ", ") + asset.AssetName;
        throw std::invalid_argument("no map \"" + requestedMap + "\" in maps.json (maps: " + listed + ")");
    }
    // The built-in maps' pictures, for the map screen; downloaded maps bring their own.
    for (const MapAsset& asset : catalogue)
        if (asset.isLocalMap && !asset.Icon.empty())
            SpriteLibrary::AddPng(
                LevelMapsManager::IconName(asset.AssetName),
                ContentFile::ReadText((std::filesystem::path(contentDir) / asset.Icon).string()));
    engine.RegisterScene(0, [content, names, layouts, requestedMap, sounds] {
        AssembleGameScene(*content, *names, *layouts, requestedMap, sounds);
    });
}
