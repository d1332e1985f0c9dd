/*
 * Loads one text table per language and answers key lookups from the table of the current one. All
 * calls share a single state object without a lock. Init empties it, fills the tables and then
 * picks the language, so lookups made earlier give back their keys. Switching language copies no
 * texts: it changes a name and a version number, and the next lookup uses the other table.
 */
#include "platform/localisation/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/core/Console.h"
#include "platform/prefs/Prefs.h"

namespace {
// Must stay above state, whose initialiser copies it: globals of one file are built in order.
const std::string kEnglish = "English";

using Texts = std::map<std::string, std::string, std::less<>>;

struct State {
    std::map<std::string, Texts> languages;
    std::string current = kEnglish;
    // Only ever counts up, even through Reset, so a number seen before a reload does not come back
    // after it.
    int version = 0;
    std::set<std::string> reportedMissing;
};

State state;

Texts ReadTexts(const std::filesystem::path& path) {
    const ContentFile file = ContentFile::Load(path.string());
    Texts texts;
    for (const auto& [key, value] : file.Root().Members())
        texts[key] = value.String();
    return texts;
}

// English first, even when it is missing, then the others by name.
std::vector<std::filesystem::path> LanguageFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> others;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives no entries instead of throwing
    // here; the English path added below then fails on loading.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json" && entry.path().stem() != kEnglish)
            others.push_back(entry.path());
    std::sort(others.begin(), others.end());
    others.insert(others.begin(), folder / (kEnglish + ".json"));
    return others;
}

bool Known(const std::string& language) {
    return state.languages.contains(language);
}

std::string StartLanguage() {
    const std::string stored = Prefs::GetString(LocalizationManager::kLanguageKey);
    if (Known(stored))
        return stored;
    // An empty preference means no choice was stored and needs no warning. An unknown one is left
    // in the preferences.
    if (!stored.empty())
        Console::Warning("stored language " + stored + " has no texts; using the system's");
    const std::string system = LocalizationManager::SystemLanguage();
    return Known(system) ? system : kEnglish;
}
} // namespace

void LocalizationManager::Init(const std::string& textDirectory) {
    Reset();
    for (const std::filesystem::path& file : LanguageFiles(textDirectory))
        state.languages[file.stem().string()] = ReadTexts(file);
    // Set directly, not through SetLanguage, which would store a system default as the player's
    // choice. Reset has already raised the version.
    state.current = StartLanguage();
}

std::vector<std::string> LocalizationManager::Check(const std::string& textDirectory) {
    std::vector<std::string> problems;
    for (const std::filesystem::path& file : LanguageFiles(textDirectory)) {
        try {
            ReadTexts(file);
        } catch (const ContentError& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

void LocalizationManager::Reset() {
    state.languages.clear();
    state.current = kEnglish;
    state.reportedMissing.clear();
    ++state.version;
}

const std::string& LocalizationManager::CurrentLanguage() {
    return state.current;
}

bool LocalizationManager::SetLanguage(const std::string& language) {
    if (!Known(language)) {
        Console::Warning("language " + language + " has no texts; keeping " + state.current);
        return false;
    }
    // Stored even when the language is already current, since that one may have come from the
    // locale rather than from a choice.
    Prefs::SetString(kLanguageKey, language);
    if (language != state.current) {
        state.current = language;
        ++state.version;
    }
    return true;
}

std::vector<std::string> LocalizationManager::Languages() {
    std::vector<std::string> names;
    for (const auto& [name, texts] : state.languages)
        names.push_back(name);
    return names;
}

int LocalizationManager::languageVersion() {
    return state.version;
}

std::string LocalizationManager::Get(const std::string& key) {
    const auto language = state.languages.find(state.current);
    if (language != state.languages.end())
        if (const auto text = language->second.find(key); text != language->second.end())
            return text->second;
    // insert reports true only for a new entry, so "French/_KILL" warns once until Reset clears
    // the set.
    if (state.reportedMissing.insert(state.current + "/" + key).second)
        Console::Warning("no " + state.current + " text for " + key);
    return key;
}

// Looks the singular up itself, because Get would warn about a missing "_ONE" key. With "_KILL"
// and 0, French tries "_KILL_ONE" while English goes straight to "_KILL".
std::string LocalizationManager::GetCounted(const std::string& key, int count) {
    const bool zeroIsSingular = state.current == "French";
    if (count == 1 || (count == 0 && zeroIsSingular))
        if (const auto language = state.languages.find(state.current); language != state.languages.end())
            if (const auto singular = language->second.find(key + "_ONE"); singular != language->second.end())
                return singular->second;
    return Get(key);
}

std::string LocalizationManager::LanguageFromLocale(std::string_view locale) {
    static const std::map<std::string, std::string, std::less<>> byCode = {
        {"de", "German"}, {"en", "English"}, {"es", "Spanish"},
        {"fr", "French"}, {"ko", "Korean"},  {"zh", "Chinese"}};
    std::string code(locale.substr(0, locale.find_first_of("_.@-")));
    // The unsigned char matters: tolower is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = byCode.find(code);
    return found == byCode.end() ? "" : found->second;
}

std::string LocalizationManager::SystemLanguage() {
    // The first non-empty variable decides, even if its language is unknown: LC_ALL=C with
    // LANG=fr_FR gives "", not "French".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return LanguageFromLocale(value);
    return "";
}
