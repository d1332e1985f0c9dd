#include "game/progress/CrowdAchievements.h"

#include "game/crowd/MinionManager.h"
#include "game/progress/AchievementManager.h"
#include "game/skins/InventoryManager.h"

namespace {
constexpr int kPlayerTeam = 1;

const Skin* SkinOf(int teamId) {
    const InventoryManager* inventory = InventoryManager::Find();
    return inventory ? &inventory->GetSkinForTeam(teamId) : nullptr;
}
} // namespace

void CrowdAchievements::Listen(MinionManager& minions, AchievementManager& store) {
    CrowdEvents& events = minions.events;
    events.PlayerEnrolled.Connect(store, [&minions, &store](int fromTeam) {
        store.SetPersistentData(AchievementKeys::Minions, minions.GetTeamSize(kPlayerTeam), true);
        store.IncrementPersistentData(AchievementKeys::StolenMinionsPersistant, 1);
        if (fromTeam < 1)
            return;
        store.SetPersistentData(AchievementKeys::StolenMinions, minions.GetMostStolen(), true);
        if (const Skin* skin = SkinOf(fromTeam); skin && skin->IsAnimal)
            store.IncrementPersistentData(AchievementKeys::KillAnimals, 1);
    });
    events.LeaderKilled.Connect(store, [&store](int team, int killer) {
        if (const Skin* skin = SkinOf(team); killer == kPlayerTeam && skin && skin->IsThief)
            store.SetPersistentData(AchievementKeys::CatchTheThielf, 1, true);
    });
    events.KillBooked.Connect(store, [&store](int team, int kills) {
        if (team == kPlayerTeam)
            store.SetPersistentData(AchievementKeys::Kill, kills, true);
    });
    events.PlayerAlone.Connect(
        store, [&store](int seconds) { store.SetPersistentData(AchievementKeys::TimeAlone, seconds, true); });
}
