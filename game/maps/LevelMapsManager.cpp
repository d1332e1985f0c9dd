/*
 * Keeps one record per catalogue entry, with its unlock state, beside a list of map objects that
 * grows as downloads arrive. Records are looked up by AssetName and objects by their own name, so
 * the two must match for a stored choice to be found. Start builds the records and requests the
 * downloads before a routine polls the object list for the wanted map. StartOn hands the chosen
 * map to the spawner and raises startMapChosen; SwitchTo has the spawner set up another map
 * without raising it.
 */
#include "game/maps/LevelMapsManager.h"

#include "game/content/Tuning.h"
#include "game/maps/AssetLoader.h"
#include "game/maps/MapInfo.h"
#include "game/spawn/SpawnManager.h"
#include "platform/core/Console.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"

namespace {
constexpr float kCheckInterval = 0.1f;
// Five checks 0.1 s apart: the counter reaches exactly 0.5 in single precision.
constexpr float kGiveUpAfter = 0.5f;
} // namespace

bool LevelMapsManager::ChoosesStartMap() {
    const Tuning* tuning = Tuning::Find();
    return Find() && tuning && tuning->UnlockableMaps;
}

void LevelMapsManager::Start() {
    const AssetLoader* loader = AssetLoader::Find();
    _maps.clear();
    if (loader && loader->MapParameter)
        for (const MapAsset& asset : loader->MapParameter->MapAssets) {
            // The record points into the loader's MapAssets, so that vector must not be resized
            // while the records live.
            Map map{static_cast<int>(_maps.size()), false, &asset};
            map.Unlocked = asset.isLocalMap || IsMapUnlocked(map);
            _maps.push_back(map);
        }
    // Raised before _currentMap is set below, so a listener can read Maps() but not yet count on
    // CurrentMap().
    if (catalogueBuilt)
        catalogueBuilt();
    if (!references.MapList.empty())
        _currentMap = references.MapList.front();
    const Tuning& tuning = Tuning::Get();
    if (AssetLoader* downloads = AssetLoader::Find();
        downloads && (tuning.UnlockableMaps || tuning.RandomMaps))
        downloads->DownloadAsset();
    if (tuning.UnlockableMaps)
        StartRoutine(TryLoadLastSelectedMap());
}

bool LevelMapsManager::IsMapUnlocked(const Map& map) const {
    return (playerRank ? playerRank() : 0) >= map.MapAsset->levelUnlock;
}

const LevelMapsManager::Map* LevelMapsManager::FindRecord(const std::string& mapId) const {
    for (const Map& map : _maps)
        if (map.MapAsset->AssetName == mapId)
            return &map;
    return nullptr;
}

// Reads the flag stored in the record, which can lag behind the player's rank until CheckMapUnlock
// runs; an unknown id counts as locked.
bool LevelMapsManager::IsMapUnlocked(const std::string& mapId) const {
    const Map* map = FindRecord(mapId);
    return map && map->Unlocked;
}

int LevelMapsManager::GetMapRankUnlock(const std::string& mapId) const {
    const Map* map = FindRecord(mapId);
    return map ? map->MapAsset->levelUnlock : 0;
}

int LevelMapsManager::MapUnlockedCount() const {
    int count = 0;
    for (const Map& map : _maps)
        count += map.Unlocked ? 1 : 0;
    return count;
}

std::string LevelMapsManager::GetMapName() const {
    const GameObject* map = _currentMap.get();
    return map ? map->name() : std::string();
}

std::vector<LevelMapsManager::Map> LevelMapsManager::CheckMapUnlock() {
    Console::Log("Check Map unlock");
    std::vector<Map> announced;
    for (Map& map : _maps) {
        if (!IsMapUnlocked(map))
            continue; // a map once unlocked stays so
        map.Unlocked = true;
        const std::string key = PLAYER_PREFS_MAP_UNLOCKED + map.MapAsset->AssetName;
        // The stored key limits the announcement to one: with levelUnlock 5, the first check at
        // rank 5 returns the map, and later checks find the key.
        if (!map.MapAsset->isLocalMap && !Prefs::HasKey(key)) {
            Prefs::SetInt(key, 1);
            announced.push_back(map);
        }
    }
    return announced;
}

GameObject* LevelMapsManager::FindMapObject(const std::string& name) const {
    for (const Ref<GameObject>& map : references.MapList)
        if (GameObject* object = map.get(); object && object->name() == name)
            return object;
    return nullptr;
}

Routine LevelMapsManager::TryLoadLastSelectedMap() {
    co_await WaitForSeconds{kCheckInterval};
    const std::string fallback = _maps.empty() ? std::string() : _maps.front().MapAsset->AssetName;
    const std::string id =
        requestedMap.empty() ? Prefs::GetString(PLAYER_PREFS_LAST_SELECTED_MAP, fallback) : requestedMap;
    float waited = 0;
    bool found = false;
    // The wait comes before the look, so even a map already present is chosen no sooner than 0.2 s
    // after the routine starts, and a missing one is given up after about 0.6 s.
    do {
        co_await WaitForSeconds{kCheckInterval};
        waited += kCheckInterval;
        found = FindMapObject(id) != nullptr;
    } while (waited < kGiveUpAfter && !found);
    if (!found && !requestedMap.empty())
        Console::Error("map \"" + requestedMap + "\" did not arrive; playing on the first map");
    // When the map is missing this falls back to the first one but leaves the stored choice alone,
    // so the next start asks for it again.
    SelectLastMap(id);
}

void LevelMapsManager::SelectLastMap(const std::string& id) {
    GameObject* map = FindMapObject(id);
    if (!map && !references.MapList.empty())
        map = references.MapList.front().get();
    if (map)
        StartOn(*map);
}

int LevelMapsManager::ExpectedMapCount() const {
    const AssetLoader* loader = AssetLoader::Find();
    // The added one is the built-in map: three downloadable entries make four expected objects.
    return (loader ? static_cast<int>(loader->MapAssets().size()) : 0) + 1;
}

void LevelMapsManager::SelectRandomMap() {
    if (static_cast<int>(references.MapList.size()) != ExpectedMapCount()) {
        StartRoutine(CheckMapLoad());
        return;
    }
    PickRandomMap();
}

Routine LevelMapsManager::CheckMapLoad() {
    float waited = 0;
    do {
        co_await WaitForSeconds{kCheckInterval};
        waited += kCheckInterval;
    } while (waited < kGiveUpAfter && static_cast<int>(references.MapList.size()) != ExpectedMapCount());
    // After the time limit the draw is made among the maps that have arrived.
    PickRandomMap();
}

void LevelMapsManager::PickRandomMap() {
    if (references.MapList.empty())
        return;
    const int index = Random::Range(0, static_cast<int>(references.MapList.size()));
    if (GameObject* map = references.MapList[static_cast<size_t>(index)].get())
        StartOn(*map);
}

void LevelMapsManager::StartOn(GameObject& map) {
    _currentMap = &map;
    // The search includes inactive objects because a downloaded map is still inactive here; the
    // spawner gets its MapInfo before the listener runs.
    SpawnManager::Get().references.MapInfo = map.GetComponentInChildren<MapInfo>(true);
    if (startMapChosen)
        startMapChosen();
}

void LevelMapsManager::ChangeMap(const std::string& mapName) {
    GameObject* map = FindMapObject(mapName);
    std::string stored = mapName;
    if (!map) {
        map = references.MapList.empty() ? nullptr : references.MapList.front().get();
        // The fallback's name is stored in place of the one that was not found.
        stored = _maps.empty() ? std::string() : _maps.front().MapAsset->AssetName;
    }
    if (!map)
        return;
    SwitchTo(*map);
    SetLastSelectedMap(stored);
}

void LevelMapsManager::SwitchTo(GameObject& map) {
    _currentMap = &map;
    if (MapInfo* info = map.GetComponentInChildren<MapInfo>(true))
        SpawnManager::Get().InitNewMap(*info);
}

void LevelMapsManager::SetLastSelectedMap(const std::string& mapId) {
    Prefs::SetString(PLAYER_PREFS_LAST_SELECTED_MAP, mapId);
}

// Destroyed maps keep their entries in MapList, so its size still matches ExpectedMapCount and
// lookups have to skip empty references.
void LevelMapsManager::DeleteUnusedMaps() {
    for (const Ref<GameObject>& map : references.MapList)
        if (GameObject* object = map.get(); object && object != _currentMap.get())
            Object::Destroy(object);
}
