/*
 * Ties counter events to a lasting validation and a skin unlock. Awake prepares the id and the key
 * names that enabling and disabling use to subscribe and unsubscribe. A raised event runs
 * CheckValidation, which passes a reached objective on to Validate; that writes the marker to the
 * preferences and unlocks the skin.
 */
#include "game/progress/Achievement.h"

#include "game/content/PrefsKeys.h"
#include "game/progress/AchievementManager.h"
#include "game/skins/InventoryManager.h"
#include "platform/core/ColorUtility.h"
#include "platform/core/UtcClock.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr std::string_view kObjectivePlaceholder = "{X}";
} // namespace

// An object named "Runner" with objective 50 gets the id "Runner50". The marker's key is built
// from it, so changing the name or the objective leaves an earlier validation unrecognised.
void Achievement::Awake() {
    achievementId = gameObject().name() + std::to_string(objective);
    keysString.clear();
    for (const AchievementKeys key : keysToUse)
        keysString.emplace_back(AchievementKeyName(key));
}

void Achievement::OnEnable() {
    for (const std::string& key : keysString)
        AchievementManager::StartListening(key, *this, [this] { CheckValidation(); });
}

void Achievement::OnDisable() {
    for (const std::string& key : keysString)
        AchievementManager::StopListening(key, *this);
}

int Achievement::GetRealCurrentState() const {
    const AchievementManager* store = AchievementManager::Find();
    return store && !keysToUse.empty() ? store->GetData(keysToUse.front()) : 0;
}

// Once validated, progress stays full even if the counter later drops or is reset.
int Achievement::GetCurrentState() const {
    return IsValidated() ? GetObjective() : GetRealCurrentState();
}

float Achievement::GetPercent() const {
    return static_cast<float>(GetCurrentState()) / static_cast<float>(GetObjective());
}

std::string Achievement::GetDescription() const {
    std::string objectiveText = std::to_string(objective);
    if (const InventoryManager* inventory = InventoryManager::Find())
        if (const Skin* skin = inventory->GetSkin(unlockableSkinId))
            objectiveText = "<color=#" + ColorUtility::ToHtmlStringRGBA(skin->UITextColor) + ">" +
                            objectiveText + "</color>";
    std::string text = LocalizationManager::GetCounted(description, objective);
    // The search resumes after the inserted text, so replaced text is never scanned again.
    for (size_t at = text.find(kObjectivePlaceholder); at != std::string::npos;
         at = text.find(kObjectivePlaceholder, at + objectiveText.size()))
        text.replace(at, kObjectivePlaceholder.size(), objectiveText);
    return text;
}

std::string Achievement::ValidatedKey() const {
    return PrefsKeys::AchievementValidated(achievementId);
}

bool Achievement::IsValidated() const {
    return Prefs::HasKey(ValidatedKey());
}

void Achievement::Validate() {
    if (IsValidated())
        return;
    // The marker is written before the unlock, so code run by OnValidation already finds the
    // achievement validated.
    Prefs::SetString(ValidatedKey(), UtcClock::ToIso8601(UtcClock::Now()));
    OnValidation();
}

// IsValid alone stays true after validation, because the current state then equals the objective.
void Achievement::CheckValidation() {
    if (IsValid() && !IsValidated())
        Validate();
}

void Achievement::OnValidation() {
    if (InventoryManager* inventory = InventoryManager::Find())
        inventory->UnlockSkin(unlockableSkinId);
}
