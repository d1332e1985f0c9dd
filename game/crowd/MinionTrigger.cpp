/*
 * Recruits neutrals for a crowd: when the trigger meets a collider tagged as a minion whose parent
 * is a neutral unit, that unit is enrolled in the owner's team. The owner is looked up once in
 * Awake, so the trigger must already sit under its unit.
 */
#include "game/crowd/MinionTrigger.h"

#include "game/crowd/GameLayer.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "platform/physics/Collider.h"

namespace {
MinionBase* UnitOnParent(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().GetComponent<MinionBase>() : nullptr;
}
} // namespace

void MinionTrigger::Awake() {
    _owner = UnitOnParent(gameObject());
}

void MinionTrigger::SetTeamID(TeamId teamID) {
    if (teamID.HasSlot())
        gameObject().SetLayer(GameLayer::MinionTeam(teamID));
}

void MinionTrigger::OnTriggerEnter(Collider& other) {
    MinionBase* owner = _owner.get();
    // A neutral owner recruits no one, so two neutrals meeting changes nothing.
    if (!owner || !other.gameObject().CompareTag(GameTag::Minion) || owner->GetTeamID() <= TeamId::Neutral)
        return;
    MinionBase* unit = UnitOnParent(other.gameObject());
    if (unit && unit->GetTeamID() == TeamId::Neutral)
        unit->EnrollInTeam(owner->GetTeamID(), MinionManager::Get().Rules().NeutralConversionDelay,
                           TeamId::None, nullptr, "+1", false, 1.0f);
}
