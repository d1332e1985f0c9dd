#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/crowd/CrowdEvents.h"
#include "game/crowd/CrowdRules.h"
#include "game/crowd/MatchRules.h"
#include "game/crowd/MinionDatas.h"
#include "game/crowd/TeamId.h"
#include "game/crowd/TeamSkins.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/jobs/JobHandle.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class MinionBase;
class MinionLeader;
struct MinionsJob;
class Rigidbody;
struct Skin;
class Wanderer;

// Knows every crowd of the match: each team's leader and members, and the neutral
// wanderers. Every change of membership goes through AddMinion and RemoveMinion, and is
// told through events; a leader's death frees its team and rewards the killer's crowd.
// Each frame it steps the physics, walks the wanderers and steers the crowds.
class MinionManager final : public SceneSingleton<MinionManager> {
public:
    using TeamList = std::vector<std::shared_ptr<MinionDatas>>;

    // The two name lists, as comma-separated texts.
    struct EditorReferences {
        std::string LatinNames;
        std::string ChineseNames;
    };

    // Where the crowd takes new units from: set by the scene assembly; unset, none comes.
    struct Hooks {
        // A unit from the spawner's pool at this place, for a kill's reward; none when the
        // pool is empty.
        std::function<GameObject*(const Vector3&)> SpawnUnit;
        // The next pooled enrol burst, from the player's pool or the other teams'.
        std::function<GameObject*(bool playersPool)> NextEnrollEffect;
    };

    // Drag of a kill's reward unit while it scatters from where the leader died, and for
    // how long.
    static constexpr float RewardDrag = 8;
    static constexpr float RewardDragSeconds = 0.8f;
    // The reward's floating text is larger than a single gain's.
    static constexpr float RewardTextSize = 1.7f;

    EditorReferences references;
    Ref<GameObject> Player;
    CrowdEvents events;
    Hooks hooks;

    // Runs before the bots and the player's steering.
    int ExecutionOrder() const override { return -100; }

    // The teams' looks; given by the scene assembly before any team is registered.
    void SetTeamSkins(std::unique_ptr<TeamSkins> skins) { _teamSkins = std::move(skins); }
    TeamSkins& Skins() const;
    // The match's rules; given by the scene assembly before the first frame.
    void SetRules(std::unique_ptr<MatchRules> rules) { _rules = std::move(rules); }
    CrowdRules Rules() const;
    // The name the player plays under; none without a profile.
    std::optional<std::string> PlayerName() const { return Match().PlayerName(); }

    // Membership.
    void AddLeader(MinionLeader& leader, TeamId teamID);
    // oldTeamID is None for a unit from the neutral pool.
    void AddMinion(MinionBase& minion, TeamId teamID, TeamId oldTeamID,
                   std::shared_ptr<MinionDatas> oldMinionDatas);
    void RemoveMinion(MinionBase& minion, TeamId teamID);
    void AddMinionAgent(Wanderer& agent);
    void RemoveMinionAgent(Wanderer& agent);

    // A leader's death.
    // A larger crowd reached this leader's body: its leader dies.
    void KillLeader(const MinionBase& body, TeamId killerId);
    // The team's members go back to the neutral pool.
    void ReleaseTeam(TeamId teamID);
    // The killer's crowd gains the kill's reward: units from the spawner's pool, scattering
    // from where the leader died.
    void SpawnKillReward(TeamId killerId, const Vector3& at);

    // Queries.
    int GetTeamSize(TeamId teamID) const;
    MinionLeader* GetLeader(TeamId teamID) const;
    // False for a team without a leader.
    bool IsLeaderDead(TeamId teamID) const;
    const TeamList& GetMinionsDatas(TeamId teamID) const;
    // Empty for a team that is not registered.
    std::vector<Vector2> GetMinionsPosition(TeamId teamID) const;
    Vector2 GetLeaderPosition(TeamId teamID) const;
    int GetNbTeam() const { return static_cast<int>(_minionsTeamLeader.size()); }
    static float OptimizedDistance(const Vector2& a, const Vector2& b);
    std::string GetNameForTeam(TeamId teamID) const;

    // Maintenance.
    void UpdateMinionData();
    void GenerateNames();
    void GenerateColors();
    // Puts the skin on the team's leader, then on each member in member order.
    void ChangeLeaderSkin(TeamId teamID, const Skin& newSkin);
    // Shows every team in its look anew (after the colour-vision choice changed): bodies,
    // leaders and markers.
    void RefreshTeamLooks();

    // Standings and match start.
    void SetFinalScoreList();
    void InitAdditionalMinionsForIA();
    void AddStolenMinionForAchievement(TeamId teamId);
    // The most members one team took from others in this match.
    int GetMostStolen() const;
    void RegisterKill(TeamId teamId);
    int GetNbKill(TeamId teamId) const;
    // A new list of every leader, dead ones included, largest crowd first; of equal
    // crowds the higher team id comes first.
    std::vector<Ref<MinionLeader>> GetOrderedLeaderList() const;
    // Crowns this leader and uncrowns every other; none, or an unknown leader, uncrowns all.
    void SetCrown(const MinionLeader* leader);
    // Switches every leader's screen-edge indicator on or off.
    void EnableOffscreenIndicator(bool enabled);

    // Cut-off detection: each team is checked about once a second from 5 s after the
    // match start. A check's result is applied at the frame after it was scheduled,
    // whatever the worker's pace, so that a seeded run replays exactly.
    void StartVictimizationJob();
    Routine CheckVictimWithJob(TeamId teamToProcess);
    float DistanceForVictimizationLeadSquared() const { return _distanceForVictimizationLeadSquared; }

    // Steering pass of the frame.
    void SetMinionsVelocityAndCheckVictim();

private:
    // Registered: its slot is in the lists.
    bool HasTeam(TeamId teamID) const;
    const MatchRules& Match() const;
    void OnDestroy() override;
    void Update() override;
    void UpdateTimeAlone();
    Routine ResetRigidDrag(Ref<Rigidbody> rigid);
    void SteerTeam(size_t slot, float speed, float rotationFactor, int stride);
    Routine DelayedStartVictimCheck();
    void ScheduleVictimJob(TeamId teamID);
    std::shared_ptr<const MinionsJob> CompleteVictimJob(TeamId teamID);
    void CheckVictimMinionsFromJob(const TeamList& minionDatas, const MinionsJob& job, TeamId teamID);

    // A scheduled cut-off job and the arrays it owns, shared with the worker's task.
    struct HeldJob {
        JobHandle handle;
        std::shared_ptr<MinionsJob> job;
    };

    std::vector<std::string> _teamNameShuffle;
    std::vector<TeamList> _minionsTeamDatas;
    std::vector<Ref<MinionLeader>> _minionsTeamLeader;
    std::vector<Ref<Wanderer>> _minionAgentList;
    std::optional<std::vector<int>> _finalScoreList;
    int _loopCount = 0;
    float _distanceForVictimizationLeadSquared = 225.0f;
    float _timeAloneStart = 0;
    std::map<TeamId, int> _stolenMinions;
    std::map<TeamId, int> _kills;
    std::map<TeamId, HeldJob> _jobsList;
    std::unique_ptr<TeamSkins> _teamSkins;
    std::unique_ptr<MatchRules> _rules;
};
