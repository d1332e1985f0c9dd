#pragma once
#include <array>
#include <vector>

#include "game/maps/MapInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

class Transform;

// Populates the current map: one leader per team on the spawn points, a small starting
// crowd behind each, and neutral minions scattered in the map's zones. The pool of later
// minions, the refill and the animated arrivals come with the spawner's own work.
class SpawnManager final : public Component {
public:
    struct EditorReferences {
        Ref<::MapInfo> MapInfo;
        Prefab MinionTemplate;
        Prefab LeaderTemplate;
        Ref<GameObject> CamParent;
    };

    static SpawnManager* Instance;

    EditorReferences references;
    int nbMinionInitSpawn = 100;

    void Init();
    float CamRotation() const { return _camRotation; }

private:
    void Awake() override;
    void OnDestroy() override;

    int SpawnLeaders();
    void SpawnMinions();
    void SpawnStartingCrowd(GameObject& leader, int teamID);
    bool IsFree(const Vector3& position) const;

    std::vector<Ref<Spawner>> _spawners;
    std::vector<Ref<GameObject>> _botSpawns;
    float _camRotation = 0;
    static constexpr std::array<int, 4> _camParentRotationFromSpawnerDir{0, 90, 270, 180};
    static constexpr std::array<int, 4> _mapRotationFromSpawnerDir{180, 270, 90, 0};
};
