/*
 * Presses the team-colours button of the built game scene and checks that the choice reaches the
 * stored preference, the row's text, the teams' minions and markers and the live ranking. Expected
 * looks are passed in as functions from a team to its TeamLook, so one checker serves both the
 * skins' own colours and the colour-safe palette. The first test switches during a match and back
 * again; the second switches on the home screen, plays a match and looks at what the next one
 * starts with.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "game/content/PrefsKeys.h"
#include "game/content/UiLayoutPaths.h"
#include "game/content/UiSprites.h"
#include "game/skins/InventoryManager.h"
#include "game/ui/UIArrowhead.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "tests/flow/GameSceneRun.h"

namespace {
namespace P = UiLayoutPaths;

// The display page's team-colours row in the game scene as the program builds it: on the
// home screen, and during a match on the pause panel's.
class ColourVisionChoiceTest : public GameSceneRun {
protected:
    static const Transform& Home() { return Game().references.HomeCanvas->transform(); }
    static const Transform& Pause() { return GameObject::Find("PauseCanvas")->transform(); }
    static void PressColours(const Transform& screen) {
        UiTreeBuilder::Get<Button>(screen, "DisplayPanel/Popup/Panel/Colours").onClick.Invoke();
    }
    static std::string Shown(const Transform& screen) {
        return UiTreeBuilder::Get<Text>(screen, P::DisplayColoursText).text();
    }
    // Built from localisation keys rather than fixed words, so the comparison does not depend on
    // the language in use.
    static std::string Saying(const char* choice) {
        return LocalizationManager::Get("_TEAM_COLOURS") + ": " + LocalizationManager::Get(choice);
    }
    static const ColourVisionPalette& Palette() { return InventoryManager::Get().ColourSafePalette; }

    // Reads the property block of this unit's own mesh, so it sees the colour set for the one unit
    // rather than for a shared material.
    static Color Tint(const MinionBase& unit) {
        MaterialPropertyBlock block;
        unit.references.Mesh->GetPropertyBlock(block);
        return block.GetColor();
    }
    // The team must have a leader with a marker. A cast to a reference throws when the marker is
    // of another type, so a wrong one ends the test instead of giving a null.
    static const UIArrowhead& Marker(TeamId team) {
        return dynamic_cast<const UIArrowhead&>(*Minions().GetLeader(team)->Arrowhead);
    }

    // Every team's leader, members and marker show `look(team)`.
    template <class Look> static void ExpectEveryTeamIn(const Look& look) {
        for (int slot = 0; slot < Minions().GetNbTeam(); ++slot) {
            const TeamId team = TeamId::FromSlot(slot);
            const TeamLook expected = look(team);
            const MinionLeader& leader = *Minions().GetLeader(team);
            EXPECT_EQ(Tint(*leader.Owner()), expected.Mesh) << "leader of team " << team.id();
            for (const auto& member : Minions().GetMinionsDatas(team))
                EXPECT_EQ(Tint(*member->minion), expected.Mesh) << "member of team " << team.id();
            const UIArrowhead::EditorReferences& marker = Marker(team).references;
            EXPECT_EQ(marker.OutsideArrowImage->color(), expected.Text) << "team " << team.id();
            EXPECT_EQ(marker.InsideBadge->activeSelf(), !expected.Mark.empty()) << "team " << team.id();
            EXPECT_EQ(marker.OutsideBadge->activeSelf(), !expected.Mark.empty()) << "team " << team.id();
            // An empty mark means a look without badges: both must be hidden, and there is no
            // sprite to compare.
            if (!expected.Mark.empty()) {
                EXPECT_EQ(marker.InsideMark->sprite(), UiSprites::Get(expected.Mark)) << "team " << team.id();
                EXPECT_EQ(marker.OutsideMark->sprite(), UiSprites::Get(expected.Mark))
                    << "team " << team.id();
            }
        }
    }

    // Each shown row of the live ranking carries the mark of the team whose colour it is
    // written in (the player's row is filled with it).
    static void ExpectRankingRowsMarked() {
        const UIManager::EditorReferences& hud = UIManager::Get().references;
        int marked = 0;
        for (const Ref<UIRealTimeRankingElement>& row : hud.rankingElements) {
            if (!row->gameObject().activeSelf())
                continue;
            const bool players = row->positionText->color() == Color::white();
            const Color ink = players ? row->backgroundImage->color() : row->positionText->color();
            // The team is found back from the row's colour, which works while the palette's text
            // colours differ: of two equal ones the first would be taken, and its mark expected.
            const auto team = std::find_if(Palette().Teams.begin(), Palette().Teams.end(),
                                           [&ink](const TeamLook& look) { return look.Text == ink; });
            // Stops before the iterator is read below. A fatal assertion leaves this helper only,
            // so the calling test still goes on.
            ASSERT_NE(team, Palette().Teams.end()) << "a row in no palette colour";
            EXPECT_EQ(row->icon->sprite(), UiSprites::Get(team->Mark));
            ++marked;
        }
        // With every row hidden the loop would check nothing and pass.
        EXPECT_GT(marked, 0);
    }
};

TEST_F(ColourVisionChoiceTest, TheColourSafeChoiceIsKeptAndRecoloursAMatchAtOnce) {
    // The palette is indexed by team slot further down, so it needs an entry for each possible
    // team.
    ASSERT_EQ(Palette().Teams.size(), static_cast<size_t>(TeamId::MaxTeams));
    EXPECT_EQ(Shown(Home()), Saying("_COLOURS_STANDARD"));
    Game().GameStart();
    driver.Seconds(3); // the crowds gather their first members
    const auto skins = [](TeamId team) { return Minions().Skins().LookForTeam(team); };
    // The last field, the mark, is left empty: in the standard colours the checker then expects
    // hidden badges.
    const auto own = [](TeamId team) {
        const Skin& skin = InventoryManager::Get().GetSkinForTeam(team);
        return TeamLook{skin.MeshColor, skin.UITextColor, skin.UIShadowColor, {}};
    };
    ExpectEveryTeamIn(own);

    PressColours(Pause());
    // The fallback is the opposite of the expected value, here and after the second press, so a
    // preference that was never stored fails the check.
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_COLOUR_SAFE_TEAMS, 0), 1);
    EXPECT_EQ(Shown(Pause()), Saying("_COLOURS_SAFE"));
    const auto palette = [](TeamId team) { return Palette().Teams[static_cast<size_t>(team.slot())]; };
    ExpectEveryTeamIn(palette);
    // The look that the minions' skins hand out must have switched as well, not just the units
    // already coloured.
    EXPECT_EQ(skins(TeamId{4}).Mesh, palette(TeamId{4}).Mesh);
    ExpectRankingRowsMarked();

    PressColours(Pause());
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_COLOUR_SAFE_TEAMS, 1), 0);
    EXPECT_EQ(Shown(Pause()), Saying("_COLOURS_STANDARD"));
    ExpectEveryTeamIn(own);
    const Ref<UIRealTimeRankingElement>& first = UIManager::Get().references.rankingElements.front();
    EXPECT_EQ(first->icon->sprite(), first->figure) << "the row's own figure is back";
}

TEST_F(ColourVisionChoiceTest, TheNextSceneStartsInTheStoredChoiceAndNewMembersWearIt) {
    PressColours(Home());
    // Nothing fetched before the match is kept across it: the home screen, the inventory and the
    // minions are all looked up again below.
    ASSERT_TRUE(driver.PlayMatch(false));
    EXPECT_TRUE(InventoryManager::Get().ColourSafe());
    EXPECT_EQ(Shown(Home()), Saying("_COLOURS_SAFE"));
    Game().GameStart();
    driver.Seconds(3);
    int joined = 0;
    for (int slot = 0; slot < Minions().GetNbTeam(); ++slot)
        for (const auto& member : Minions().GetMinionsDatas(TeamId::FromSlot(slot))) {
            EXPECT_EQ(Tint(*member->minion), Palette().Teams[static_cast<size_t>(slot)].Mesh);
            ++joined;
        }
    // Shows that the loop above had members to check.
    EXPECT_GT(joined, 0);
}
} // namespace
