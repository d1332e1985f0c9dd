/*
 * Checks how texts are loaded from one JSON file per language, how the start language is picked,
 * and how labels follow a change. The fixture writes small English and Chinese files to a
 * temporary folder, clears the locale variables and the stored choice, and collects console lines.
 * Init reads the folder and picks the language, SetLanguage switches and stores it, and Get looks
 * up keys in the current language alone. The manager, the preferences and the environment are
 * state of the whole process, so each is put back afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/core/Console.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    // A null value clears the variable. The old value is copied into a string because the pointer
    // from getenv may stop being valid once the environment changes.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that was not set before is removed again, not left as an empty string.
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object. The string literals passed
    // here do.
    const char* _name;
    std::optional<std::string> _old;
};

class LocalizationManagerTest : public ::testing::Test {
protected:
    // The stored language is deleted so that a choice left by an earlier run cannot decide the
    // start language.
    LocalizationManagerTest() {
        std::filesystem::create_directories(folder);
        Write("English.json", R"({"_KILL": "Kills", "_KILLED_BY": "Swallowed by {X}"})");
        Write("Chinese.json", R"({"_KILL": "击杀"})");
        Prefs::DeleteKey(LocalizationManager::kLanguageKey);
        Console::SetSink([this](Console::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // The sink captures this fixture, so it is detached before the members are destroyed.
    ~LocalizationManagerTest() override {
        Console::SetSink({});
        Prefs::DeleteKey(LocalizationManager::kLanguageKey);
        LocalizationManager::Reset();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("throngs-texts-" + std::to_string(::getpid()));
    std::vector<std::string> lines;
    // No locale unless a test sets one.
    ScopedEnv all{"LC_ALL", nullptr};
    // As members, these guards are in place before the constructor's body runs and put the old
    // values back after the destructor's body.
    ScopedEnv messages{"LC_MESSAGES", nullptr};
    ScopedEnv lang{"LANG", nullptr};
};

TEST_F(LocalizationManagerTest, TranslatesKeysOfTheCurrentLanguage) {
    LocalizationManager::Init(folder.string());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    // The names are the file names without their extension. They come sorted, although English was
    // written first.
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"Chinese", "English"}));
    EXPECT_EQ(LocalizationManager::Get("_KILL"), "Kills");
    ASSERT_TRUE(LocalizationManager::SetLanguage("Chinese"));
    EXPECT_EQ(LocalizationManager::Get("_KILL"), "击杀");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LocalizationManagerTest, MissingKeyShowsTheKeyAndLogsOnce) {
    LocalizationManager::Init(folder.string());
    EXPECT_EQ(LocalizationManager::Get("_TIMEOUT"), "_TIMEOUT");
    // The repeated lookup still returns the key but adds no second line, so a label asking again
    // and again cannot flood the console.
    EXPECT_EQ(LocalizationManager::Get("_TIMEOUT"), "_TIMEOUT");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("_TIMEOUT"), std::string::npos);

    LocalizationManager::SetLanguage("Chinese");
    EXPECT_EQ(LocalizationManager::Get("_KILLED_BY"), "_KILLED_BY"); // no falling back to English
    // The total is one line for each of the two missing keys.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(LocalizationManagerTest, StartLanguageIsTheStoredChoiceElseTheLocaleElseEnglish) {
    struct StartCase {
        const char* name;
        const char* stored;
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    // Each row changes one link in the chain. In the third, en_GB in LC_ALL beats zh_TW in LANG.
    // In the last, Klingon has no texts, so the choice passes to the locale and gives Chinese.
    const StartCase cases[] = {
        {"nothing known", nullptr, nullptr, nullptr, "English"},
        {"system locale", nullptr, nullptr, "zh_CN.UTF-8", "Chinese"},
        {"LC_ALL before LANG", nullptr, "en_GB.UTF-8", "zh_TW.UTF-8", "English"},
        {"a locale without texts", nullptr, nullptr, "ko_KR.UTF-8", "English"},
        {"stored choice first", "English", nullptr, "zh_CN.UTF-8", "English"},
        {"stored choice without texts", "Klingon", nullptr, "zh_CN.UTF-8", "Chinese"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            Prefs::SetString(LocalizationManager::kLanguageKey, c.stored);
        else
            Prefs::DeleteKey(LocalizationManager::kLanguageKey);
        // These guards live for one pass, so a row's locale does not reach the next. LC_MESSAGES
        // stays cleared by the fixture.
        const ScopedEnv all("LC_ALL", c.lcAll), lang("LANG", c.lang);
        // The start language is worked out anew on each Init, so one process can go through the
        // rows.
        LocalizationManager::Init(folder.string());
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.expected);
    }
    // A stored choice that cannot be used is left as the player stored it.
    EXPECT_EQ(Prefs::GetString(LocalizationManager::kLanguageKey), "Klingon");
}

TEST_F(LocalizationManagerTest, ChosenLanguageIsStoredAndUnknownOnesAreRefused) {
    LocalizationManager::Init(folder.string());
    // The version is only compared for a difference, which is what a label needs to notice that
    // its text is out of date.
    const int version = LocalizationManager::languageVersion();
    EXPECT_TRUE(LocalizationManager::SetLanguage("Chinese"));
    EXPECT_EQ(Prefs::GetString(LocalizationManager::kLanguageKey), "Chinese");
    EXPECT_NE(LocalizationManager::languageVersion(), version);

    // A refused language changes neither the current one nor the stored one, and accounts for the
    // single console line expected below.
    EXPECT_FALSE(LocalizationManager::SetLanguage("Japanese"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Chinese");
    EXPECT_EQ(Prefs::GetString(LocalizationManager::kLanguageKey), "Chinese");
    EXPECT_EQ(lines.size(), 1u);

    LocalizationManager::Init(folder.string()); // the next start
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Chinese");
}

TEST_F(LocalizationManagerTest, LocalesMapToTheGamesLanguageNames) {
    // The rows cover both separators, a bare language code, mixed case and a trailing encoding.
    // Chinese has one name for its variants, and a locale without a mapping gives an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "Chinese"},
        {"zh-Hant", "Chinese"},
        {"ko_KR", "Korean"},
        {"fr_FR.UTF-8", "French"},
        {"de", "German"},
        {"es_MX", "Spanish"},
        {"EN_us", "English"},
        {"ja_JP.UTF-8", ""},
        {"C", ""},
        {"POSIX", ""},
        {"", ""},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LocalizationManager::LanguageFromLocale(locale), language) << locale;
}

TEST_F(LocalizationManagerTest, BadTextFilesStopWithTheirName) {
    const std::pair<const char*, const char*> cases[] = {
        {"French.json", "{\"_KILL\": "},   // not JSON
        {"German.json", "{\"_KILL\": 3}"}, // not a text
        {"Spanish.json", "[\"_KILL\"]"},   // not an object
    };
    for (const auto& [file, text] : cases) {
        SCOPED_TRACE(file);
        // The bad file joins the good ones and is removed at the end of the pass. A file left
        // behind could fail the next Init and put the wrong name in the error.
        Write(file, text);
        try {
            LocalizationManager::Init(folder.string());
            // Reached only if Init accepted the bad file. Without it, a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
        std::filesystem::remove(folder / file);
    }
    // Chinese.json is still there, so having some language is not enough: Init insists on the
    // English texts.
    std::filesystem::remove(folder / "English.json");
    EXPECT_THROW(LocalizationManager::Init(folder.string()), ContentError);
}

TEST_F(LocalizationManagerTest, ShippedTextsLoad) {
    LocalizationManager::Init(std::string(THRONGS_SOURCE_DIR) + "/content/text");
    // A missing key returns the key itself, so a different result proves that the text was found.
    EXPECT_NE(LocalizationManager::Get("_KILL"), "_KILL");
    EXPECT_TRUE(LocalizationManager::SetLanguage("Chinese"));
    EXPECT_NE(LocalizationManager::Get("_KILL"), "_KILL");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LocalizationManagerTest, LocalizedTextFollowsTheLanguage) {
    LocalizationManager::Init(folder.string());
    Engine engine;
    GameObject* label = GameObject::Create("label");
    Text* text = label->AddComponent<Text>();
    auto* localized = label->AddComponent<LocalizedText>();
    // Setting the key fills in the text at once, without an engine frame.
    localized->SetKey("_KILL");
    EXPECT_EQ(text->text(), "Kills");

    LocalizationManager::SetLanguage("Chinese");
    // An active label picks up the new language during a frame, so one has to run before the
    // check.
    engine.Frame(1.0f / 30);
    EXPECT_EQ(text->text(), "击杀");

    // An inactive label misses the change and must catch up when it is activated again. No frame
    // runs before the check, so activation itself has to refresh the text.
    label->SetActive(false);
    LocalizationManager::SetLanguage("English");
    label->SetActive(true);
    EXPECT_EQ(text->text(), "Kills");
}

} // namespace
