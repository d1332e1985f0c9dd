/*
 * Takes the access code from the content file and lets an environment variable replace it. Both
 * sources pass through AccessCodeProblem, but a bad code in the file fails the content, while a
 * bad override only gives a warning and leaves the settings untouched.
 */
#include "game/content/DevtoolsSettingsLoader.h"

#include <cstdlib>

#include "game/content/NameLists.h"
#include "platform/core/Console.h"
#include "platform/ui/Utf8.h"

namespace {
constexpr const char* kOverrideVariable = "THRONGS_ACCESS_CODE";

// What keeps the code from being typed as a name; empty when nothing does. The message
// names the rule, not the code.
std::string AccessCodeProblem(const std::string& code) {
    if (code.empty())
        return "is empty";
    // The cast matters where char is signed: bytes of 0x80 and up, as in accented letters, would
    // be negative and count as control characters.
    for (const char c : code)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "holds a character the name field cannot take";
    // The sizes differ only if the prefix had to cut something off.
    if (Utf8::Prefix(code, NameLists::NameCharacterLimit).size() != code.size())
        return "is longer than the " + std::to_string(NameLists::NameCharacterLimit) +
               " characters the name field takes";
    return "";
}
} // namespace

DevtoolsSettings ReadDevtoolsSettings(const ContentValue& root) {
    root.AllowOnly({"accessCode"});
    const ContentValue node = root["accessCode"];
    DevtoolsSettings settings;
    settings.accessCode = node.NonEmptyString();
    if (const std::string problem = AccessCodeProblem(settings.accessCode); !problem.empty())
        node.Fail(problem);
    return settings;
}

void ApplyAccessCodeOverride(DevtoolsSettings& settings) {
    const char* value = std::getenv(kOverrideVariable);
    if (!value)
        return;
    // A variable that is set but empty ends up here too, refused as empty.
    if (const std::string problem = AccessCodeProblem(value); !problem.empty()) {
        Console::Warning(std::string(kOverrideVariable) + " " + problem + "; devtools.json's code stays");
        return;
    }
    settings.accessCode = value;
}
