#include "game/skins/InventoryManager.h"

#include "platform/scene/GameObject.h"

namespace {
constexpr int kTeamCount = 10;
}

void InventoryManager::Awake() {
    std::vector<Skin> bodySkins;
    int unlocked = 0;
    for (const Skin& skin : SkinParameter.Skins) {
        if (!skin.Activated)
            continue;
        if (skin.DefaultSkin)
            _defaultSkin = skin;
        else if (skin.IsBaseMesh)
            bodySkins.push_back(skin);
        unlocked += skin.Unlocked || skin.DefaultSkin ? 1 : 0;
    }
    _maxIndex = unlocked - 1;
    _skinAttribution[1] = _defaultSkin;
    for (int team = 2; team <= kTeamCount && !bodySkins.empty(); ++team)
        _skinAttribution[team] = bodySkins[static_cast<size_t>(team - 2) % bodySkins.size()];
}

const Skin& InventoryManager::GetSkinForTeam(int teamId) const {
    const auto found = _skinAttribution.find(teamId);
    return found != _skinAttribution.end() ? found->second : _defaultSkin;
}

void InventoryManager::UnloadSkinModel(int, GameObject& obj) {
    Object::Destroy(&obj);
}
