/*
 * Writes a rank tier's localised name into a localised description, with the objective choosing
 * the tier's key.
 */
#include "game/skins/GetRank.h"

#include "platform/localisation/LocalizationManager.h"

namespace {
constexpr std::string_view kTierPlaceholder = "{X}";
} // namespace

std::string GetRank::TierKey(int rankIndex) {
    switch (rankIndex) {
    case 3:
        return "_SILVER";
    case 6:
        return "_GOLD";
    case 9:
        return "_DIAMOND";
    case 12:
        return "_PLATINUM";
    default:
        return "";
    }
}

std::string GetRank::GetDescription() const {
    const std::string key = TierKey(objective);
    // The empty key names no tier: nothing to look up.
    const std::string tier = key.empty() ? std::string() : LocalizationManager::Get(key);
    std::string text = LocalizationManager::Get(description);
    // Each search resumes behind the inserted name, so a name that itself held {X} could not make
    // the loop endless. With an empty tier, the placeholders are simply removed.
    for (size_t at = text.find(kTierPlaceholder); at != std::string::npos;
         at = text.find(kTierPlaceholder, at + tier.size()))
        text.replace(at, kTierPlaceholder.size(), tier);
    return text;
}
