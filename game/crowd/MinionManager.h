#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/crowd/MinionDatas.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class MinionAgent;
class MinionBase;
class MinionLeader;

// Knows every crowd of the match: each team's leader and members, and the neutral
// wanderers. Every change of membership goes through AddMinion and RemoveMinion. Each
// frame it steps the physics, walks the wanderers and steers the crowds.
class MinionManager final : public Component {
public:
    using TeamList = std::vector<std::shared_ptr<MinionDatas>>;

    // The two name lists, as comma-separated texts.
    struct EditorReferences {
        std::string LatinNames;
        std::string ChineseNames;
    };

    static MinionManager* Instance;

    EditorReferences references;
    Ref<GameObject> Player;

    // Runs before the bots and the player's steering.
    int ExecutionOrder() const override { return -100; }

    // Membership.
    void AddLeader(MinionLeader& leader, int teamID);
    void AddMinion(MinionBase& minion, int teamID, int oldTeamID,
                   std::shared_ptr<MinionDatas> oldMinionDatas);
    void RemoveMinion(MinionBase& minion, int teamID);
    void AddMinionAgent(MinionAgent& agent);
    void RemoveMinionAgent(MinionAgent& agent);

    // Queries.
    int GetTeamSize(int teamID) const;
    MinionLeader* GetLeader(int teamID) const;
    const TeamList& GetMinionsDatas(int teamID) const;
    // By team index (zero-based), unlike the others.
    std::vector<Vector2> GetMinionsPosition(int teamIndex) const;
    Vector2 GetLeaderPosition(int teamID) const;
    int GetNbTeam() const { return static_cast<int>(_minionsTeamLeader.size()); }
    static float OptimizedDistance(const Vector2& a, const Vector2& b);
    std::string GetNameForTeam(int teamID) const;

    // Maintenance.
    void UpdateMinionData();
    void GenerateNames();
    void GenerateColors();

    // Standings and match start.
    void SetFinalScoreList();
    void InitAdditionalMinionsForIA();
    void AddStolenMinionForAchievement(int teamId);
    // The leaders' screen-edge indicators are not built yet.
    void EnableOffscreenIndicator(bool) {}
    // The cut-off detection is not built yet.
    void StartVictimizationJob() {}
    float DistanceForVictimizationLeadSquared() const { return _distanceForVictimizationLeadSquared; }

    // Steering pass of the frame.
    void SetMinionsVelocityAndCheckVictim();

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateTimeAlone();
    void SteerTeam(size_t teamIndex, float speed, float rotationFactor, int stride);

    std::vector<std::string> _teamNameShuffle;
    std::vector<TeamList> _minionsTeamDatas;
    std::vector<Ref<MinionLeader>> _minionsTeamLeader;
    std::vector<Ref<MinionAgent>> _minionAgentList;
    std::optional<std::vector<int>> _finalScoreList;
    int _loopCount = 0;
    float _distanceForVictimizationLeadSquared = 225.0f;
    float _timeAloneStart = 0;
    std::map<int, int> _stolenMinions;
};
