/*
 * Turns crowd events into stored achievement counters, some kept as a best value and others added
 * up.
 */
#include "game/progress/CrowdAchievements.h"

#include "game/crowd/MinionManager.h"
#include "game/crowd/Skin.h"
#include "game/crowd/TeamSkins.h"
#include "game/progress/AchievementManager.h"

// The handlers hold both arguments by reference, so these must outlive any event raised.
void CrowdAchievements::Listen(MinionManager& minions, AchievementManager& store) {
    CrowdEvents& events = minions.events;
    events.PlayerEnrolled.Connect(store, [&minions, &store](TeamId fromTeam) {
        store.SetPersistentData(AchievementKeys::Minions, minions.GetTeamSize(TeamId::Player), true);
        store.IncrementPersistentData(AchievementKeys::StolenMinionsPersistant, 1);
        // Units from the street stop here: they count in the two counters above, but not as taken
        // from a crowd.
        if (fromTeam < TeamId::Player)
            return;
        store.SetPersistentData(AchievementKeys::StolenMinions, minions.GetMostStolen(), true);
        if (minions.Skins().GetSkinForTeam(fromTeam).IsAnimal)
            store.IncrementPersistentData(AchievementKeys::KillAnimals, 1);
    });
    events.LeaderKilled.Connect(store, [&minions, &store](TeamId team, TeamId killer) {
        if (killer == TeamId::Player && minions.Skins().GetSkinForTeam(team).IsThief)
            store.SetPersistentData(AchievementKeys::CatchTheThielf, 1, true);
    });
    // The count passed in competes with the stored best: after 5, a later 2 leaves 5 in place.
    events.KillBooked.Connect(store, [&store](TeamId team, int kills) {
        if (team == TeamId::Player)
            store.SetPersistentData(AchievementKeys::Kill, kills, true);
    });
    events.PlayerAlone.Connect(
        store, [&store](int seconds) { store.SetPersistentData(AchievementKeys::TimeAlone, seconds, true); });
}
