/*
 * Gates a feature by cohort: OnApplyTesting runs on an exact match or when forced.
 */
#include "game/features/AbstractFeature.h"

#include "platform/sdk/PublisherSdk.h"

bool AbstractFeature::ApplyTesting() {
    if (PublisherSdk::GetCohort() != ABGroup)
        return false;
    OnApplyTesting();
    return true;
}

void AbstractFeature::ForceApplyTesting() {
    OnApplyTesting();
}
