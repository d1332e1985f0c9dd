#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class OffScreenIndicator;

// The marker shown over a leader and at the screen's edge, made by the heads-up display.
class LeaderMarker : public Component {
public:
    // `count` followers; the leader is counted in what is shown.
    virtual void SetMinionCount(int count) = 0;
    // Dresses the marker for the match: team colour, name and rank, and hands its faces to
    // the leader's screen-edge indicator (when it has one).
    virtual void Dress(const Color& color, const std::string& name, int rank,
                       OffScreenIndicator* indicator) = 0;
};
