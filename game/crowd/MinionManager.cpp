/*
 * Holds the match's crowds in two lists indexed by team slot, one of leaders and one of member
 * records, and moves them each frame. Membership changes edit those lists and then tell leaders
 * and listeners. Update steps the physics, moves the wanderers and then steers a share of each
 * crowd, recording member positions as it goes. Those positions feed a routine per team slot that
 * schedules a link graph on a worker, collects it a frame later and releases the members cut off
 * from their leader. Teams must be registered with AddLeader before members can join, and their
 * slots stay for the manager's life.
 */
#include "game/crowd/MinionManager.h"

#include <algorithm>
#include <string>

#include "game/crowd/CrowdChain.h"
#include "game/crowd/FrameStats.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/Wanderer.h"
#include "platform/core/Assertion.h"
#include "platform/core/Console.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/jobs/JobSystem.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {
// Members closer than this in front of their leader stop and let it run into them.
constexpr float kStopDistanceSquared = 10.0f * 10.0f;
constexpr float kVictimCheckStartDelay = 5;
constexpr float kMissingTeamRetrySeconds = 1;

// Cuts at each comma without trimming, so "a,,b" gives "a", "" and "b". Text without a comma comes
// back as one name, even when empty: the result has at least one entry, which GenerateNames relies
// on when it draws an index.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        names.push_back(text.substr(start, comma - start));
    names.push_back(text.substr(start));
    return names;
}

Vector2 PlanePosition(const Transform& transform) {
    const Vector3 position = transform.position();
    return {position.x, position.y};
}
} // namespace

// A job still in flight is finished before its arrays go with it.
void MinionManager::OnDestroy() {
    for (const auto& [team, held] : _jobsList)
        held.handle.Complete();
    _jobsList.clear();
}

TeamSkins& MinionManager::Skins() const {
    THRONGS_REQUIRE(_teamSkins, "the registry was given no team skins");
    return *_teamSkins;
}

const MatchRules& MinionManager::Match() const {
    THRONGS_REQUIRE(_rules, "the registry was given no match rules");
    return *_rules;
}

CrowdRules MinionManager::Rules() const {
    return Match().Rules();
}

// ---- membership ----

void MinionManager::AddLeader(MinionLeader& leader, TeamId teamID) {
    // The team goes at the end of both lists, whatever teamID says, while later lookups use
    // teamID.slot() as the index. Teams must therefore be added in slot order, starting with slot
    // 0.
    _minionsTeamLeader.emplace_back(&leader);
    _minionsTeamDatas.emplace_back();
    if (MinionBase* body = leader.Owner()) {
        body->SetIsLeader(true);
        body->SetTeamID(teamID, Skins().GetSkinForTeam(teamID));
    }
    leader.SetTeamLeadID(teamID);
}

// A transfer joins the new team first and leaves the old one last, so the old leader's
// OnRemoveMinion runs when the unit already carries its new team id. The unit gets a fresh record
// here; RemoveMinion drops the old one from the former team's list.
void MinionManager::AddMinion(MinionBase& minion, TeamId teamID, TeamId oldTeamID,
                              std::shared_ptr<MinionDatas>) {
    if (!THRONGS_ASSERT(HasTeam(teamID), "AddMinion: no team " + std::to_string(teamID.id())))
        return;
    Transform& unit = minion.transform();
    // The position is filled in at once, because a cut-off check may read the record before the
    // unit's first steering turn.
    auto data = std::make_shared<MinionDatas>(&unit, PlanePosition(unit), minion.GetRigidbody(),
                                              minion.references.Avatar.get(), &minion, false, false);
    _minionsTeamDatas[static_cast<size_t>(teamID.slot())].push_back(data);
    // Told after the push, so a size read from the list already counts the newcomer.
    if (MinionLeader* leader = GetLeader(teamID))
        leader->OnAddMinion(minion);
    // The list keeps its own share of the record, so data can be moved from here; it must not be
    // used below this line.
    minion.SetMinionDatas(std::move(data));
    minion.SetTeamID(teamID, Skins().GetSkinForTeam(teamID));
    if (SphereCollider* collider = minion.references.Collider.get())
        collider->SetRadius(Random::Range(0.5f, 1.0f));
    minion.SetIsLeader(false);
    // The zoom follows neutral gains, not members taken from another crowd.
    if (oldTeamID != TeamId::None)
        RemoveMinion(minion, oldTeamID);
    else if (teamID == TeamId::Player)
        events.PlayerCrowdResized.Emit(GetTeamSize(TeamId::Player));
    // Units placed while the match is not running join without this event. A transfer has already
    // raised it once inside RemoveMinion, so listeners can hear it twice for one move.
    if (Rules().Running())
        events.MembershipChanged.Emit();
}

// Takes the unit off the team's list but leaves the unit's own team id and record alone; those are
// for the caller to set. The closing event is raised even if the team or the unit was not found.
void MinionManager::RemoveMinion(MinionBase& minion, TeamId teamID) {
    if (HasTeam(teamID)) {
        TeamList& members = _minionsTeamDatas[static_cast<size_t>(teamID.slot())];
        const auto found = std::find_if(members.begin(), members.end(),
                                        [&minion](const auto& data) { return data->minion == &minion; });
        // The leader hears of a loss just when a record was really taken out, so a repeated call
        // does not count the same member twice. Erasing keeps the order of the rest, but moves
        // later members one place forward and so shifts their steering turn.
        if (found != members.end()) {
            members.erase(found);
            if (MinionLeader* leader = GetLeader(teamID))
                leader->OnRemoveMinion(minion);
        }
        if (teamID == TeamId::Player)
            events.PlayerCrowdResized.Emit(GetTeamSize(TeamId::Player));
    }
    events.MembershipChanged.Emit();
}

// A wanderer added twice would have its UpdateVelocity called twice a frame, hence the search
// first.
void MinionManager::AddMinionAgent(Wanderer& agent) {
    if (std::find(_minionAgentList.begin(), _minionAgentList.end(), &agent) == _minionAgentList.end())
        _minionAgentList.emplace_back(&agent);
}

void MinionManager::RemoveMinionAgent(Wanderer& agent) {
    const auto found = std::find(_minionAgentList.begin(), _minionAgentList.end(), &agent);
    if (found != _minionAgentList.end())
        _minionAgentList.erase(found);
}

// ---- a leader's death ----

void MinionManager::KillLeader(const MinionBase& body, TeamId killerId) {
    if (MinionLeader* leader = body.GetComponent<MinionLeader>())
        leader->Dead(killerId);
}

void MinionManager::ReleaseTeam(TeamId teamID) {
    // Losing a member changes the list: walk a copy.
    const TeamList members = GetMinionsDatas(teamID);
    // The team id is read at each step, not before the walk, so a unit that has become neutral in
    // the meantime is not released again. The copied list also keeps every record alive until the
    // loop ends.
    for (const auto& data : members)
        if (MinionBase* unit = data->minion.get(); unit && unit->GetTeamID() > TeamId::Neutral)
            unit->MinionLost();
}

// The reward comes from the spawner's pool; an empty pool cuts it short. The first unit
// carries the whole reward's text, so the player sees one "+10" rather than ten "+1".
void MinionManager::SpawnKillReward(TeamId killerId, const Vector3& at) {
    const auto& spawn = hooks.SpawnUnit;
    if (!spawn)
        return;
    const int reward = Rules().KillRewardMinions;
    // Built by insertion: g++ 12 gives a false -Wrestrict on "+" + std::string at -O2.
    std::string rewardText = std::to_string(reward);
    rewardText.insert(0, 1, '+');
    // A reward of zero or less spawns nothing. A missing object ends the loop, whereas an object
    // without a MinionBase is passed over and still uses up one unit of the reward.
    for (int i = 0; i < reward; ++i) {
        GameObject* spawned = spawn(at);
        if (!spawned)
            return;
        MinionBase* unit = spawned->GetComponent<MinionBase>();
        if (!unit)
            continue;
        unit->EnrollInTeam(killerId, 0, TeamId::None, nullptr, i == 0 ? rewardText : "", false,
                           RewardTextSize);
        if (Rigidbody* rigid = unit->GetRigidbody()) {
            rigid->SetDrag(RewardDrag);
            StartRoutine(ResetRigidDrag(rigid));
        }
    }
}

// Takes the Ref by value because the coroutine outlives the call that started it, and resolves it
// only after the wait, as the body may be destroyed in between.
Routine MinionManager::ResetRigidDrag(Ref<Rigidbody> rigid) {
    co_await WaitForSeconds{RewardDragSeconds};
    if (Rigidbody* body = rigid.get())
        body->SetDrag(0);
}

// ---- queries ----

bool MinionManager::HasTeam(TeamId teamID) const {
    // Both lists grow together in AddLeader, so the leader count bounds the member list too. With
    // three teams, slots 0 to 2 pass. A team whose leader is dead or destroyed still counts as
    // registered.
    return teamID.HasSlot() && teamID.slot() < GetNbTeam();
}

int MinionManager::GetTeamSize(TeamId teamID) const {
    if (!HasTeam(teamID))
        return 0;
    const auto index = static_cast<size_t>(teamID.slot());
    // Once SetFinalScoreList has run, sizes come from its copy. That copy has one entry for each
    // team registered at that moment, so teams must be added before it is taken.
    if (_finalScoreList)
        return (*_finalScoreList)[index];
    return static_cast<int>(_minionsTeamDatas[index].size());
}

// Null means either an unregistered team or a leader that no longer exists. A dead leader that
// still exists is returned, so callers that care must ask IsDead.
MinionLeader* MinionManager::GetLeader(TeamId teamID) const {
    if (!HasTeam(teamID))
        return nullptr;
    return _minionsTeamLeader[static_cast<size_t>(teamID.slot())].get();
}

bool MinionManager::IsLeaderDead(TeamId teamID) const {
    const MinionLeader* leader = GetLeader(teamID);
    return leader && leader->IsDead();
}

const MinionManager::TeamList& MinionManager::GetMinionsDatas(TeamId teamID) const {
    // Gives the reference something lasting to point at when the team is unknown. The returned
    // list is the live one: callers that may change membership, or that wait across frames, must
    // copy it.
    static const TeamList none;
    if (!THRONGS_ASSERT(HasTeam(teamID), "GetMinionsDatas: no team " + std::to_string(teamID.id())))
        return none;
    return _minionsTeamDatas[static_cast<size_t>(teamID.slot())];
}

// These are the recorded positions, not fresh ones: a member's is as old as its last steering turn
// or UpdateMinionData call. Entry i belongs to member i of the list, which is how a job's result
// is matched back to records.
std::vector<Vector2> MinionManager::GetMinionsPosition(TeamId teamID) const {
    std::vector<Vector2> positions;
    if (!HasTeam(teamID))
        return positions;
    const TeamList& members = _minionsTeamDatas[static_cast<size_t>(teamID.slot())];
    positions.reserve(members.size());
    for (const auto& data : members)
        positions.push_back(data->position);
    return positions;
}

Vector2 MinionManager::GetLeaderPosition(TeamId teamID) const {
    const MinionLeader* leader = GetLeader(teamID);
    return leader ? PlanePosition(leader->transform()) : Vector2{};
}

// Returns the squared distance, sparing a square root, so limits must be squared as well: (0, 0)
// and (3, 4) give 25, not 5.
float MinionManager::OptimizedDistance(const Vector2& a, const Vector2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

std::string MinionManager::GetNameForTeam(TeamId teamID) const {
    if (!teamID.HasSlot())
        return {};
    const auto index = static_cast<size_t>(teamID.slot());
    return index < _teamNameShuffle.size() ? _teamNameShuffle[index] : std::string();
}

// ---- maintenance ----

void MinionManager::UpdateMinionData() {
    // Refreshes every member at once, where SteerTeam records only those whose turn has come.
    for (TeamList& members : _minionsTeamDatas)
        for (const auto& data : members)
            data->position = PlanePosition(*data->transform);
}

void MinionManager::GenerateNames() {
    _teamNameShuffle.clear();
    _teamNameShuffle.push_back(Match().PlayerName().value_or("Player"));
    const bool chinese = LocalizationManager::CurrentLanguage() == "Chinese";
    const std::vector<std::string> names =
        SplitNames(chinese ? references.ChineseNames : references.LatinNames);
    // One name per owned skin but the first; a player owning few skins still gets a name
    // for every bot.
    const int drawn = std::max(Skins().MaxIndex(), Rules().TeamCount - 1);
    // With a MaxIndex of 3 and 8 teams, 7 names are drawn, making 8 entries with the player's at
    // index 0. Names are drawn with replacement, so two teams can share one.
    for (int i = 0; i < drawn; ++i)
        _teamNameShuffle.push_back(
            names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))]);
}

void MinionManager::GenerateColors() {
    const std::optional<std::string> playerName = Match().PlayerName();
    for (size_t slot = 0; slot < _minionsTeamLeader.size(); ++slot) {
        MinionLeader* leader = _minionsTeamLeader[slot].get();
        if (!leader)
            continue;
        if (TeamId::FromSlot(static_cast<int>(slot)) == TeamId::Player && playerName)
            leader->SetPlayerName(*playerName);
        leader->SetArrowColor();
    }
}

// Passes SetTeamID the id the units already have, so no list changes and just the skin differs.
// The skin is not kept here: units that join later get theirs from Skins() in AddMinion.
void MinionManager::ChangeLeaderSkin(TeamId teamID, const Skin& newSkin) {
    if (const MinionLeader* leader = GetLeader(teamID))
        if (MinionBase* body = leader->Owner())
            body->SetTeamID(teamID, newSkin);
    if (!HasTeam(teamID))
        return;
    for (const auto& data : _minionsTeamDatas[static_cast<size_t>(teamID.slot())])
        if (MinionBase* unit = data->minion.get())
            unit->SetTeamID(teamID, newSkin);
}

void MinionManager::RefreshTeamLooks() {
    for (size_t slot = 0; slot < _minionsTeamLeader.size(); ++slot) {
        const TeamId team = TeamId::FromSlot(static_cast<int>(slot));
        const Color tint = Skins().LookForTeam(team).Mesh;
        if (MinionLeader* leader = _minionsTeamLeader[slot].get()) {
            leader->SetArrowColor();
            if (MinionBase* body = leader->Owner())
                body->SetColor(tint);
        }
        for (const auto& data : _minionsTeamDatas[slot])
            if (MinionBase* unit = data->minion.get())
                unit->SetColor(tint);
    }
    if (!_minionsTeamLeader.empty())
        events.LooksChanged.Emit();
}

void MinionManager::EnableOffscreenIndicator(bool enabled) {
    for (const Ref<MinionLeader>& leader : _minionsTeamLeader)
        if (MinionLeader* l = leader.get())
            if (OffScreenIndicator* indicator = l->GetComponent<OffScreenIndicator>())
                indicator->SetEnabled(enabled);
}

// ---- standings and match start ----

void MinionManager::SetFinalScoreList() {
    // Freezes the standings: a team of 12 that loses 3 members afterwards still reports 12 from
    // GetTeamSize. Sizes are read from the lists themselves, so a second call takes the current
    // ones rather than the frozen ones.
    std::vector<int> sizes;
    for (const TeamList& members : _minionsTeamDatas)
        sizes.push_back(static_cast<int>(members.size()));
    _finalScoreList = std::move(sizes);
}

void MinionManager::InitAdditionalMinionsForIA() {
    for (size_t slot = 1; slot < _minionsTeamDatas.size(); ++slot)
        for (const auto& data : _minionsTeamDatas[slot]) {
            if (Rigidbody* rigid = data->rigid.get()) {
                rigid->SetDrag(0);
                // A kinematic body is not pushed by forces or contacts, so it has to become
                // dynamic before the physics step can carry it along with its crowd.
                rigid->SetIsKinematic(false);
            }
            if (MinionBase* unit = data->minion.get())
                unit->PlayRunAnim();
        }
}

void MinionManager::AddStolenMinionForAchievement(TeamId teamId) {
    ++_stolenMinions[teamId];
}

int MinionManager::GetMostStolen() const {
    int most = 0;
    for (const auto& [team, stolen] : _stolenMinions)
        most = std::max(most, stolen);
    return most;
}

void MinionManager::RegisterKill(TeamId teamId) {
    // Incremented before the event, so listeners get a total that includes this kill: 1 for a
    // team's first.
    const int kills = ++_kills[teamId];
    events.KillBooked.Emit(teamId, kills);
}

int MinionManager::GetNbKill(TeamId teamId) const {
    // Looks up without operator[], which would add an entry for a team that has no kills.
    const auto found = _kills.find(teamId);
    return found == _kills.end() ? 0 : found->second;
}

// Ascending then reversed: of equal crowds the later slot comes first.
std::vector<Ref<MinionLeader>> MinionManager::GetOrderedLeaderList() const {
    // Crowds of 5, 8 and 5 in slots 0, 1 and 2 sort to 0, 2, 1 and reverse to 1, 2, 0. Leaders
    // that no longer exist count as size 0 and stay in the result, so callers must check each Ref.
    std::vector<Ref<MinionLeader>> ordered = _minionsTeamLeader;
    const auto size = [](const Ref<MinionLeader>& leader) { return leader ? leader->GetTeamSize() : 0; };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&size](const auto& a, const auto& b) { return size(a) < size(b); });
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

void MinionManager::SetCrown(const MinionLeader* leader) {
    for (const Ref<MinionLeader>& each : _minionsTeamLeader)
        if (each)
            if (GameObject* crown = each->Crown())
                crown->SetActive(each.get() == leader);
}

// ---- cut-off detection ----

void MinionManager::StartVictimizationJob() {
    StartRoutine(DelayedStartVictimCheck());
}

Routine MinionManager::DelayedStartVictimCheck() {
    co_await WaitForSeconds{kVictimCheckStartDelay};
    // One routine per possible team, registered or not.
    for (int slot = 0; slot < TeamId::MaxTeams; ++slot)
        StartRoutine(CheckVictimWithJob(TeamId::FromSlot(slot)));
}

// Runs for as long as its routine lives: copy the records, schedule, wait a frame, apply, pause.
// The records are copied because units can change team during the wait, and index i must still
// mean the same member when the graph comes back.
Routine MinionManager::CheckVictimWithJob(TeamId teamToProcess) {
    if (!teamToProcess.HasSlot())
        co_return;
    for (;;) {
        // A team that is not registered is looked for again every second.
        if (!HasTeam(teamToProcess)) {
            co_await WaitForSeconds{kMissingTeamRetrySeconds};
            continue;
        }
        // The same records, in the order of the positions the job receives.
        const TeamList minionDatas = GetMinionsDatas(teamToProcess);
        {
            // The braces end the timing before the co_await, so the frame spent waiting is not
            // counted as work.
            const FrameStats::Scope timing(FrameStats::Part::CutoffMain);
            ScheduleVictimJob(teamToProcess);
        }
        co_await NextFrame{};
        {
            const FrameStats::Scope timing(FrameStats::Part::CutoffMain);
            if (const std::shared_ptr<const MinionsJob> job = CompleteVictimJob(teamToProcess))
                CheckVictimMinionsFromJob(minionDatas, *job, teamToProcess);
        }
        // Spreads the teams' checks over frames.
        co_await WaitForSeconds{Random::Range(0.5f, 1.0f)};
    }
}

void MinionManager::ScheduleVictimJob(TeamId teamID) {
    CompleteVictimJob(teamID); // one job per team at a time
    // The job gets its own copy of the positions, so the worker never reads records that steering
    // is writing on the main thread.
    auto job = std::make_shared<MinionsJob>(GetMinionsPosition(teamID));
    // The task holds a share of the job, which keeps its arrays alive however long the worker
    // takes. The capture must come before the move into _jobsList below.
    const JobHandle handle = JobSystem::Schedule([job] { job->Execute(); });
    _jobsList[teamID] = {handle, std::move(job)};
}

// Waits for the worker if it is late; none when no job is held for the team.
std::shared_ptr<const MinionsJob> MinionManager::CompleteVictimJob(TeamId teamID) {
    const auto found = _jobsList.find(teamID);
    if (found == _jobsList.end())
        return nullptr;
    // The worker may still be writing the arrays until this returns, so nothing in the job may be
    // read earlier.
    found->second.handle.Complete();
    std::shared_ptr<const MinionsJob> job = std::move(found->second.job);
    _jobsList.erase(found);
    return job;
}

// Victims are the members no chain of links joins to the anchor, the member nearest the
// leader within reach now; without an anchor the whole crowd is lost. A member that
// changed team meanwhile is judged by its former team's graph.
void MinionManager::CheckVictimMinionsFromJob(const TeamList& minionDatas, const MinionsJob& job,
                                              TeamId teamID) {
    if (!Rules().Running())
        return;
    // A second check of the team, or a job that failed, hands back a graph of other records.
    if (job.chainLabel.size() != minionDatas.size()) {
        Console::Error("cut-off check of team " + std::to_string(teamID.id()) + ": a graph of " +
                       std::to_string(job.chainLabel.size()) + " members for " +
                       std::to_string(minionDatas.size()) + " records; the result is dropped");
        return;
    }
    // The leader's position is read now, while members use their recorded ones. The reach passed
    // below is squared: 225 means 15 units.
    const Vector2 leader = GetLeaderPosition(teamID);
    const int anchor = CrowdChain::FindAnchor(
        minionDatas, [](const auto& data) { return data->position; }, leader,
        _distanceForVictimizationLeadSquared);
    // Take a leader at x = 0 and members at 10, 22 and 60 on one line. The member at 10 is the
    // anchor, 22 is linked to it at 12 units, and 60 is 38 units from its nearest neighbour, so it
    // alone is a victim.
    const std::vector<uint8_t> chained = CrowdChain::ChainedTo(job, anchor);
    for (size_t i = 0; i < minionDatas.size(); ++i) {
        minionDatas[i]->isTreated = chained[i] != 0;
        minionDatas[i]->isVictim = chained[i] == 0;
    }
    // A second pass, so that every record is marked before the first MinionLost changes any team.
    // Units that turned neutral since the check was scheduled are skipped, having no crowd left to
    // lose.
    for (const auto& data : minionDatas)
        if (MinionBase* unit = data->minion.get();
            unit && data->isVictim && unit->GetTeamID() != TeamId::Neutral) {
            unit->SetIsVictim(true);
            unit->MinionLost();
        }
}

// ---- the frame ----

void MinionManager::Update() {
    // No other code steps the world; contacts convert units inside this step.
    {
        const FrameStats::Scope timing(FrameStats::Part::Physics);
        // Stepping first applies the velocities set in the previous frame; those set further down
        // act in the next step.
        Physics::Simulate(Time::deltaTime);
    }
    // An index with the size read anew each time stays valid if a call alters the list, where an
    // iterator might not.
    for (size_t i = 0; i < _minionAgentList.size(); ++i)
        if (Wanderer* agent = _minionAgentList[i].get())
            agent->UpdateVelocity();
    if (Rules().OnHome())
        return;
    // Starts the clock on the first frame away from the home state, so time spent there does not
    // count as time alone.
    if (_timeAloneStart <= 0)
        _timeAloneStart = Time::time;
    {
        const FrameStats::Scope timing(FrameStats::Part::Steering);
        SetMinionsVelocityAndCheckVictim();
    }
    ++_loopCount;
}

void MinionManager::SetMinionsVelocityAndCheckVictim() {
    const CrowdRules rules = Rules();
    const float rotationFactor = Time::deltaTime * rules.FollowRotationSpeed;
    // Used as a divisor and as a loop step in SteerTeam: zero would divide by zero, hence the
    // floor of 1.
    const int stride = std::max(1, rules.ModuloMoveSpread);
    for (size_t slot = 0; slot < _minionsTeamLeader.size(); ++slot) {
        const MinionLeader* leader = _minionsTeamLeader[slot].get();
        if (!leader || leader->IsDead())
            continue;
        const bool player = TeamId::FromSlot(static_cast<int>(slot)) == TeamId::Player;
        if (player)
            UpdateTimeAlone();
        SteerTeam(slot, player ? rules.PlayerSpeed : rules.BaseSpeed, rotationFactor, stride);
    }
}

void MinionManager::UpdateTimeAlone() {
    if (!GetMinionsDatas(TeamId::Player).empty()) {
        // Reset on every pass with at least one member, so the count runs from when the last one
        // was lost. Alone since 12.0 s, the player gets 3 at 14.6 s; the event repeats each pass,
        // often with the same number.
        _timeAloneStart = Time::time;
        return;
    }
    events.PlayerAlone.Emit(Mathf::RoundToInt(Time::time - _timeAloneStart));
}

// The leader in this slot must exist; the caller has checked. A member not due this pass keeps its
// earlier velocity. With a stride of 3 and a loop count of 4, places 1, 4, 7 and so on are
// steered.
void MinionManager::SteerTeam(size_t slot, float speed, float rotationFactor, int stride) {
    const MinionLeader& leader = *_minionsTeamLeader[slot];
    const Transform& leaderTransform = leader.transform();
    const Vector3 leaderPosition = leaderTransform.position();
    const Vector3 heading = leaderTransform.up();
    const MinionBase* owner = leader.Owner();
    const GameObject* leaderBody = owner ? owner->references.Avatar.get() : nullptr;
    const Quaternion facing = leaderBody ? leaderBody->transform().rotation() : leaderTransform.rotation();
    const TeamList& members = _minionsTeamDatas[slot];
    const size_t count = members.size();
    // Members take turns by their place in the list: one in `stride` each pass.
    for (auto k = static_cast<size_t>(_loopCount % stride); k < count; k += static_cast<size_t>(stride)) {
        MinionDatas& data = *members[k];
        MinionBase* unit = data.minion.get();
        Rigidbody* rigid = data.rigid.get();
        if (!unit || !rigid || !unit->IsRunning())
            continue;
        const Vector3 position = data.transform->position();
        const Vector3 toLeader = leaderPosition - position;
        // A negative dot product puts the leader behind the member along the heading. With the
        // leader at the origin heading up, a member at (0, 6) gives -6 and 36, below 100, and
        // stops; one at (0, 12) gives 144 and runs back.
        const bool aheadAndClose =
            Vector3::Dot(heading, toLeader) < 0 && toLeader.sqrMagnitude() < kStopDistanceSquared;
        rigid->SetVelocity(aheadAndClose ? Vector3::zero() : toLeader.normalized() * speed);
        if (GameObject* body = unit->references.Avatar.get()) {
            Transform& bodyTransform = body->transform();
            bodyTransform.SetRotation(Quaternion::Lerp(bodyTransform.rotation(), facing, rotationFactor));
        }
        data.position = {position.x, position.y};
        // Clears spin picked up from contacts in the physics step, which would otherwise go on
        // turning the unit.
        rigid->SetAngularVelocity(Vector3::zero());
    }
}
