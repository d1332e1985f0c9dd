#pragma once
#include "game/crowd/TeamId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MinionBase;

// A trigger child of a unit that reaches a little further than its body for neutrals.
class MinionTrigger final : public Component {
public:
    // Puts the trigger on the layer of that team ("MinionTeam_<id>"); a team without a
    // slot has no layer and leaves it where it is.
    void SetTeamID(TeamId teamID);

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<MinionBase> _owner;
};
