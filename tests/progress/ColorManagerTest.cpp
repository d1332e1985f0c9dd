/*
 * Checks how team colours are handed out and read, and the small colour conversions. Load saves
 * the player's index, builds a grey palette and loads the scene, so it must come first in each
 * fixture test. The manager then keeps a pool of free indexes: random draws and the player's
 * reservation take from it, and a changed reservation gives back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/content/PrefsKeys.h"
#include "game/presentation/ColorUtils.h"
#include "game/progress/ColorManager.h"
#include "game/progress/PlayerData.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"

namespace {

// A palette of `count` greys, built after the profile as the scene builds it.
class ColorManagerTest : public ::testing::Test {
protected:
    Engine engine;

    ColorManager& Load(int count, int savedIndex) {
        Prefs::DeleteAll();
        Prefs::SetInt(PrefsKeys::PLAYER_PREFS_SKIN_INDEX, savedIndex);
        TeamPalette palette;
        for (int i = 0; i < count; ++i) {
            // Index 2 has shade 0.2 and index 3 has 0.3, so a colour read back tells which index
            // it came from.
            const float shade = static_cast<float>(i) / 10;
            palette.MeshColors.push_back({shade, shade, shade, 1});
            palette.UITextColors.push_back({shade, 0, 0, 1});
            palette.UIShadowColors.push_back({0, 0, shade, 1});
        }
        // Captures the palette by copy, as the engine keeps the callback after Load has returned.
        engine.RegisterScene(0, [palette] {
            GameObject::Create("PlayerData")->AddComponent<PlayerData>();
            GameObject::Create("ColorManager")->AddComponent<ColorManager>()->references = palette;
        });
        engine.LoadSceneNow(0);
        return ColorManager::Get();
    }
};

TEST_F(ColorManagerTest, RandomIndexesSkipThePlayersSavedOneAndNeverRepeat) {
    Random::InitState(3);
    ColorManager& colors = Load(8, 3);
    EXPECT_EQ(colors.MaxIndex(), 7);
    EXPECT_EQ(colors.PlayerColorIndex(), -1) << "saved, not yet reserved";
    std::vector<int> drawn;
    // Eight colours less the saved 3 leave seven to draw; an eighth draw gives -1.
    for (int i = 0; i < 7; ++i)
        drawn.push_back(colors.GetRandomColorIndex());
    // The draw order is random, so only the set of indexes is compared.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(colors.GetRandomColorIndex(), -1) << "every index given out";
}

TEST_F(ColorManagerTest, AnIndexOutsideThePaletteReadsWhite) {
    const ColorManager& colors = Load(4, 0);
    // The first index below the palette and the first above it, as valid ones run from 0 to 3.
    for (const int index : {-1, 4}) {
        EXPECT_EQ(colors.GetMeshColorForIndex(index), Color::white()) << index;
        EXPECT_EQ(colors.GetUITextColorForIndex(index), Color::white()) << index;
        EXPECT_EQ(colors.GetUIShadowColorForIndex(index), Color::white()) << index;
    }
    EXPECT_EQ(colors.GetUITextColorForIndex(2), (Color{0.2f, 0, 0, 1}));
    EXPECT_EQ(colors.GetUIShadowColorForIndex(3), (Color{0, 0, 0.3f, 1}));
}

TEST_F(ColorManagerTest, ReservingAnIndexGivesBackThePreviousOne) {
    ColorManager& colors = Load(3, 0); // 1 and 2 free
    colors.SetPlayerColorIndex(1);     // reserves 1
    colors.SetPlayerColorIndex(7);     // not in the palette: nothing changes
    EXPECT_EQ(colors.PlayerColorIndex(), 1);
    colors.SetPlayerColorIndex(2); // 1 comes back
    EXPECT_EQ(colors.PlayerColorIndex(), 2);
    EXPECT_EQ(colors.GetRandomColorIndex(), 1);
    EXPECT_EQ(colors.GetRandomColorIndex(), -1);
}

TEST(ColorUtils, HexReadsTheThreeLowBytesAndAlphaIsSetAlone) {
    // The top byte FF is ignored; FF, 80 and 00 give 1, 128/255 and 0.
    EXPECT_EQ(ColorUtils::HexToColor(0xFFFF8000u, 1), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(ColorUtils::HexToColor(0x0000FFu, 0.5f), (Color{0, 0, 1, 0.5f}));
    const Color teal{0.1f, 0.6f, 0.5f, 1};
    EXPECT_EQ(ColorUtils::SetAlpha(teal, 0.25f), (Color{0.1f, 0.6f, 0.5f, 0.25f}));
    // An integer alpha is taken out of 255: 51 / 255 is 0.2.
    EXPECT_EQ(ColorUtils::SetAlpha(teal, 51), (Color{0.1f, 0.6f, 0.5f, 0.2f}));
}

} // namespace
