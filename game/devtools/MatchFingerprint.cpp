/*
 * Writes the clock and each team slot into a byte buffer and hashes it; the order and width of the
 * fields are part of the result.
 */
#include "game/devtools/MatchFingerprint.h"

#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "platform/core/ByteWriter.h"
#include "platform/core/Checksum.h"
#include "platform/core/Time.h"

uint32_t MatchFingerprint::Now() {
    ByteWriter state;
    state.F32(Time::time);
    if (const MinionManager* crowds = MinionManager::Find())
        for (int slot = 0; slot < crowds->GetNbTeam(); ++slot) {
            const TeamId team = TeamId::FromSlot(slot);
            const MinionLeader* leader = crowds->GetLeader(team);
            const Vector2 position = crowds->GetLeaderPosition(team);
            state.String(crowds->GetNameForTeam(team));
            state.SignedVarint(crowds->GetTeamSize(team));
            state.F32(position.x);
            state.F32(position.y);
            // A slot with no leader counts as not dead.
            state.U8(leader && leader->IsDead());
        }
    const uint64_t hash = Checksum::Fnv1a64(state.bytes());
    // Folds the upper half into the lower, so all 64 bits affect the 32 kept.
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}
