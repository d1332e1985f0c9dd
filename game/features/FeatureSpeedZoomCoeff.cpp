/*
 * Replaces the game's zoom speed coefficient with the configured value.
 */
#include "game/features/FeatureSpeedZoomCoeff.h"

#include "game/flow/GameManager.h"

void FeatureSpeedZoomCoeff::OnApplyTesting() {
    GameManager::Get().PlayerSpeedZoomCoeff = Value;
}
