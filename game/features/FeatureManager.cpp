/*
 * Walks the features beneath it and records the names of those that took effect.
 */
#include "game/features/FeatureManager.h"

#include "game/features/AbstractFeature.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PublisherSdk.h"

void FeatureManager::Awake() {
    Reset();
}

void FeatureManager::Reset() {
    for (AbstractFeature* feature : GetComponentsInChildren<AbstractFeature>()) {
        bool applied = true;
        if (feature->state == AbstractFeature::State::Validated)
            feature->ForceApplyTesting();
        else
            applied = feature->ApplyTesting();
        if (applied)
            _applied.push_back(feature->gameObject().name());
    }
}

std::string FeatureManager::Cohort() {
    return PublisherSdk::GetCohort();
}

// The cohort is stored before Reset, which compares each feature in testing with it. Nothing is
// undone: what the previous cohort's features wrote stays in place.
void FeatureManager::SetCohort(const std::string& cohort) {
    Prefs::SetString(PublisherSdk::CohortKey, cohort);
    Prefs::Save();
    Reset();
}
