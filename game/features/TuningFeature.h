#pragma once
#include <vector>

#include "game/content/Tunables.h"
#include "game/features/AbstractFeature.h"

// A feature whose whole work is to set tunables: it is a row of data, the settings its
// definition gives, applied in order through the table of tunables.
class TuningFeature final : public AbstractFeature {
public:
    std::vector<TunableSetting> settings;

private:
    void OnApplyTesting() override;
};
