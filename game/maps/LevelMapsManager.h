#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/maps/MapAsset.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

// The map catalogue: which maps exist and are unlocked, which one the game starts on (the
// player's last choice, or the first map when it has not arrived in time), switching maps
// on the home screen and announcing newly unlocked maps once.
class LevelMapsManager final : public SceneSingleton<LevelMapsManager> {
public:
    struct Map {
        int Index = 0;
        bool Unlocked = false;
        const ::MapAsset* MapAsset = nullptr; // the catalogue's own entry
    };
    struct EditorReferences {
        // The built-in map first; the loader appends the downloaded ones as they arrive.
        std::vector<Ref<GameObject>> MapList;
    };

    static inline const std::string PLAYER_PREFS_LAST_SELECTED_MAP = "PLAYER_PREFS_LAST_SELECTED_MAP";
    static inline const std::string PLAYER_PREFS_MAP_UNLOCKED = "PLAYER_PREFS_MAP_UNLOCKED_";

    EditorReferences references;
    // A run's chosen map (--map): asked for instead of the stored choice, never stored.
    std::string requestedMap;
    // Raised once the records exist, for the map screen to build its slots.
    std::function<void()> catalogueBuilt;
    // The player's rank, against which the maps unlock; unset, rank 0.
    std::function<int()> playerRank;
    // Raised once the map the game starts on is chosen and handed to the spawner, for the
    // match flow to start on it.
    std::function<void()> startMapChosen;

    GameObject* CurrentMap() const { return _currentMap.get(); }
    const std::vector<Map>& Maps() const { return _maps; }

    bool IsMapUnlocked(const Map& map) const;
    bool IsMapUnlocked(const std::string& mapId) const;
    int GetMapRankUnlock(const std::string& mapId) const;
    int MapUnlockedCount() const;
    std::string GetMapName() const;
    std::vector<Map> CheckMapUnlock();
    void SelectLastMap(const std::string& id);
    void SelectRandomMap();
    void ChangeMap(const std::string& mapName);
    void SetLastSelectedMap(const std::string& mapId);
    void DeleteUnusedMaps();

    // Whether the catalogue starts the game on the map it chooses; otherwise the game
    // flow starts on the map the spawner was given.
    static bool ChoosesStartMap();
    // The sprite name under which a map's picture is registered.
    static std::string IconName(const std::string& assetName) { return "map:" + assetName; }

private:
    void Start() override;

    Routine TryLoadLastSelectedMap();
    Routine CheckMapLoad();
    void PickRandomMap();
    void StartOn(GameObject& map);
    void SwitchTo(GameObject& map);
    GameObject* FindMapObject(const std::string& name) const;
    const Map* FindRecord(const std::string& mapId) const;
    int ExpectedMapCount() const;

    Ref<GameObject> _currentMap;
    std::vector<Map> _maps;
};
