#include "game/crowd/MinionLeader.h"

#include <string>
#include <vector>

#include "game/crowd/LeaderMarker.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/crowd/Skin.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/physics/Rigidbody.h"

void MinionLeader::Awake() {
    _owner = GetComponent<MinionBase>();
    _offScreenIndicator = GetComponent<OffScreenIndicator>();
    SetRepulseShown(false);
}

void MinionLeader::LateUpdate() {
    if (LeaderMarker* marker = Arrowhead.get())
        marker->SetMinionCount(GetTeamSize());
}

void MinionLeader::SetArrowColor() {
    if (LeaderMarker* marker = Arrowhead.get())
        marker->Dress(MinionManager::Get().Skins().GetSkinForTeam(_teamLeadID).UITextColor, _playerName,
                      _rank, _offScreenIndicator.get());
}

int MinionLeader::GetTeamSize() const {
    return MinionManager::Get().GetTeamSize(_teamLeadID);
}

GameObject* MinionLeader::GetAvatar() const {
    const MinionBase* owner = _owner.get();
    return owner ? owner->references.Avatar.get() : nullptr;
}

void MinionLeader::OnAddMinion(MinionBase&) {
    SetRepulseShown(true);
}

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
    _isDead = true;
    // The body no longer drives itself.
    for (const Ref<Component>& steering : references.Steering)
        if (Component* drive = steering.get())
            drive->SetEnabled(false);
    if (const MinionBase* owner = _owner.get())
        minions.events.LeaderDied.Emit(*owner);
    SpawnKillReward(killerId);
    minions.RegisterKill(killerId);
    SetRepulseShown(false);
    ReleaseMinions();
}

void MinionLeader::ReleaseMinions() {
    // Losing a member changes the list: walk a copy.
    const std::vector<std::shared_ptr<MinionDatas>> members =
        MinionManager::Get().GetMinionsDatas(_teamLeadID);
    for (const auto& data : members)
        if (MinionBase* unit = data->minion.get(); unit && unit->GetTeamID() > TeamId::Neutral)
            unit->MinionLost();
}

// The reward comes from the spawner's pool; an empty pool cuts it short. The first unit
// carries the whole reward's text, so the player sees one "+10" rather than ten "+1".
void MinionLeader::SpawnKillReward(TeamId killerId) {
    const MinionManager& minions = MinionManager::Get();
    const auto& spawn = minions.hooks.SpawnUnit;
    if (!spawn)
        return;
    const int reward = minions.Rules().KillRewardMinions;
    const Vector3 at = transform().position();
    // Built by insertion: g++ 12 gives a false -Wrestrict on "+" + std::string at -O2.
    std::string rewardText = std::to_string(reward);
    rewardText.insert(0, 1, '+');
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

Routine MinionLeader::ResetRigidDrag(Ref<Rigidbody> rigid) {
    co_await WaitForSeconds{RewardDragSeconds};
    if (Rigidbody* body = rigid.get())
        body->SetDrag(0);
}

void MinionLeader::SetRepulseShown(bool shown) {
    if (GameObject* repulse = references.Repulse.get())
        repulse->SetActive(shown);
}
