#include "game/crowd/MinionLeader.h"

#include <vector>

#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"

void MinionLeader::Awake() {
    _owner = GetComponent<MinionBase>();
    SetRepulseShown(false);
}

int MinionLeader::GetTeamSize() const {
    return MinionManager::Instance->GetTeamSize(_teamLeadID);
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

void MinionLeader::Dead(int killerId) {
    if (GameObject* crown = _crown.get())
        crown->SetActive(false);
    _killerId = killerId;
    _isDead = true;
    if (const MinionBase* owner = _owner.get())
        GameManager::Instance->OnDead(*owner);
    SetRepulseShown(false);
    ReleaseMinions();
}

void MinionLeader::ReleaseMinions() {
    // Losing a member changes the list: walk a copy.
    const std::vector<std::shared_ptr<MinionDatas>> members =
        MinionManager::Instance->GetMinionsDatas(_teamLeadID);
    for (const auto& data : members)
        if (MinionBase* unit = data->minion.get(); unit && unit->GetTeamID() > 0)
            unit->MinionLost();
}

void MinionLeader::SetRepulseShown(bool shown) {
    if (GameObject* repulse = references.Repulse.get())
        repulse->SetActive(shown);
}
