/*
 * Loads the shipped content and its texts, then looks up every skin's name in each language,
 * gathering console lines along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/content/GameContentLoader.h"
#include "game/skins/SkinNames.h"
#include "platform/core/Console.h"
#include "platform/localisation/LocalizationManager.h"

namespace {
// Every skin of the shipped catalogue has a name in every language: an unlock names it.
TEST(SkinNamesTest, EveryShippedSkinIsNamedInEveryLanguage) {
    const std::string content = std::string(THRONGS_SOURCE_DIR) + "/content";
    const GameContent loaded = LoadGameContent(content);
    LocalizationManager::Init(content + "/text");
    std::vector<std::string> missing;
    Console::SetSink([&missing](Console::Level, std::string_view line) { missing.emplace_back(line); });
    for (const std::string& language : LocalizationManager::Languages()) {
        ASSERT_TRUE(LocalizationManager::SetLanguage(language));
        // A name equal to its own key means no text was found for it.
        for (const Skin& skin : loaded.skins.Skins)
            EXPECT_NE(SkinNames::Of(skin), SkinNames::Key(skin.Id)) << language << ": " << skin.Id;
    }
    Console::SetSink({});
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    // Puts the language back for tests that run later in the same process.
    LocalizationManager::SetLanguage("English");
}
} // namespace
