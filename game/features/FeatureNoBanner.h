/*
 * A feature without tuning values: its definition supplies no extra fields.
 */
#pragma once
#include "game/features/AbstractFeature.h"

// No advertising banner.
class FeatureNoBanner final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
