/*
 * Turns a skin's id into a translation key and looks the text up afresh each call.
 */
#include "game/skins/SkinNames.h"

#include "game/crowd/Skin.h"
#include "platform/localisation/LocalizationManager.h"

namespace SkinNames {
std::string Key(const std::string& skinId) {
    return "_SKIN_" + skinId;
}

std::string Of(const Skin& skin) {
    return LocalizationManager::Get(Key(skin.Id));
}
} // namespace SkinNames
