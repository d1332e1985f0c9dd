/*
 * Follows a run match by match and fills one record for each: the conditions at its start,
 * contacts and frame times while it runs, standings at its end, and what the reload after it cost.
 * Update drives it all and times the previous frame first, as the later steps use that result. A
 * match passes through BeginMatch, EndMatch and, once the next scene has loaded and run a frame,
 * FinishMatch, which sums up the samples and prints the record if the plan asks for it. The flags
 * _inMatch, _ended and _reloading hold where it stands.
 */
#include "game/devtools/RunMonitor.h"

#include <algorithm>
#include <cstdio>

#include "game/content/Tuning.h"
#include "game/crowd/FrameStats.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/crowd/Skin.h"
#include "game/devtools/HeapUsage.h"
#include "game/features/FeatureManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MatchState.h"
#include "game/maps/LevelMapsManager.h"
#include "game/maps/MapInfo.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/skins/InventoryManager.h"
#include "game/skins/SkinObjectPool.h"
#include "game/spawn/ObjectPool.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/PauseMenu.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace {
// Units built, in play or waiting inactive in the spawner's reserve.
int CountUnits(bool activeOnly) {
    // The flag is turned round for the call, which asks whether to include inactive objects.
    // BeginMatch counts all the units, EndMatch only the active ones.
    int count = 0;
    for (const GameObject* root : Engine::Current().roots())
        count += static_cast<int>(root->GetComponentsInChildren<MinionBase>(!activeOnly).size());
    return count;
}

int PooledCopies() {
    int copies = 0;
    for (const GameObject* root : Engine::Current().roots())
        for (const ObjectPool* pool : root->GetComponentsInChildren<ObjectPool>(true))
            copies += pool->poolSize();
    return copies;
}

// Counts the object itself and everything below it: a model with two children, one of which has a
// child of its own, gives 1 + 1 + 2 = 4.
size_t TreeSize(const GameObject& object) {
    size_t size = 1;
    for (const Transform* child : object.transform().children())
        size += TreeSize(child->gameObject());
    return size;
}

// Objects of the model instances the skin pools made, worn or waiting.
size_t SkinModelObjects() {
    size_t count = 0;
    for (const GameObject* root : Engine::Current().roots())
        for (const SkinObjectPool* pool : root->GetComponentsInChildren<SkinObjectPool>(true))
            for (const Ref<GameObject>& instance : pool->pool())
                if (instance)
                    count += TreeSize(*instance);
    return count;
}

// The skins the player has unlocked so far.
int UnlockedSkins() {
    const InventoryManager* inventory = InventoryManager::Find();
    return inventory ? static_cast<int>(inventory->GetPlayerSkinList().size()) : 0;
}

int PlayerXp() {
    const PlayerData* profile = PlayerData::Find();
    return profile ? profile->XP() : 0;
}

// The name of the map that holds the leader; empty when none does.
std::string MapHolding(const MinionLeader& leader) {
    for (const Transform* node = leader.transform().parent(); node; node = node->parent())
        if (node->gameObject().GetComponent<MapInfo>()) {
            // The name comes from the object above the one with the MapInfo. A MapInfo without a
            // parent gives an empty name, and the search does not go on past it.
            const Transform* holder = node->parent();
            return holder ? holder->gameObject().name() : std::string();
        }
    return {};
}

// Keyed by the leader's team id rather than its slot, as FinalStandings looks it up by id. A slot
// without a leader gets no entry.
std::map<int, std::string> LeaderMaps(const MinionManager& crowds) {
    std::map<int, std::string> maps;
    for (int slot = 0; slot < crowds.GetNbTeam(); ++slot)
        if (const MinionLeader* leader = crowds.GetLeader(TeamId::FromSlot(slot)))
            maps[leader->GetTeamID().id()] = MapHolding(*leader);
    return maps;
}

// As the game-over table lists them: living crowds by size, then the dead.
std::vector<MatchRecord::Standing> FinalStandings(const MinionManager& crowds,
                                                  const std::map<int, std::string>& leaderMaps) {
    std::vector<Ref<MinionLeader>> order = crowds.GetOrderedLeaderList();
    // Stable, so each group keeps its order by size: A dead, B, C dead, D becomes B, D, A, C. Null
    // references fall in with the dead and are skipped below.
    std::stable_partition(order.begin(), order.end(),
                          [](const Ref<MinionLeader>& leader) { return leader && !leader->IsDead(); });
    std::vector<MatchRecord::Standing> standings;
    for (const Ref<MinionLeader>& leader : order)
        if (leader) {
            const TeamId team = leader->GetTeamID();
            const auto map = leaderMaps.find(team.id());
            standings.push_back({team.id(), crowds.GetNameForTeam(team), crowds.GetTeamSize(team),
                                 leader->IsDead(), crowds.Skins().GetSkinForTeam(team).Id,
                                 map == leaderMaps.end() ? std::string() : map->second});
        }
    return standings;
}

int PlayerPlace(const std::vector<MatchRecord::Standing>& standings, bool dead, const GameManager& game) {
    // The table puts the dead below all the living, so a dead player's row does not give the
    // place; the game's own ranking does. A living player's place is the row's index plus one, and
    // 0 means no row was found.
    if (dead)
        return game.GetDeadRanking();
    const auto found = std::find_if(standings.begin(), standings.end(), [](const MatchRecord::Standing& row) {
        return row.team == TeamId::Player.id();
    });
    return found == standings.end() ? 0 : static_cast<int>(found - standings.begin()) + 1;
}
} // namespace

void RunMonitor::Awake() {
    FrameStats::SetEnabled(_plan.printStats);
}

void RunMonitor::OnDestroy() {
    FrameStats::SetEnabled(false);
}

void RunMonitor::Update() {
    // Forgetting the start keeps the pause out of the timings: the first frame after it only sets
    // a new start. A scene load missed meanwhile is still noticed, because load counts are
    // compared.
    if (Engine::Current().paused()) {
        _frameStart.reset();
        return;
    }
    // Has to run before the rest: it judges the last frame by _lastFrameInMatch, which is
    // overwritten below, and OnSceneLoaded needs the _lastFrameMs it sets.
    MeasureLastFrame();
    if (Engine::Current().sceneLoads() != _seenLoads) {
        _seenLoads = Engine::Current().sceneLoads();
        OnSceneLoaded();
    }
    const MatchState* match = MatchState::Find();
    _lastFrameInMatch = match && match->GameRunning();
    if (_lastFrameInMatch && !_inMatch)
        BeginMatch();
    if (match && match->IsGameOver() && _inMatch) {
        if (!_ended)
            EndMatch(GameManager::Get());
        // Read again on every frame after the end, so that experience and skins granted on the
        // closing screens still count. FinishMatch works from the last values seen here.
        _xpNow = PlayerXp();
        _unlockedNow = UnlockedSkins();
    }
}

// The frame that ended when this one began, from the first update to the next.
void RunMonitor::MeasureLastFrame() {
    const Clock::time_point now = Clock::now();
    const FrameStats::Durations parts = FrameStats::TakeFrame();
    if (!_frameStart) {
        _frameStart = now;
        return;
    }
    _lastFrameMs = std::chrono::duration<double, std::milli>(now - *_frameStart).count();
    _frameStart = now;
    // The second half of the reload: a loading frame of 180 ms and a first frame of 40 ms make
    // 220. The match closes only here, two frames into the next scene, and MatchReplayer's
    // kClosingFrames has to provide for both.
    if (_reloading) {
        _record.reloadMs += _lastFrameMs;
        _reloading = false;
        FinishMatch();
    }
    // Set when that frame began, so a frame counts if the match was running at its start.
    if (!_lastFrameInMatch)
        return;
    ++_record.frames;
    const double physics = parts[static_cast<size_t>(FrameStats::Part::Physics)];
    _frame.Add(_lastFrameMs);
    _physics.Add(physics);
    _steering.Add(parts[static_cast<size_t>(FrameStats::Part::Steering)]);
    _cutoffMain.Add(parts[static_cast<size_t>(FrameStats::Part::CutoffMain)]);
    // The whole frame less its physics: 16 ms with 6 ms of physics leaves 10.
    _rest.Add(_lastFrameMs - physics);
}

// The frame just measured loaded the scene; with the first frame of the new scene (its
// start hooks populate the map) it makes the reload.
void RunMonitor::OnSceneLoaded() {
    // Before the return below, so that the asked length is set on every load, the first included.
    if (Tuning* tuning = Tuning::Find(); tuning && _plan.matchSeconds)
        tuning->Set("GameTimerDuration", *_plan.matchSeconds);
    // Only a load that follows an ended match is a reload to be timed.
    if (!_ended)
        return;
    _record.reloadMs = _lastFrameMs;
    _reloading = true;
}

void RunMonitor::BeginMatch() {
    _inMatch = true;
    _ended = false;
    // Starts from a blank record, so nothing of the match before carries over; the contact
    // handlers connected at the end write into this one.
    _record = MatchRecord{};
    _record.match = _finished + 1;
    _record.seed = Engine::Current().sceneSeed().value_or(0);
    if (const LevelMapsManager* maps = LevelMapsManager::Find())
        _record.map = maps->GetMapName();
    _record.cohort = FeatureManager::Cohort();
    if (const FeatureManager* features = FeatureManager::Find())
        _record.features = features->AppliedFeatures();
    const MinionManager* crowds = MinionManager::Find();
    // Noted at the start and used by FinalStandings at the end, so the standings name the map each
    // leader began on.
    _leaderMaps = crowds ? LeaderMaps(*crowds) : std::map<int, std::string>{};
    _record.objects = Engine::Current().objectCount();
    _record.skinModels = SkinModelObjects();
    _record.pool = PooledCopies() + CountUnits(false);
    const SpawnManager* spawner = SpawnManager::Find();
    _record.unplaced = spawner ? spawner->UnplacedMinions() : 0;
    _record.heapBytes = HeapUsage::LiveBytes();
    // Start and current values begin equal, so the gains are 0 until something is earned.
    _xpAtStart = _xpNow = PlayerXp();
    _unlockedAtStart = _unlockedNow = UnlockedSkins();
    for (SampleSeries* series : {&_frame, &_physics, &_steering, &_cutoffMain, &_rest})
        series->Clear();
    CountContacts();
}

// Listens to the match's crowd, which goes with the scene.
void RunMonitor::CountContacts() {
    _matchStart = Time::time;
    CrowdEvents& events = MinionManager::Get().events;
    events.LeaderKilled.Connect(*this, [this](TeamId, TeamId) {
        // _ended is set at game over while the crowd lives on until the reload, so what happens in
        // between is left out.
        if (!_ended)
            ++_record.contacts.kills;
    });
    events.UnitConverted.Connect(*this, [this](TeamId, TeamId from) {
        if (_ended)
            return;
        MatchRecord::Contacts& contacts = _record.contacts;
        ++contacts.conversions;
        // A unit won from the neutral ones is a conversion but not a takeover, which needs another
        // team to lose it.
        if (from <= TeamId::Neutral)
            return;
        // The old count is tested, so only the first takeover sets the time. With a start at 12 s
        // and takeovers at 15.5 and 20 s, it stays 3.5 and the count is 2.
        if (contacts.takeovers++ == 0)
            contacts.firstTakeoverSeconds = Time::time - _matchStart;
    });
}

void RunMonitor::EndMatch(const GameManager& game) {
    // Set first: it stops the contact counts and keeps Update from ending the match twice.
    _ended = true;
    const MinionManager& crowds = MinionManager::Get();
    const MinionLeader* player = crowds.GetLeader(TeamId::Player);
    // Leaving from the pause panel ends the match as the leader's death does.
    const PauseMenu* pause = PauseMenu::Find();
    _record.dead = (player && player->IsDead()) || (pause && pause->leftMatch());
    _record.standings = FinalStandings(crowds, _leaderMaps);
    // Needs both the standings and the dead flag, so it comes after them.
    _record.place = PlayerPlace(_record.standings, _record.dead, game);
    _record.units = CountUnits(true);
}

void RunMonitor::FinishMatch() {
    // Lets the next match begin, possibly later in this same Update, so the record has to be
    // complete and printed before this method returns.
    _inMatch = false;
    _ended = false;
    ++_finished;
    // A difference of totals: 120 at the start and 170 at the end give 50.
    _record.xp = _xpNow - _xpAtStart;
    _record.xpTotal = _xpNow;
    _record.skinsUnlocked = _unlockedNow - _unlockedAtStart;
    if (const RankManager* ranks = RankManager::Find())
        _record.rank = ranks->GetRank(_xpNow);
    _record.frame = Summary(_frame);
    _record.physics = Summary(_physics);
    _record.steering = Summary(_steering);
    _record.cutoffMain = Summary(_cutoffMain);
    _record.rest = Summary(_rest);
    if (_plan.printStats) {
        std::printf("%s\n", _record.ToJsonLine().c_str());
        // Sends each line out as its match finishes, even when the output goes to a file or a
        // pipe, where it would otherwise wait in the buffer.
        std::fflush(stdout);
    }
}

MatchRecord::Timing RunMonitor::Summary(const SampleSeries& series) {
    // The median, the 99th percentile and the largest sample, in the order of Timing's fields.
    return {series.Median(), series.Percentile(0.99), series.Max()};
}
