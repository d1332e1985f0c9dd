/*
 * Checks the shipped translations and name lists straight from the source tree, without the game's
 * own loaders. One test fixes the form of the English table, one compares the five other languages
 * with it in both directions, and one splits both name lists and judges their names one by one.
 * The tests share no state and read their files anew, so they may run in any order.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kContent = std::filesystem::path(THRONGS_SOURCE_DIR) / "content";

// A file that cannot be opened gives an empty string, not an error; the JSON parser then throws on
// it. Binary mode keeps the bytes as they are, which the name checks rely on.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game splits a name list on the comma alone, so everything between two commas is a name,
// including stray spaces or a trailing newline.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // Without a further comma, npos - start is at least the length left, so substr takes the
        // rest. "a,,b" gives "a", "" and "b", and an empty text gives one empty name.
        names.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return names;
        }
        start = comma + 1;
    }
}

std::size_t CountPlaceholders(const std::string& text) {
    std::size_t count = 0;
    for (auto at = text.find("{X}"); at != std::string::npos; at = text.find("{X}", at + 3)) {
        ++count;
    }
    return count;
}

nlohmann::json ReadTexts(const std::string& language) {
    return nlohmann::json::parse(ReadFile(kContent / "text" / (language + ".json")));
}

// "_KILLED_BY" passes; "_Kill" and a lone "_" do not.
bool IsKey(const std::string& key) {
    return key.size() > 1 && key[0] == '_' && std::all_of(key.begin() + 1, key.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

TEST(TextsTest, EnglishHoldsTheKeysTheCodeAsksFor) {
    const auto english = ReadTexts("English");
    ASSERT_TRUE(english.is_object());
    for (const auto& [key, value] : english.items()) {
        EXPECT_TRUE(IsKey(key)) << key;
        // An assertion, because get<std::string>() below throws on any other type.
        ASSERT_TRUE(value.is_string()) << key;
        EXPECT_FALSE(value.get<std::string>().empty()) << key;
    }
    const std::vector<std::string> keysInCode = {
        "_KILL",   "_TIMEOUT", "_KILLED",  "_KILLED_BY", "_ACHIEVEMENT_RANK", "_BRONZE",
        "_SILVER", "_GOLD",    "_DIAMOND", "_PLATINUM",  "_VIBRATION_ON",     "_VIBRATION_OFF"};
    for (const auto& key : keysInCode) {
        EXPECT_TRUE(english.contains(key)) << key;
    }
    // value() gives an empty text for a missing key, so the count is 0 and the line fails instead
    // of throwing.
    for (const auto* key : {"_KILLED_BY", "_ACHIEVEMENT_RANK"}) {
        EXPECT_EQ(CountPlaceholders(english.value(key, "")), 1u) << key;
    }
}

TEST(TextsTest, EveryLanguageTranslatesExactlyTheEnglishKeys) {
    const auto english = ReadTexts("English");
    for (const auto* language : {"Chinese", "French", "Spanish", "German", "Korean"}) {
        SCOPED_TRACE(language);
        nlohmann::json texts;
        ASSERT_NO_THROW(texts = ReadTexts(language));
        ASSERT_TRUE(texts.is_object());
        for (const auto& [key, value] : english.items()) {
            // texts is not const, so texts[key] would insert a null for a missing key; contains()
            // has to come first.
            if (!texts.contains(key)) {
                ADD_FAILURE() << "missing " << key;
                continue;
            }
            ASSERT_TRUE(texts[key].is_string()) << key;
            const auto text = texts[key].get<std::string>();
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(CountPlaceholders(text), CountPlaceholders(value.get<std::string>())) << key;
        }
        // The loop above finds missing keys and this one surplus keys; together they make the two
        // key sets equal.
        for (const auto& [key, value] : texts.items()) {
            EXPECT_TRUE(english.contains(key)) << "extra " << key;
        }
    }
}

TEST(TextsTest, NameListsHoldDistinctCleanNames) {
    struct Case {
        const char* file;
        std::size_t count;
        bool latin;
    };
    // The counts are exact: a name added to a file or taken from it needs its number changed here.
    for (const auto& [file, count, latin] : {Case{"latin.txt", 1183, true}, Case{"cjk.txt", 432, false}}) {
        SCOPED_TRACE(file);
        const auto path = kContent / "names" / file;
        ASSERT_TRUE(std::filesystem::exists(path));
        const auto names = SplitNames(ReadFile(path));
        EXPECT_EQ(names.size(), count);
        // A set drops repeats, so one repeated name makes it one smaller than the list.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "duplicates";
        for (const auto& name : names) {
            EXPECT_FALSE(name.empty()) << "empty name";
            if (latin) {
                const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
                    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '_';
                });
                EXPECT_TRUE(plain && name.size() >= 2 && name.size() <= 14) << '"' << name << '"';
            } else {
                // Written in Chinese and Korean only: any ASCII byte is a stray space, newline or letter.
                const bool ascii = std::any_of(name.begin(), name.end(),
                                               [](char c) { return static_cast<unsigned char>(c) < 0x80; });
                EXPECT_FALSE(ascii) << '"' << name << '"';
            }
        }
    }
}

} // namespace
