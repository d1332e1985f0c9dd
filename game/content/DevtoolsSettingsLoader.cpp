#include "game/content/DevtoolsSettingsLoader.h"

#include "game/progress/PlayerData.h"
#include "platform/ui/Utf8.h"

DevtoolsSettings ReadDevtoolsSettings(const ContentValue& root) {
    root.AllowOnly({"accessCode"});
    const ContentValue node = root["accessCode"];
    DevtoolsSettings settings;
    settings.accessCode = node.NonEmptyString();
    // The message names the rule, not the code.
    for (const char c : settings.accessCode)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            node.Fail("holds a character the name field cannot take");
    if (Utf8::Prefix(settings.accessCode, PlayerData::NameCharacterLimit).size() !=
        settings.accessCode.size())
        node.Fail("is longer than the " + std::to_string(PlayerData::NameCharacterLimit) +
                  " characters the name field takes");
    return settings;
}
