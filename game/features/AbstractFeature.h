#pragma once
#include <string>

#include "game/content/FeatureState.h"
#include "platform/scene/Component.h"

// One variant under A/B test: it knows its cohort and, applied, overwrites some tuning
// or settings of other parts. It sits on the switchboard's object or under it.
class AbstractFeature : public Component {
public:
    using State = FeatureState;

    State state = State::Testing;
    std::string ABGroup; // the cohort it belongs to

    // Applies it when the player's cohort is exactly ABGroup; says whether it did.
    bool ApplyTesting();
    // Applies it whatever the cohort.
    void ForceApplyTesting();

protected:
    virtual void OnApplyTesting() = 0;
};
