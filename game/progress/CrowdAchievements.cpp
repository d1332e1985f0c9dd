#include "game/progress/CrowdAchievements.h"

#include "game/crowd/MinionManager.h"
#include "game/progress/AchievementManager.h"
#include "game/skins/InventoryManager.h"

namespace {
const Skin* SkinOf(TeamId teamId) {
    const InventoryManager* inventory = InventoryManager::Find();
    return inventory ? &inventory->GetSkinForTeam(teamId.id()) : nullptr;
}
} // namespace

void CrowdAchievements::Listen(MinionManager& minions, AchievementManager& store) {
    CrowdEvents& events = minions.events;
    events.PlayerEnrolled.Connect(store, [&minions, &store](TeamId fromTeam) {
        store.SetPersistentData(AchievementKeys::Minions, minions.GetTeamSize(TeamId::Player), true);
        store.IncrementPersistentData(AchievementKeys::StolenMinionsPersistant, 1);
        if (fromTeam < TeamId::Player)
            return;
        store.SetPersistentData(AchievementKeys::StolenMinions, minions.GetMostStolen(), true);
        if (const Skin* skin = SkinOf(fromTeam); skin && skin->IsAnimal)
            store.IncrementPersistentData(AchievementKeys::KillAnimals, 1);
    });
    events.LeaderKilled.Connect(store, [&store](TeamId team, TeamId killer) {
        if (const Skin* skin = SkinOf(team); killer == TeamId::Player && skin && skin->IsThief)
            store.SetPersistentData(AchievementKeys::CatchTheThielf, 1, true);
    });
    events.KillBooked.Connect(store, [&store](TeamId team, int kills) {
        if (team == TeamId::Player)
            store.SetPersistentData(AchievementKeys::Kill, kills, true);
    });
    events.PlayerAlone.Connect(
        store, [&store](int seconds) { store.SetPersistentData(AchievementKeys::TimeAlone, seconds, true); });
}
