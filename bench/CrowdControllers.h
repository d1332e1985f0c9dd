#pragma once
#include <memory>

#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/scene/CrowdListeners.h"
#include "game/scene/UnitTemplates.h"
#include "game/skins/InventoryManager.h"
#include "game/skins/InventorySkins.h"
#include "platform/graphics/Material.h"
#include "platform/scene/GameObject.h"
#include "tests/flow/FlowControllers.h"

// What the crowd benchmarks share: the controllers a crowd needs (inside the caller's
// build scope) and a unit enrolled at once in a team.
namespace CrowdControllers {
inline void Create() {
    UnitTemplates::SetUpCollisionLayers();
    GameManager* game = &CreateFlowControllers();
    auto* inventory = GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    auto* minions = GameObject::Create("MinionManager")->AddComponent<MinionManager>();
    minions->SetTeamSkins(std::make_unique<InventorySkins>(*inventory));
    CrowdListeners::ConnectMatch(*minions, *game);
}

inline GameObject* EnrolledMember(const std::shared_ptr<Material>& bodies, const Vector3& at, TeamId team) {
    GameObject* unit = Object::Instantiate(UnitTemplates::Minion(bodies), at, Quaternion::identity());
    unit->SetActive(true);
    unit->GetComponent<MinionBase>()->EnrollInTeam(team, 0, TeamId::None, nullptr, "", true, 1);
    return unit;
}
} // namespace CrowdControllers
