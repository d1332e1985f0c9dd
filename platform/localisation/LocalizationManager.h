#pragma once
#include <string>
#include <string_view>
#include <vector>

// Translated texts by key ("_KILL") for the current language. Languages are the files
// <language>.json of the text folder, each a flat object of key → text, named as the
// game names them ("English", "Chinese", …). The current language is the stored
// choice, else the system's locale, else English. Main thread only.
class LocalizationManager {
public:
    // The preference that keeps the player's language.
    static constexpr const char* kLanguageKey = "Localisation_Language";

    // Reads every language of the folder and picks the current one. A file that cannot be
    // read or is not a flat object of texts throws a ContentError naming it; English must
    // be there.
    static void Init(const std::string& textDirectory);
    // Reads the folder's files as Init does, changing nothing: one line per file that
    // cannot be used.
    static std::vector<std::string> Check(const std::string& textDirectory);
    // Back to no texts at all and English (tests).
    static void Reset();

    static const std::string& CurrentLanguage();
    // Switches and stores the choice; a language without texts is refused with a console
    // line and leaves everything as it was.
    static bool SetLanguage(const std::string& language);
    static std::vector<std::string> Languages();
    // Changes whenever the current language does, so that shown texts know to refresh.
    static int languageVersion();

    // The text of a key in the current language; a key it lacks reads as the key itself,
    // with one console line per language and key.
    static std::string Get(const std::string& key);
    // The text of a key for a number of things: the current language's singular form, the key
    // with "_ONE" after it, where the number takes it (1 in most languages, 0 too in French)
    // and the language has one; the key's own text otherwise (its plural, or a language
    // whose nouns do not change with the number).
    static std::string GetCounted(const std::string& key, int count);

    // "zh_CN.UTF-8" → "Chinese"; empty for a locale of a language the game does not know.
    static std::string LanguageFromLocale(std::string_view locale);
    // From LC_ALL, LC_MESSAGES or LANG, the first that is set.
    static std::string SystemLanguage();
};
