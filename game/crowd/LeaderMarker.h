#pragma once
#include <string>

#include "game/crowd/TeamLook.h"
#include "platform/scene/Component.h"

class OffScreenIndicator;

// The marker shown over a leader and at the screen's edge, made by the heads-up display.
class LeaderMarker : public Component {
public:
    // `count` followers; the leader is counted in what is shown.
    virtual void SetMinionCount(int count) = 0;
    // Dresses the marker for the match: the team's colour and mark, name and rank, and hands
    // its faces to the leader's screen-edge indicator (when it has one).
    virtual void Dress(const TeamLook& look, const std::string& name, int rank,
                       OffScreenIndicator* indicator) = 0;
};
