#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MinionBase;

// A trigger child of a unit that reaches a little further than its body for neutrals.
class MinionTrigger final : public Component {
public:
    // Puts the trigger on the layer of that team ("MinionTeam_<id>"); a team without a
    // layer leaves it where it is.
    void SetTeamID(int teamID);

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<MinionBase> _owner;
};
