#pragma once
#include "platform/core/Vector2.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class MinionBase;
class Transform;

// The registry's record of one member of a team. A unit that changes team gets a new
// record; the old one is only dropped from its team's list.
struct MinionDatas {
    Transform* transform; // lives as long as minion
    Vector2 position;     // last known (x, y), refreshed by the steering
    Ref<Rigidbody> rigid;
    Ref<GameObject> renderer; // the body node worn at enrolment
    Ref<MinionBase> minion;
    bool isVictim;
    bool isTreated;
};
