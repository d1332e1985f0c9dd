/*
 * Hands each setting to the tuning table by name, in list order.
 */
#include "game/features/TuningFeature.h"

#include "game/content/Tuning.h"

void TuningFeature::OnApplyTesting() {
    Tuning& tuning = Tuning::Get();
    for (const TunableSetting& setting : settings)
        tuning.Set(setting.name, setting.value);
}
