#pragma once
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/crowd/TeamId.h"
#include "game/maps/MapInfo.h"
#include "game/spawn/MapPopulation.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class LeaderMarker;
class MinionBase;
class Transform;

// Populates the current map: one leader per team on the shuffled spawn points, neutral
// minions scattered in the map's zones, every later minion created up front in a pool,
// and each crowd's starting members behind its leader. During a match it drips the pool
// onto the map's interest points, and it hands pooled minions out on request.
class SpawnManager final : public SceneSingleton<SpawnManager> {
public:
    struct EditorReferences {
        Ref<::MapInfo> MapInfo;
        // Built inactive, so that pooled copies stay hidden until placed.
        Prefab MinionTemplate;
        Prefab LeaderTemplate;
        // Carries a FollowTarget.
        Prefab CrownTemplate;
        // The camera rig.
        Ref<GameObject> CamParent;
    };

    // What the spawner asks of the match around it; the scene assembly connects them.
    // Unset, every leader is of rank 0 and no rank earns members, and nobody follows,
    // marks or crowns a leader.
    struct Hooks {
        // The bots' ranks, team 2 first.
        std::function<std::vector<int>()> BotRanks;
        std::function<int()> PlayerRank;
        // The starting members a rank earns.
        std::function<int(int rank)> RankReward;
        // The camera follows the player's leader.
        std::function<void(GameObject& leader)> FollowWithCamera;
        // The leader's marker on the heads-up display.
        std::function<LeaderMarker*(TeamId)> AddMarker;
        // The crown rides over its leader.
        std::function<void(GameObject& crown, GameObject& leader)> CrownFollows;
        // The "+1" over a unit arriving in the player's crowd, in this colour.
        std::function<void(MinionBase&, const Color&)> ShowArrival;
    };

    EditorReferences references;
    Hooks hooks;
    int nbMinionInitSpawn = 100;
    // The unit count (nbMinionMax) and the refill; a map that carries its own replaces
    // them when it is populated or moved onto.
    MapPopulation population;

    // Once per scene load; a second call is refused.
    void Init();
    // Moves the population onto another map of the scene without creating anything.
    void InitNewMap(::MapInfo& mapInfo);
    void SpawnAdditionalMinionsForTeam(int nb, TeamId leaderTeamID, Transform& leaderTransform,
                                       bool animated);
    void SpawnPlayerAdditionalFromRV(int nb);
    // The first pooled minion, placed and active; null once the pool is empty.
    GameObject* SpawnAtPosition(const Vector3& pos);
    // The interest point 25 places after the cursor, at z = 1.
    Vector3 GetRandomPosition();
    float CamRotation() const { return _camRotation; }
    // Scattered minions left out at the last population for want of room; the map holds
    // that many fewer units.
    int UnplacedMinions() const { return _unplacedMinions; }

    // Where member `index` of a formation stands behind its leader, in the leader's frame,
    // before the random jitter of up to half a unit on each axis.
    static Vector2 FormationOffset(int index);

private:
    void Awake() override;
    void Update() override;

    int SpawnLeaders();
    void ResetMap();
    void StoreMinions();
    int ResetLeaders();
    void ResetMinions();
    void ReleaseStoredMinions();
    void ShowMap(const ::MapInfo& map);
    void SpawnMinions();
    void TakePopulation(const ::MapInfo& map);
    int PoolSizeFor(int nbMinionMax) const;
    void GrowPool(int count);
    void ShrinkPool(int count);
    void ComputeRefillInterval();
    void Refill();
    void SpawnAdditionalMinions();
    int RankReward(int rank) const;
    Routine ReplaceMinion(Ref<MinionBase> minion, bool animated, int index);
    Routine StopMinion(Ref<MinionBase> minion);

    int ShuffleSpawners();
    void SpawnLeader(int index, int rank, Transform* content);
    Vector3 LeaderSpot(int slot) const;
    void CollectBotSpawns(const ::MapInfo& map);
    void CollectInterestPoints(const ::MapInfo& map);
    void ScanPaths(const ::MapInfo& map);
    void TurnToStartEdge(int direction);
    std::optional<Vector3> FindScatterPoint() const;
    Vector3 ScatterCandidate() const;
    bool IsFree(const Vector3& point) const;
    Transform* MinionContent() const;

    int _randomIndex = 0;
    std::vector<Ref<Spawner>> _spawners;
    float _spawnTime = 0;
    float _newtSpawnTime = 1;
    static constexpr std::array<int, 4> _camParentRotationFromSpawnerDir{0, 90, 270, 180};
    static constexpr std::array<int, 4> _mapRotationFromSpawnerDir{180, 270, 90, 0};
    std::vector<Ref<GameObject>> _minionsList;
    std::deque<Ref<GameObject>> _minionsPool;
    std::vector<Vector3> _interestPoints;
    std::vector<Ref<GameObject>> _botSpawns;
    float _camRotation = 0;
    int _unplacedMinions = 0;
    bool _populated = false;
};
