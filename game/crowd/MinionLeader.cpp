/*
 * Keeps a leader's marker and repulse zone in step with its team's size, and runs its death. The
 * size is asked from the manager each time, not stored: the marker gets it in every LateUpdate,
 * while the zone is switched as members come and go. Dead() then stops the body, announces the
 * death, rewards the killer and releases the team.
 */
#include "game/crowd/MinionLeader.h"

#include "game/crowd/LeaderMarker.h"
#include "game/crowd/MinionManager.h"
#include "platform/indicators/OffScreenIndicator.h"

void MinionLeader::Awake() {
    _offScreenIndicator = GetComponent<OffScreenIndicator>();
    SetRepulseShown(false);
}

void MinionLeader::LateUpdate() {
    if (LeaderMarker* marker = Arrowhead.get())
        marker->SetMinionCount(GetTeamSize());
}

void MinionLeader::SetArrowColor() {
    if (LeaderMarker* marker = Arrowhead.get())
        marker->Dress(MinionManager::Get().Skins().LookForTeam(_teamLeadID), _playerName, _rank,
                      _offScreenIndicator.get());
}

int MinionLeader::GetTeamSize() const {
    return MinionManager::Get().GetTeamSize(_teamLeadID);
}

void MinionLeader::OnAddMinion(MinionBase&) {
    SetRepulseShown(true);
}

// The member must already be out of the count: if the last one still counted, the size would be 1
// and the zone would stay on.
void MinionLeader::OnRemoveMinion(MinionBase&) {
    if (GetTeamSize() == 0)
        SetRepulseShown(false);
}

// The match ends (and sizes freeze) before the reward and the release, so the player's
// final size is the size it had when its leader died.
void MinionLeader::Dead(TeamId killerId) {
    if (GameObject* crown = _crown.get())
        crown->SetActive(false);
    _killerId = killerId;
    MinionManager& minions = MinionManager::Get();
    minions.events.LeaderKilled.Emit(_teamLeadID, killerId);
    // Set before LeaderDied is raised, so its listeners find IsDead() true and the killer known.
    _isDead = true;
    // The body no longer drives itself.
    for (const Ref<Component>& steering : references.Steering)
        if (Component* drive = steering.get())
            drive->SetEnabled(false);
    if (const MinionBase* owner = Owner())
        minions.events.LeaderDied.Emit(*owner);
    minions.SpawnKillReward(killerId, transform().position());
    minions.RegisterKill(killerId);
    SetRepulseShown(false);
    minions.ReleaseTeam(_teamLeadID);
}

void MinionLeader::SetRepulseShown(bool shown) {
    if (GameObject* repulse = references.Repulse.get())
        repulse->SetActive(shown);
}
