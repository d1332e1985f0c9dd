/*
 * Sets the language through the localisation manager, without touching game state.
 */
#include "game/features/FeatureTranslation.h"

#include "platform/localisation/LocalizationManager.h"

void FeatureTranslation::OnApplyTesting() {
    LocalizationManager::SetLanguage("English");
}
