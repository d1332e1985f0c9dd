/*
 * Keeps a stored UTC time and counts a return when more than 24 hours have passed since it.
 * Start-up, regained focus and resuming all lead to Check, which compares first and then
 * overwrites the time; quitting only overwrites it.
 */
#include "game/progress/PassiveDailyCheck.h"

#include <chrono>

#include "game/progress/AchievementManager.h"
#include "platform/core/UtcClock.h"
#include "platform/prefs/Prefs.h"

namespace {
void StoreNow() {
    Prefs::SetString(PassiveDailyCheck::PLAYER_PREFS_LAST_CONNECTION, UtcClock::ToIso8601(UtcClock::Now()));
}
} // namespace

void PassiveDailyCheck::Awake() {
    StartRoutine(CheckAfterStartUp());
}

Routine PassiveDailyCheck::CheckAfterStartUp() {
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    Check();
}

// A stored time that cannot be read counts as now: no return is counted, and the
// reference time is written afresh.
void PassiveDailyCheck::Check() {
    const UtcClock::TimePoint now = UtcClock::Now();
    if (Prefs::HasKey(PLAYER_PREFS_LAST_CONNECTION)) {
        const UtcClock::TimePoint last =
            UtcClock::ParseIso8601(Prefs::GetString(PLAYER_PREFS_LAST_CONNECTION)).value_or(now);
        // Exactly 24 hours does not count, and an absence of 72 hours adds 1, not 3. Without an
        // AchievementManager the return stays uncounted, as the time is still overwritten below.
        if (last + std::chrono::hours{24} < now)
            if (AchievementManager* store = AchievementManager::Find())
                store->IncrementPersistentData(AchievementKeys::ConsecutiveDays, 1);
    }
    StoreNow();
}

void PassiveDailyCheck::OnApplicationFocus(bool focused) {
    if (focused)
        Check();
}

void PassiveDailyCheck::OnApplicationPause(bool paused) {
    if (!paused)
        Check();
}

void PassiveDailyCheck::OnApplicationQuit() {
    StoreNow();
}
