/*
 * Fills a map with leaders, scattered neutral minions and a queue of inactive ones, then feeds
 * that queue into play. Init runs the first population in a fixed order: the map is shown, leaders
 * stand on shuffled spawn points, neutrals are scattered, the pool is built, and starting crowds
 * are drawn from it. InitNewMap carries the same units to another map by tying team members to
 * their leaders while these move. Scattered and pooled units share one list, used for map moves,
 * while the pool queue holds those still waiting. Each frame of a running match, Update turns
 * elapsed time into pooled units placed on interest points.
 */
#include "game/spawn/SpawnManager.h"

#include <algorithm>
#include <cmath>

#include "game/actors/IA.h"
#include "game/actors/MinionAgent.h"
#include "game/actors/Player.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/LeaderMarker.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/crowd/Skin.h"
#include "platform/core/Console.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {
// After this many rejected candidates FindScatterPoint gives up, so a crowded map cannot stall
// start-up.
constexpr int kPlacementTries = 10;
constexpr float kPlacementRadius = 2;
// Nobody is scattered this close to a spawn point, used or not: leaders start in the clear.
constexpr float kSpawnPointClearance = 5;
// Heights grow toward -z, so this lifts units half a unit off the ground at z = 0.
constexpr float kUnitHeight = -0.5f;
constexpr float kNeutralHeading = 180;
constexpr int kInterestStride = 25;
constexpr float kFormationJitter = 0.5f;
constexpr float kFormationDrag = 14;
// Seconds between successive arrivals of an animated crowd: member 20 appears 1 second after
// member 0.
constexpr float kArrivalInterval = 0.05f;
constexpr float kStopDelay = 0.5f;
// A leader beyond the map's spawn points shares one, this far along its edge toward the
// middle of that edge: clear of the other crowd's formation, still on the edge's road.
constexpr float kSharedSpotGap = 10;

// One step from `value` toward zero, of length `gap`.
float TowardZero(float value, float gap) {
    // Zero takes the second branch, so a point in the middle of its edge still moves, to +gap. The
    // step may cross the middle: 4 with a gap of 10 gives -6.
    return value > 0 ? value - gap : value + gap;
}

// Tells which colliders make a scatter point unusable; those with other tags do not block it.
bool IsUnitOrObstacle(const Collider& collider) {
    const GameObject& object = collider.gameObject();
    return object.CompareTag(GameTag::Obstacle) || object.CompareTag(GameTag::Minion);
}
} // namespace

// The map stays hidden until Init shows it, which happens only once the start-up checks have
// passed.
void SpawnManager::Awake() {
    if (const ::MapInfo* map = references.MapInfo.get())
        if (GameObject* root = map->Map.get())
            root->SetActive(false);
}

void SpawnManager::Init() {
    const ::MapInfo* map = references.MapInfo.get();
    // ShuffleSpawners and SpawnLeaders rely on at least one spawn point: the first entry is read
    // unconditionally for the player's edge.
    if (!map || map->Spawners.empty()) {
        Console::Error("spawner: the map has no spawn point; nothing is placed");
        return;
    }
    if (_populated) {
        Console::Error("spawner: the map is already populated; a second start-up is ignored");
        return;
    }
    // Set only after both checks, so a call refused for want of spawn points does not use up the
    // single allowed start-up.
    _populated = true;
    MinionManager::Get().GenerateNames();
    const Transform* holder = map->transform().parent();
    Console::Log("Init : " + (holder ? holder->gameObject().name() : std::string()));
    ShowMap(*map);
    // Must come before SpawnMinions, which sizes the pool and the refill interval from the
    // population.
    TakePopulation(*map);
    const int direction = SpawnLeaders();
    SpawnMinions();
    // Starting crowds are taken from the pool, so SpawnMinions has to fill it first, and they need
    // the leaders already registered.
    SpawnAdditionalMinions();
    ScanPaths(*map);
    CollectInterestPoints(*map);
    TurnToStartEdge(direction);
}

// Activates the obstacles before anything is scattered, because IsFree finds them through their
// colliders.
void SpawnManager::ShowMap(const ::MapInfo& map) {
    if (GameObject* root = map.Map.get())
        root->SetActive(true);
    if (GameObject* obstacles = map.Obstacles.get())
        obstacles->SetActive(true);
    CollectBotSpawns(map);
}

void SpawnManager::CollectBotSpawns(const ::MapInfo& map) {
    const std::vector<GameObject*> zones = map.ScatterZones();
    // Replaces the previous map's zones rather than adding to them.
    _botSpawns.assign(zones.begin(), zones.end());
    if (_botSpawns.empty())
        Console::Error("spawner: the map has no scatter zone; no neutral minion is scattered");
}

void SpawnManager::CollectInterestPoints(const ::MapInfo& map) {
    _interestPoints = map.InterestPositions();
    if (_interestPoints.empty())
        Console::Error("spawner: the map has no interest point; refills and wanderers go to the centre");
}

void SpawnManager::TurnToStartEdge(int direction) {
    // The direction's numeric value indexes both four-entry tables, so reordering DIRECTION means
    // reordering them too. In each position the two angles differ by 180 degrees.
    const auto d = static_cast<size_t>(direction);
    if (GameObject* player = MinionManager::Get().Player.get())
        player->transform().SetEulerAngles({0, 0, static_cast<float>(_mapRotationFromSpawnerDir[d])});
    _camRotation = static_cast<float>(_camParentRotationFromSpawnerDir[d]);
    if (GameObject* rig = references.CamParent.get())
        rig->transform().SetEulerAngles({0, 0, _camRotation});
}

// The wanderers' grid covers the map's square (both centred on the origin), scanned once the
// physics world has taken up the placed units.
void SpawnManager::ScanPaths(const ::MapInfo& map) {
    Physics::SyncTransforms();
    Pathfinder* paths = Pathfinder::Find();
    if (!paths)
        return;
    if (map.Size > 0) {
        // Rounding up keeps the far edge covered: a size of 341 with nodes of 2 gives 170.5, hence
        // 171 nodes a side. Without a positive map size the grid keeps its configured dimensions.
        GridGraph::Settings& grid = paths->graphSettings;
        grid.width = grid.depth = static_cast<int>(std::ceil(map.Size / grid.nodeSize));
    }
    paths->Scan();
}

// Looks the parent up on each call, so after InitNewMap swaps the reference, units go under the
// new map's content. Gives null when there is no map or no content object.
Transform* SpawnManager::MinionContent() const {
    const ::MapInfo* map = references.MapInfo.get();
    GameObject* content = map ? map->MinionContent.get() : nullptr;
    return content ? &content->transform() : nullptr;
}

// ---- leaders ----

// The map's spawn points in a fresh random order; returns how many leaders stand on them.
int SpawnManager::ShuffleSpawners() {
    // Shuffles a copy, leaving the map's own order untouched.
    _spawners = references.MapInfo->Spawners;
    Random::Shuffle(_spawners);
    // Six points and four teams give four leaders; three points and four teams give three. The
    // lower bound keeps the player's leader even if the rules ask for no team.
    return std::max(1, std::min(static_cast<int>(_spawners.size()), MinionManager::Get().Rules().TeamCount));
}

int SpawnManager::SpawnLeaders() {
    const int count = ShuffleSpawners();
    // Entry i is the rank of the bot of team i + 2.
    const std::vector<int> ranks =
        hooks.BotRanks ? hooks.BotRanks() : std::vector<int>(static_cast<size_t>(count), 0);
    const int playerRank = hooks.PlayerRank ? hooks.PlayerRank() : 0;
    Transform* content = MinionContent();
    for (int i = 0; i < count; ++i)
        SpawnLeader(i, i == 0 ? playerRank : ranks.at(static_cast<size_t>(i - 1)), content);
    // Slot 0, the player, stands on the first shuffled point, so its direction decides how the
    // camera turns.
    return static_cast<int>(_spawners.front()->Direction);
}

void SpawnManager::SpawnLeader(int index, int rank, Transform* content) {
    // Slot 0 is the player's team; every later slot is a bot.
    const TeamId team = TeamId::FromSlot(index);
    const Vector3 at = LeaderSpot(index);
    GameObject* object = Object::Instantiate(references.LeaderTemplate, {at.x, at.y, kUnitHeight},
                                             Quaternion::identity(), content);
    MinionLeader* spawned = object->ExpectComponent<MinionLeader>();
    if (!spawned)
        return;
    MinionLeader& leader = *spawned;
    MinionManager& minions = MinionManager::Get();
    minions.AddLeader(leader, team);
    const bool isPlayer = index == 0;
    // The template may carry both controls, and exactly one is left enabled: steering for the
    // player, the bot's for the others.
    if (Player* steering = object->GetComponent<Player>())
        steering->SetEnabled(isPlayer);
    if (IA* bot = object->GetComponent<IA>())
        bot->SetEnabled(!isPlayer);
    leader.SetIsPlayer(isPlayer);
    // SpawnAdditionalMinions later reads this rank back to size the starting crowd.
    leader.SetRank(rank);
    if (isPlayer) {
        leader.SetPlayerName(minions.PlayerName().value_or(""));
        minions.Player = object;
        if (hooks.FollowWithCamera)
            hooks.FollowWithCamera(*object);
    } else {
        leader.SetPlayerName(minions.GetNameForTeam(team));
    }
    if (hooks.AddMarker)
        leader.Arrowhead = hooks.AddMarker(team);
    if (references.CrownTemplate) {
        GameObject* crown = Object::Instantiate(references.CrownTemplate, object->transform().position(),
                                                Quaternion::identity(), content);
        if (hooks.CrownFollows)
            hooks.CrownFollows(*crown, *object);
        // The crown starts hidden; the leader keeps the reference needed to show it.
        crown->SetActive(false);
        leader.SetCrown(crown);
    }
}

// ---- moving the population onto another map ----

void SpawnManager::InitNewMap(::MapInfo& mapInfo) {
    // Checked before ResetMap, so a refused map leaves the current one shown and its population in
    // place.
    if (mapInfo.Spawners.empty()) {
        Console::Error("spawner: the map has no spawn point; the map is not changed");
        return;
    }
    // Has to run while the reference still names the old map, since it hides the map found there.
    ResetMap();
    MinionManager::Get().UpdateMinionData();
    references.MapInfo = &mapInfo;
    ShowMap(mapInfo);
    // Measured before TakePopulation overwrites the count. With 100 scattered at the start, going
    // from 1500 to 1000 units takes the pool size from 1400 to 900, so 500 pooled minions are
    // removed.
    const int pooledBefore = PoolSizeFor(population.nbMinionMax);
    TakePopulation(mapInfo);
    // The map holds its own count: the pool grows or shrinks by the difference.
    const int change = PoolSizeFor(population.nbMinionMax) - pooledBefore;
    if (change > 0)
        GrowPool(change);
    else
        ShrinkPool(-change);
    ComputeRefillInterval();
    CollectInterestPoints(mapInfo);
    // Members must hang from their leaders before ResetLeaders moves these, and are let go only at
    // the end, by ReleaseStoredMinions.
    StoreMinions();
    const int direction = ResetLeaders();
    TurnToStartEdge(direction);
    ScanPaths(mapInfo);
    ResetMinions();
    ReleaseStoredMinions();
}

void SpawnManager::ResetMap() {
    if (const ::MapInfo* map = references.MapInfo.get())
        if (GameObject* root = map->Map.get())
            root->SetActive(false);
    _interestPoints.clear();
    _botSpawns.clear();
}

// Team members ride along with their leaders.
void SpawnManager::StoreMinions() {
    const MinionManager& minions = MinionManager::Get();
    for (const Ref<GameObject>& object : _minionsList) {
        GameObject* unit = object.get();
        const MinionBase* minion = unit ? unit->GetComponent<MinionBase>() : nullptr;
        // Neutral minions are left where they are; ResetMinions scatters them afresh.
        if (!minion || minion->GetTeamID() == TeamId::Neutral)
            continue;
        unit->SetName("Stored team " + std::to_string(minion->GetTeamID().id()));
        if (MinionLeader* leader = minions.GetLeader(minion->GetTeamID()))
            unit->transform().SetParent(&leader->transform(), true);
    }
}

// The teams already playing all move, however few spawn points the new map has: a leader
// left behind would stand on the hidden map.
int SpawnManager::ResetLeaders() {
    ShuffleSpawners();
    Transform* content = MinionContent();
    MinionManager& minions = MinionManager::Get();
    // Counts the playing teams rather than the spawn points, so slots may exceed the points;
    // LeaderSpot then makes them share.
    for (int i = 0; i < minions.GetNbTeam(); ++i) {
        MinionLeader* leader = minions.GetLeader(TeamId::FromSlot(i));
        if (!leader)
            continue;
        const Vector3 at = LeaderSpot(i);
        leader->transform().SetPosition({at.x, at.y, kUnitHeight});
        leader->transform().SetParent(content, true);
        // The crown is a sibling of its leader, not a child, so it needs its own move to the new
        // content.
        if (GameObject* crown = leader->Crown())
            crown->transform().SetParent(content, true);
        if (i == 0) {
            minions.Player = &leader->gameObject();
            if (hooks.FollowWithCamera)
                hooks.FollowWithCamera(leader->gameObject());
        }
    }
    return static_cast<int>(_spawners.front()->Direction);
}

// Slot i stands on shuffled spawn point i; the slots beyond the points share them from the
// last one back (the player's, the first, comes last), each further along the edge.
Vector3 SpawnManager::LeaderSpot(int slot) const {
    const int points = static_cast<int>(_spawners.size());
    if (slot < points)
        return _spawners[static_cast<size_t>(slot)]->transform().position();
    const int beyond = slot - points;
    // With three points, slots 3, 4 and 5 share points 2, 1 and 0 at a gap of 10, and slot 6
    // returns to point 2 at a gap of 20.
    const Spawner& shared = *_spawners[static_cast<size_t>(points - 1 - beyond % points)];
    const float gap = kSharedSpotGap * static_cast<float>(beyond / points + 1);
    Vector3 at = shared.transform().position();
    // Top and bottom edges run along x, left and right ones along y; only that coordinate shifts,
    // so the leader stays at the same distance from its edge.
    const bool alongX = shared.Direction == DIRECTION::TOP || shared.Direction == DIRECTION::BOTTOM;
    float& along = alongX ? at.x : at.y;
    along = TowardZero(along, gap);
    return at;
}

// Runs after the new map's zones are collected and its reference is set, as FindScatterPoint uses
// both. Only active neutral units get a new place.
void SpawnManager::ResetMinions() {
    Transform* content = MinionContent();
    for (const Ref<GameObject>& object : _minionsList) {
        GameObject* unit = object.get();
        if (!unit)
            continue;
        // No position is needed here, since SpawnAtPosition sets one when the unit leaves the
        // pool. Units dropped below for want of room also take this branch on later moves.
        if (!unit->activeSelf()) {
            unit->transform().SetParent(content, true); // still pooled
            continue;
        }
        const MinionBase* minion = unit->GetComponent<MinionBase>();
        if (!minion || minion->GetTeamID() != TeamId::Neutral)
            continue;
        unit->transform().SetParent(content, true);
        const std::optional<Vector3> at = FindScatterPoint();
        if (!at) {
            // The unit is not put back in the pool queue, so nothing here will place it again.
            unit->SetActive(false); // out of play until the next scene load
            continue;
        }
        unit->transform().SetPosition(*at);
        unit->transform().SetRotation(Quaternion::Euler(0, 0, kNeutralHeading));
        // The old destination belongs to the map just left.
        if (MinionAgent* agent = unit->GetComponent<MinionAgent>())
            agent->ResetDestination();
    }
}

// Undoes the parenting made by StoreMinions, once the leaders stand in their new places.
void SpawnManager::ReleaseStoredMinions() {
    Transform* content = MinionContent();
    for (const Ref<GameObject>& object : _minionsList) {
        GameObject* unit = object.get();
        MinionBase* minion = unit ? unit->GetComponent<MinionBase>() : nullptr;
        if (!minion || minion->GetTeamID() == TeamId::Neutral)
            continue;
        unit->transform().SetParent(content, true);
        minion->PlayIdleAnim();
    }
}

// ---- neutral minions and the pool ----

void SpawnManager::SpawnMinions() {
    Transform* content = MinionContent();
    MinionManager& minions = MinionManager::Get();
    _unplacedMinions = 0;
    for (int i = 0; i < nbMinionInitSpawn; ++i) {
        const std::optional<Vector3> at = FindScatterPoint();
        if (!at) {
            // A crowded map holds fewer scattered minions; the pool does not make up for them.
            ++_unplacedMinions;
            continue;
        }
        GameObject* unit = Object::Instantiate(references.MinionTemplate, *at,
                                               Quaternion::Euler(0, 0, kNeutralHeading), content);
        _minionsList.emplace_back(unit);
        // The template is built inactive, so scattered copies must be switched on, unlike the
        // pooled ones.
        unit->SetActive(true);
        if (MinionAgent* agent = unit->GetComponent<MinionAgent>())
            minions.AddMinionAgent(*agent);
    }

    // Sized from the nominal counts, not from what was placed: with 1500 units, 100 to scatter and
    // 7 left out, the pool still gets 1400, for 1493 in all.
    GrowPool(PoolSizeFor(population.nbMinionMax));
    ComputeRefillInterval();
}

void SpawnManager::TakePopulation(const ::MapInfo& map) {
    if (map.Population)
        population = *map.Population;
}

int SpawnManager::PoolSizeFor(int nbMinionMax) const {
    // A map count below the scattered number gives an empty pool, never a negative size.
    return std::max(0, nbMinionMax - nbMinionInitSpawn);
}

void SpawnManager::GrowPool(int count) {
    Transform* content = MinionContent();
    for (int i = 0; i < count; ++i) {
        GameObject* unit = Object::Instantiate(references.MinionTemplate, Vector3::zero(),
                                               Quaternion::Euler(0, 0, kNeutralHeading), content);
        // Each pooled unit sits in both lists: this one lets map moves reach it, the queue hands
        // it out.
        _minionsList.emplace_back(unit);
        _minionsPool.emplace_back(unit);
    }
}

// The last pooled minions go, as far as the pool still holds them.
void SpawnManager::ShrinkPool(int count) {
    std::vector<GameObject*> removed;
    // Only waiting minions are removed: asked for 500 with 300 left, it removes 300 and units in
    // play stay. Taking from the back keeps the turn of those next in line at the front.
    for (; count > 0 && !_minionsPool.empty(); --count) {
        removed.push_back(_minionsPool.back().get());
        _minionsPool.pop_back();
        Object::Destroy(removed.back());
    }
    // Sorting allows a binary search per unit, so the list is cleared in one pass.
    std::sort(removed.begin(), removed.end());
    std::erase_if(_minionsList, [&removed](const Ref<GameObject>& unit) {
        return std::binary_search(removed.begin(), removed.end(), unit.get());
    });
}

// The nominal rate places the whole pool, as the map's count makes it, within its share of
// the match.
void SpawnManager::ComputeRefillInterval() {
    const int pooled = PoolSizeFor(population.nbMinionMax);
    // With 1400 pooled, a 120-second match and a share of 0.8333, the pool is due within 100
    // seconds, one minion about every 0.071 seconds. An empty pool keeps the old interval and
    // avoids a division by zero.
    if (pooled > 0)
        _newtSpawnTime = 1.0f / (static_cast<float>(pooled) /
                                 (static_cast<float>(MinionManager::Get().Rules().GameTimerDuration) *
                                  population.refillShareOfMatch));
}

std::optional<Vector3> SpawnManager::FindScatterPoint() const {
    // ScatterCandidate needs at least one zone to choose from.
    if (_botSpawns.empty())
        return std::nullopt;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        const Vector3 candidate = ScatterCandidate();
        if (IsFree(candidate))
            return candidate;
    }
    return std::nullopt;
}

Vector3 SpawnManager::ScatterCandidate() const {
    const int zoneIndex = Random::Range(0, static_cast<int>(_botSpawns.size()));
    const Transform& zone = _botSpawns[static_cast<size_t>(zoneIndex)]->transform();
    const Vector3 centre = zone.position();
    // The zone's x scale is its diameter: a scale of 30 scatters up to 15 units from the centre.
    // Zones are picked with equal chance whatever their size, so small ones fill more densely.
    const Vector2 spread = Random::InsideUnitCircle() * (zone.lossyScale().x / 2);
    return {centre.x + spread.x, centre.y + spread.y, 0};
}

bool SpawnManager::IsFree(const Vector3& point) const {
    const std::vector<Collider*> near = Physics::OverlapCircle2D({point.x, point.y}, kPlacementRadius);
    if (std::any_of(near.begin(), near.end(), [](const Collider* c) { return IsUnitOrObstacle(*c); }))
        return false;
    // Covers the map's full list, not just the points leaders took, so unused ones stay clear too.
    const std::vector<Ref<Spawner>>& spawnPoints = references.MapInfo->Spawners;
    return std::none_of(spawnPoints.begin(), spawnPoints.end(), [&point](const Ref<Spawner>& spawner) {
        return spawner && Vector3::Distance(point, spawner->transform().position()) < kSpawnPointClearance;
    });
}

// ---- starting crowds and formations ----

int SpawnManager::RankReward(int rank) const {
    // Without the hook a rank earns nobody, and the crowd loop below does not run.
    return hooks.RankReward ? hooks.RankReward(rank) : 0;
}

void SpawnManager::SpawnAdditionalMinions() {
    const MinionManager& minions = MinionManager::Get();
    for (int slot = 0; slot < minions.GetNbTeam(); ++slot) {
        const TeamId team = TeamId::FromSlot(slot);
        if (MinionLeader* leader = minions.GetLeader(team))
            SpawnAdditionalMinionsForTeam(RankReward(leader->Rank()), team, leader->transform(), false);
    }
}

Vector2 SpawnManager::FormationOffset(int index) {
    // Rows of eight, one unit further back each; within a row the members alternate
    // sides while stepping outward.
    const int row = index / 8;
    const int inRow = index % 8;
    // Indexes 0 to 7 give x = 1, 0, 0, -1, 1, -2, 2, -3 at y = -2.5, and index 8 opens the next
    // row at x = -1, y = -3.5. The caller's jitter spreads members whose places coincide.
    const int across = 1 - (inRow + 1) / 2;
    const bool leftSide = index >= 2 && index % 2 == 0;
    return {static_cast<float>(leftSide ? -across : across), -2.5f - static_cast<float>(row)};
}

void SpawnManager::SpawnAdditionalMinionsForTeam(int nb, TeamId leaderTeamID, Transform& leaderTransform,
                                                 bool animated) {
    for (int i = 0; i < nb; ++i) {
        const Vector2 nominal = FormationOffset(i);
        const float x = nominal.x + Random::Range(-kFormationJitter, kFormationJitter);
        const float y = nominal.y + Random::Range(-kFormationJitter, kFormationJitter);
        GameObject* unit = SpawnAtPosition({x, y, 0});
        MinionBase* spawned = unit ? unit->ExpectComponent<MinionBase>() : nullptr;
        // Ends the whole crowd, not just this member: once the pool is empty, the rest are not
        // spawned.
        if (!spawned)
            return;
        MinionBase& minion = *spawned;
        minion.EnrollInTeam(leaderTeamID, 0, TeamId::None, nullptr, "", true, 1);
        // The offsets are in the leader's frame, so the unit is parented first and then given its
        // local position. ReplaceMinion later moves it back under the map's content.
        unit->transform().SetParent(&leaderTransform, false);
        unit->transform().SetLocalPosition({x, y, 0});
        unit->transform().SetRotation(leaderTransform.rotation());
        if (Rigidbody* rigid = minion.GetRigidbody())
            rigid->SetDrag(kFormationDrag);
        // The index sets the arrival delay of an animated member.
        StartRoutine(ReplaceMinion(&minion, animated, i));
    }
}

void SpawnManager::SpawnPlayerAdditionalFromRV(int nb) {
    // Animated arrivals use the player's skin in ReplaceMinion, so this is the call that asks for
    // them.
    if (MinionLeader* leader = MinionManager::Get().GetLeader(TeamId::Player))
        SpawnAdditionalMinionsForTeam(nb, TeamId::Player, leader->transform(), true);
}

// Detaches a new member from its leader after two frame ends, then either idles it at once or
// stages its arrival. The routine outlives its caller, so it holds a Ref and tests it again after
// waiting, as the minion may have been destroyed meanwhile.
Routine SpawnManager::ReplaceMinion(Ref<MinionBase> minion, bool animated, int index) {
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    if (!minion)
        co_return;
    minion->transform().SetParent(MinionContent(), true);
    if (!animated) {
        minion->PlayIdleAnim();
        co_return;
    }
    co_await WaitForSeconds{static_cast<float>(index) * kArrivalInterval};
    if (!minion)
        co_return;
    const TeamSkins& skins = MinionManager::Get().Skins();
    const Skin& skin = skins.GetSkinForTeam(TeamId::Player);
    const TeamLook look = skins.LookOf(TeamId::Player, skin);
    if (skin.IsBaseMesh)
        minion->SetColor(look.Mesh);
    if (hooks.ShowArrival)
        hooks.ShowArrival(*minion, look.Shadow);
    minion->PlayEnrollFX(look.Mesh);
    // Runs alongside this routine and halts the unit half a second later; members that are not
    // animated never get this stop.
    StartRoutine(StopMinion(minion));
    minion->PlayIdleAnim();
}

Routine SpawnManager::StopMinion(Ref<MinionBase> minion) {
    co_await WaitForSeconds{kStopDelay};
    if (!minion)
        co_return;
    if (Rigidbody* rigid = minion->GetRigidbody()) {
        // Velocity is cleared before the body turns kinematic, so no leftover motion remains.
        rigid->SetVelocity(Vector3::zero());
        rigid->SetIsKinematic(true);
    }
    minion->PlayIdleAnim();
}

// ---- the pool during play ----

GameObject* SpawnManager::SpawnAtPosition(const Vector3& pos) {
    // Null has two causes: an empty pool, or a front entry whose unit no longer exists. The second
    // still uses up that entry, so the next call moves on.
    if (_minionsPool.empty())
        return nullptr;
    GameObject* unit = _minionsPool.front().get();
    _minionsPool.pop_front();
    if (!unit)
        return nullptr;
    // Only x and y of the request count; the height is fixed. The unit is placed before activation
    // so that it does not appear at its old position.
    unit->transform().SetPosition({pos.x, pos.y, kUnitHeight});
    unit->SetActive(true);
    if (MinionBase* minion = unit->ExpectComponent<MinionBase>())
        minion->Active();
    if (MinionAgent* agent = unit->GetComponent<MinionAgent>()) {
        agent->Active();
        MinionManager::Get().AddMinionAgent(*agent);
    }
    return unit;
}

Vector3 SpawnManager::GetRandomPosition() {
    if (_interestPoints.empty())
        return {0, 0, 1};
    // The modulo wraps the cursor: with 30 points, cursor 10 moves to 35 and lands on 5.
    // Successive calls within a frame keep stepping from there.
    _randomIndex = (_randomIndex + kInterestStride) % static_cast<int>(_interestPoints.size());
    const Vector3 point = _interestPoints[static_cast<size_t>(_randomIndex)];
    return {point.x, point.y, 1};
}

void SpawnManager::Update() {
    // The clock stands still outside a running match or with an empty pool, so no refill debt
    // builds up.
    if (!MinionManager::Get().Rules().Running() || _minionsPool.empty())
        return;
    _spawnTime += Time::deltaTime;
    Refill();
    // Drawn after Refill, so it sets the starting cursor for the next call to GetRandomPosition.
    _randomIndex = Random::Range(0, static_cast<int>(_interestPoints.size()));
}

void SpawnManager::Refill() {
    if (!population.refillOnSchedule) {
        if (_spawnTime >= _newtSpawnTime) {
            SpawnAtPosition(GetRandomPosition());
            _spawnTime = 0; // time beyond the interval is dropped: at most one minion a frame
        }
        return;
    }
    // Pays off all the time owed and carries the rest: with an interval of 0.07, a stored 0.25
    // seconds places three minions and leaves 0.04. The pool test ends the loop when minions run
    // out first.
    while (_spawnTime >= _newtSpawnTime && !_minionsPool.empty()) {
        SpawnAtPosition(GetRandomPosition());
        _spawnTime -= _newtSpawnTime;
    }
}
