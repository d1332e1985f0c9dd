#pragma once
#include <string>
#include <vector>

#include "game/crowd/TeamId.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class LeaderMarker;
class MinionBase;
class OffScreenIndicator;

// What makes a unit a leader: its team, name and rank, the crown, the repulse zone that
// exists while it has members, and its death, on which the registry frees its members and
// rewards the killer's crowd with new ones.
class MinionLeader final : public Component {
public:
    struct EditorReferences {
        // The unit that is the leader's body.
        Ref<MinionBase> Owner;
        Ref<GameObject> Repulse;
        // What drives the body (the player's steering, a bot), switched off at its death.
        std::vector<Ref<Component>> Steering;
    };

    EditorReferences references;
    // The marker over the leader, made by the HUD and handed over by the spawner.
    Ref<LeaderMarker> Arrowhead;

    TeamId GetTeamID() const { return _teamLeadID; }
    void SetTeamLeadID(TeamId teamID) { _teamLeadID = teamID; }
    int GetTeamSize() const;
    MinionBase* Owner() const { return references.Owner.get(); }

    bool IsPlayer() const { return _isPlayer; }
    void SetIsPlayer(bool value) { _isPlayer = value; }
    GameObject* Crown() const { return _crown.get(); }
    void SetCrown(GameObject* crown) { _crown = crown; }
    bool IsDead() const { return _isDead; }
    // None while the leader lives.
    TeamId KillerId() const { return _killerId; }
    const std::string& PlayerName() const { return _playerName; }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }
    int Rank() const { return _rank; }
    void SetRank(int rank) { _rank = rank; }

    // Prepares the marker for the match: team colour, name, rank, and its two faces handed
    // to the screen-edge indicator.
    void SetArrowColor();
    void OnAddMinion(MinionBase& minion);
    void OnRemoveMinion(MinionBase& minion);
    void Dead(TeamId killerId);

private:
    void Awake() override;
    void LateUpdate() override;
    void SetRepulseShown(bool shown);

    Ref<OffScreenIndicator> _offScreenIndicator;
    TeamId _teamLeadID = TeamId::Neutral;
    bool _isPlayer = false;
    Ref<GameObject> _crown;
    bool _isDead = false;
    TeamId _killerId = TeamId::None;
    std::string _playerName;
    int _rank = 0;
};
