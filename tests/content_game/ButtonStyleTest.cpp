#include "game/content/ButtonStyle.h"
#include "game/content/ColourContrast.h"
#include "game/content/GameContentLoader.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

// WCAG's least contrast for text of any size.
constexpr float kReadable = 4.5f;

// The texts a style's buttons may show: its own colour, or else every colour a player's
// texts can take (each skin's and each palette entry's).
std::vector<Color> TextColours(const ButtonStyle& style, const GameContent& content) {
    if (style.text)
        return {*style.text};
    std::vector<Color> colours;
    for (const Skin& skin : content.skins.Skins)
        colours.push_back(skin.UITextColor);
    for (const Color& colour : content.palette.UITextColors)
        colours.push_back(colour);
    return colours;
}

TEST(ButtonStyleTest, EveryStylesTextReadsOnItsFill) {
    const GameContent content =
        LoadGameContent((std::filesystem::path(THRONGS_SOURCE_DIR) / "content").string());
    ASSERT_FALSE(ButtonStyle::All().empty());
    for (const ButtonStyle& style : ButtonStyle::All()) {
        EXPECT_EQ(style.fill.a, 1) << style.name << ": a see-through fill reads by what is behind";
        for (const Color& text : TextColours(style, content))
            EXPECT_GE(ContrastRatio(text, style.fill), kReadable)
                << style.name << " text " << text.r << "," << text.g << "," << text.b;
    }
}

TEST(ButtonStyleTest, StylesAreFoundByName) {
    for (const ButtonStyle& style : ButtonStyle::All())
        EXPECT_EQ(ButtonStyle::Find(style.name), &style);
    EXPECT_EQ(ButtonStyle::Find("Loud"), nullptr);
}

} // namespace
