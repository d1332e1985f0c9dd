#include "game/spawn/SpawnManager.h"

#include <algorithm>

#include "game/actors/MinionAgent.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/PlayerData.h"
#include "platform/core/Console.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

SpawnManager* SpawnManager::Instance = nullptr;

namespace {
constexpr int kStartingMembers = 8;
constexpr int kPlacementTries = 10;
constexpr float kPlacementRadius = 2;
constexpr float kUnitHeight = -0.5f;

void Collect(GameObject& root, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&root);
    for (Transform* child : root.transform().children())
        Collect(child->gameObject(), out);
}
} // namespace

void SpawnManager::Awake() {
    Instance = this;
    if (MapInfo* map = references.MapInfo.get())
        if (GameObject* root = map->Map.get())
            root->SetActive(false);
}

void SpawnManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void SpawnManager::Init() {
    MapInfo* map = references.MapInfo.get();
    if (!map || map->Spawners.empty()) {
        Console::Error("spawner: the map has no spawn point; nothing is placed");
        return;
    }
    MinionManager::Instance->GenerateNames();
    const Transform* mapParent = map->transform().parent();
    Console::Log("Init : " + (mapParent ? mapParent->gameObject().name() : map->gameObject().name()));
    if (GameObject* root = map->Map.get())
        root->SetActive(true);
    _botSpawns.clear();
    for (const Ref<GameObject>& zone : map->BotSpawns)
        if (GameObject* z = zone.get())
            Collect(*z, _botSpawns);
    const auto direction = static_cast<size_t>(SpawnLeaders());
    SpawnMinions();
    Physics::SyncTransforms();
    if (GameObject* player = MinionManager::Instance->Player.get())
        player->transform().SetEulerAngles({0, 0, static_cast<float>(_mapRotationFromSpawnerDir[direction])});
    _camRotation = static_cast<float>(_camParentRotationFromSpawnerDir[direction]);
    if (GameObject* rig = references.CamParent.get())
        rig->transform().SetEulerAngles({0, 0, _camRotation});
}

int SpawnManager::SpawnLeaders() {
    MapInfo& map = *references.MapInfo;
    _spawners = map.Spawners;
    Random::Shuffle(_spawners);
    const int count =
        std::max(1, std::min(static_cast<int>(_spawners.size()), GameManager::Instance->TeamCount));
    MinionManager& minions = *MinionManager::Instance;
    Transform* content = map.MinionContent ? &map.MinionContent->transform() : nullptr;
    int direction = 0;
    for (int i = 0; i < count; ++i) {
        const int team = i + 1;
        const Vector3 at = _spawners[static_cast<size_t>(i)]->transform().position();
        GameObject* object = Object::Instantiate(references.LeaderTemplate, {at.x, at.y, kUnitHeight},
                                                 Quaternion::identity(), content);
        MinionLeader& leader = *object->GetComponent<MinionLeader>();
        minions.AddLeader(leader, team);
        leader.SetIsPlayer(i == 0);
        if (i == 0) {
            leader.SetPlayerName(PlayerData::Instance ? PlayerData::Instance->PlayerName() : "Player");
            minions.Player = object;
            GameManager::Instance->SetFollowCamTarget(*object);
            direction = static_cast<int>(_spawners[0]->Direction);
        } else {
            leader.SetPlayerName(minions.GetNameForTeam(team));
        }
        SpawnStartingCrowd(*object, team);
    }
    return direction;
}

void SpawnManager::SpawnStartingCrowd(GameObject& leader, int teamID) {
    Transform* content = leader.transform().parent();
    for (int i = 0; i < kStartingMembers; ++i) {
        // Rows of four behind the leader, which runs along its own +y.
        const Vector3 offset{static_cast<float>(i % 4) * 1.5f - 2.25f,
                             -2.5f - static_cast<float>(i / 4) * 1.5f, 0};
        GameObject* unit =
            Object::Instantiate(references.MinionTemplate, leader.transform().TransformPoint(offset),
                                leader.transform().rotation(), content);
        unit->SetActive(true);
        MinionBase& minion = *unit->GetComponent<MinionBase>();
        minion.Active();
        minion.EnrollInTeam(teamID, 0, -1, nullptr, "", true, 1);
    }
}

bool SpawnManager::IsFree(const Vector3& position) const {
    for (const Collider* collider : Physics::OverlapCircle2D({position.x, position.y}, kPlacementRadius)) {
        const GameObject& object = collider->gameObject();
        if (object.CompareTag("Obstacle") || object.CompareTag("Minion"))
            return false;
    }
    return true;
}

void SpawnManager::SpawnMinions() {
    if (_botSpawns.empty())
        return;
    Transform* content =
        references.MapInfo->MinionContent ? &references.MapInfo->MinionContent->transform() : nullptr;
    MinionManager& minions = *MinionManager::Instance;
    for (int i = 0; i < nbMinionInitSpawn; ++i)
        for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
            const GameObject& zone =
                *_botSpawns[static_cast<size_t>(Random::Range(0, static_cast<int>(_botSpawns.size())))];
            const Vector3 centre = zone.transform().position();
            const Vector2 spread = Random::InsideUnitCircle() * (zone.transform().lossyScale().x / 2);
            const Vector3 at{centre.x + spread.x, centre.y + spread.y, 0};
            if (!IsFree(at))
                continue;
            GameObject* unit =
                Object::Instantiate(references.MinionTemplate, at, Quaternion::Euler(0, 0, 180), content);
            unit->SetActive(true);
            unit->GetComponent<MinionBase>()->Active();
            if (MinionAgent* agent = unit->GetComponent<MinionAgent>())
                minions.AddMinionAgent(*agent);
            break;
        }
}
