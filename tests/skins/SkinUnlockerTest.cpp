/*
 * Follows an unlocked skin from the inventory to the screens that announce it, and checks how rank
 * and day achievements are built and described. A skin unlocked at home opens the home pop-up
 * directly; one unlocked during a match shows on the match banner and is kept for the next visit
 * home. The fixture launches, returns and passes time through HomeScene, and the tests compare
 * sprite names.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/flow/MatchState.h"
#include "game/progress/Achievement.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/AchievementTemplate.h"
#include "game/skins/ConsecutiveDays.h"
#include "game/skins/GetRank.h"
#include "game/skins/InventoryManager.h"
#include "game/skins/SkinIcons.h"
#include "game/skins/SkinUnlocker.h"
#include "game/ui/UIManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteLibrary.h"
#include "tests/progress/HomeScene.h"

namespace {
class SkinUnlockerTest : public HomeScene {
protected:
    // The skin the home screen's unlock pop-up shows.
    static std::string HomePopUpSprite() { return Refs().SkinUnlockImage->sprite()->name(); }
    // A banner without a sprite gives "none", so a comparison fails with a readable text and not a
    // null access.
    static std::string BannerSprite() {
        const auto& sprite = UIManager::Get().references.SkinImage->sprite();
        return sprite ? sprite->name() : "none";
    }
    static bool HomePopUpShown() { return Refs().SkinUnlockObject->activeSelf(); }
    static void Unlock(const std::string& id) { InventoryManager::Get().UnlockSkin(id); }

    // A second home screen: the first announces the maps the first rank unlocks.
    void LaunchQuietly() {
        Launch(0);
        Return(0);
        Seconds(0.5f);
        ASSERT_FALSE(Refs().MapUnlockObject->activeSelf());
    }
};

TEST_F(SkinUnlockerTest, ASkinUnlockedOnTheHomeScreenGoesStraightToItsPopUp) {
    LaunchQuietly();
    Unlock("CAT");
    // No time passes after the unlock: the pop-up opens within the call.
    EXPECT_TRUE(HomePopUpShown());
    EXPECT_EQ(HomePopUpSprite(), SkinIcons::SpriteName("CAT"));
    EXPECT_TRUE(SkinUnlocker::Get().GetSkinsToUnlock().empty()) << "nothing is kept for the next visit";
}

TEST_F(SkinUnlockerTest, SkinsUnlockedInAMatchShowThereInOrderThenAgainAtHome) {
    LaunchQuietly();
    Game().GameStart();
    // Were the game still on the home screen, the unlocks would go straight to the pop-up and the
    // banner would stay unused.
    ASSERT_FALSE(MatchState::Get().IsOnHome());
    Unlock("CAT");
    Unlock("KING");
    // Both skins are unlocked before any time passes, so the second waits its turn and does not
    // replace the first.
    EXPECT_EQ(BannerSprite(), SkinIcons::SpriteName("CAT"));
    Seconds(1.9f); // the first banner goes up and the second comes down
    EXPECT_EQ(BannerSprite(), SkinIcons::SpriteName("KING"));

    Return(0);
    Seconds(0.5f);
    ASSERT_TRUE(HomePopUpShown());
    EXPECT_EQ(HomePopUpSprite(), SkinIcons::SpriteName("CAT"));
    // Pop-ups come one at a time: closing CAT brings KING within 0.7 seconds, and closing KING
    // leaves nothing queued.
    Home().CALLBACK_BUTTON_UnlockPopUpComplete();
    Seconds(0.7f);
    ASSERT_TRUE(HomePopUpShown());
    EXPECT_EQ(HomePopUpSprite(), SkinIcons::SpriteName("KING"));
    Home().CALLBACK_BUTTON_UnlockPopUpComplete();
    Seconds(0.7f);
    EXPECT_FALSE(HomePopUpShown());

    // Shown once: the load after that brings no pop-up.
    Return(0);
    Seconds(0.5f);
    EXPECT_FALSE(HomePopUpShown());
}

TEST_F(SkinUnlockerTest, TheRankAchievementNamesItsTier) {
    Launch(0);
    const struct {
        int objective;
        const char* description;
    } cases[] = {
        {3, "Reach Silver rank"}, {6, "Reach Gold rank"}, {4, "Reach  rank"}, {12, "Reach Platinum rank"}};
    for (const auto& c : cases) {
        auto* rank = GameObject::Create("RankTier")->AddComponent<GetRank>();
        rank->description = "_ACH_RANK";
        rank->objective = c.objective;
        EXPECT_EQ(rank->GetDescription(), c.description) << c.objective;
    }
}

TEST_F(SkinUnlockerTest, EachAuthoredKindIsBuiltAsItsOwnClass) {
    Launch(0);
    using Kind = AchievementDefinition::Kind;
    for (const Kind kind : {Kind::Achievement, Kind::ConsecutiveDays, Kind::GetRank}) {
        AchievementDefinition definition;
        definition.name = "Some";
        definition.kind = kind;
        GameObject* object =
            Object::Instantiate(AchievementTemplate(definition), Vector3::zero(), Quaternion::identity());
        // Each special kind must have its own component and not the other's, and a plain
        // achievement has neither.
        EXPECT_EQ(object->GetComponent<ConsecutiveDays>() != nullptr, kind == Kind::ConsecutiveDays);
        EXPECT_EQ(object->GetComponent<GetRank>() != nullptr, kind == Kind::GetRank);
        // Holds for all three kinds, so code that looks for Achievement finds the special ones
        // too.
        EXPECT_NE(object->GetComponent<Achievement>(), nullptr);
    }
}
} // namespace
