/*
 * Refresh writes the key's translation into the Text and remembers the language version it used;
 * Update calls it again once that version differs.
 */
#include "platform/localisation/LocalizedText.h"

#include <utility>

#include "platform/localisation/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    Refresh();
}

void LocalizedText::Update() {
    if (_shownVersion != LocalizationManager::languageVersion())
        Refresh();
}

void LocalizedText::Refresh() {
    Text* text = GetComponent<Text>();
    // Leaves _shownVersion alone, so until something has been shown each Update tries again.
    if (!text || _key.empty())
        return;
    text->SetText(LocalizationManager::Get(_key));
    _shownVersion = LocalizationManager::languageVersion();
}
