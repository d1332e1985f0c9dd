#pragma once
#include <string>
#include <vector>

#include "platform/scene/SceneSingleton.h"

// The A/B switchboard: applies the features on its object and under it once, as it is
// created, after the controllers they write to and before any match starts. The player's
// cohort is the publisher SDK's, kept in the profile; the debug menu may change it.
class FeatureManager final : public SceneSingleton<FeatureManager> {
public:
    // Applies every feature on active objects, in hierarchy order: a validated one for
    // everybody, one in testing for its cohort only. Applied again, a feature works on
    // the values it already changed.
    void Reset();

    static std::string Cohort();
    // Stores the cohort in the profile at once and applies the features again.
    void SetCohort(const std::string& cohort);

    // The features applied in this scene load, named by their objects, in the order they
    // were applied (a second Reset() adds its own).
    const std::vector<std::string>& AppliedFeatures() const { return _applied; }

private:
    void Awake() override;

    std::vector<std::string> _applied;
};
