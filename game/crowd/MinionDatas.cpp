/*
 * Fills a team member's record in one step from the caller's values; it computes, checks and
 * registers nothing itself.
 */
#include "game/crowd/MinionDatas.h"

#include "game/crowd/MinionBase.h"

MinionDatas::MinionDatas(Transform* transform, const Vector2& position, Rigidbody* rigid,
                         GameObject* renderer, MinionBase* minion, bool isVictim, bool isTreated)
    : transform(transform), position(position), rigid(rigid), renderer(renderer), minion(minion),
      isVictim(isVictim), isTreated(isTreated) {}
