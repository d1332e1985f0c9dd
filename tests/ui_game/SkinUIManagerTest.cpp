/*
 * Drives the skin screen through the engine's own frames, over the layout read from the content
 * directory. The fixture stores which skins are unlocked, then Load stores the worn skin and
 * builds a scene of player data, inventory, achievements and the screen. Tests open, click, select
 * and close through the screen's methods, run enough frames for the panel to move, and compare the
 * stored id, the worn skin and the rectangles. Prefs and the screen resolution are shared by all
 * of this, so Load must come after the settings it depends on.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "game/content/PrefsKeys.h"
#include "game/content/UiLayoutLoader.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/AchievementTemplate.h"
#include "game/progress/PlayerData.h"
#include "game/skins/InventoryManager.h"
#include "game/ui/SkinScreenBuilder.h"
#include "game/ui/SkinUIManager.h"
#include "game/ui/UISkinSlot.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/core/ColorUtility.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputFeed.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/skins/TestCatalogue.h"

namespace {
constexpr float kFrame = 1.0f / 30;

// The skin screen as the game lays it out, over a catalogue of ten built-in-body skins of
// which the first three are unlocked; "BASE_5" is unlocked by playing 4 matches, "BASE_6"
// by no achievement.
class SkinUIManagerTest : public ::testing::Test {
protected:
    Engine engine;
    // Counts calls of the SetSkin hook. Load does not reset it, so a test that loads more than
    // once sees the total.
    int setSkinCalls = 0;

    // Starts from empty prefs, a fixed random seed and English text, so results do not depend on
    // an earlier test. The unlock keys must be stored before Load builds the inventory; the first
    // skin needs no key.
    void SetUp() override {
        Prefs::DeleteAll();
        Random::InitState(5);
        LocalizationManager::Init(std::string(THRONGS_SOURCE_DIR) + "/content/text");
        LocalizationManager::SetLanguage("English");
        Prefs::SetInt(PrefsKeys::UnlockedSkin("BASE_2"), 1);
        Prefs::SetInt(PrefsKeys::UnlockedSkin("BASE_3"), 1);
    }

    // Builds the whole scene with the given skin worn. The id goes into prefs before the scene
    // loads, so the new objects start from it. It can be called repeatedly in one test: scene 0 is
    // registered and loaded again, while every other stored value stays as it was. The layout is
    // captured by value because the scene function is kept by the engine beyond this statement.
    void Load(const std::string& worn) {
        Prefs::SetString(PrefsKeys::PLAYER_PREFS_SKIN_ID, worn);
        const UiLayout layout = LoadUiLayouts(std::string(THRONGS_SOURCE_DIR) + "/content").skins;
        engine.RegisterScene(0, [this, layout] {
            GameObject::Create("PlayerData")->AddComponent<PlayerData>();
            GameObject::Create("InventoryManager")->AddComponent<InventoryManager>()->SkinParameter =
                Catalogue(10, 0);
            auto* store = GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
            // The 4 is the number of matches to play, the right-hand side of the "1 / 4" checked
            // below.
            AchievementDefinition games{"PlayGames",
                                        AchievementDefinition::Kind::Achievement,
                                        "BASE_5",
                                        "_ACH_GAMES",
                                        4,
                                        true,
                                        {AchievementKeys::GamePlayed}};
            store->references.achievementTemplates = {AchievementTemplate(games)};
            SkinUIManager& screen = SkinScreenBuilder::Build(*GameObject::Create("CanvasSkin"), layout);
            screen.hooks.SetSkin = [this] { ++setSkinCalls; };
        });
        engine.LoadSceneNow(0);
        Frames(1);
        Screen().InitializeSkinUi();
        Frames(2); // the columns are laid out, then the content follows them
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }

    static SkinUIManager& Screen() { return SkinUIManager::Get(); }
    static SkinUIManager::EditorReferences& Refs() { return Screen().references; }
    static std::string Stored() { return Prefs::GetString(PrefsKeys::PLAYER_PREFS_SKIN_ID, ""); }
    static std::string Worn() { return InventoryManager::Get().GetSkinForTeam(TeamId::Player).Id; }
    // False also when only a parent is hidden, so it tells what the player would see and not just
    // the object's own flag.
    static bool Shown(const Ref<GameObject>& object) { return object->activeInHierarchy(); }
};

TEST_F(SkinUIManagerTest, EverySkinHasACellInThreeColumnsThenOneBlankCellAColumn) {
    Load("DEFAULT_1");
    const auto& cells = Screen().SkinSlots();
    // Ten skins and one blank cell for each of the three columns: 10 + 3 = 13.
    ASSERT_EQ(cells.size(), 13u);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const UISkinSlot& cell = *cells[i];
        EXPECT_EQ(cell.ShouldBeEmpty, i >= 10);
        // Skins fill the grid row by row, so index 4 lands in column 4 % 3 = 1. The blanks at 10,
        // 11 and 12 go to columns 0, 1 and 2, one under each column, whatever the number of skins
        // in the last row.
        const size_t column = i < 10 ? i % 3 : i - 10;
        EXPECT_EQ(cell.transform().parent(), &Refs().Columns[column]->transform());
        EXPECT_EQ(cell.references.SkinIcon->enabled(), i < 10);
        EXPECT_EQ(cell.references.SelectButton->enabled(), i < 10);
    }
    EXPECT_EQ(cells[0]->skin().Id, "DEFAULT_1");
    EXPECT_TRUE(cells[0]->references.SelectedImage->gameObject().activeSelf());
    EXPECT_FALSE(cells[1]->references.SelectedImage->gameObject().activeSelf());
    // The scroll area covers the first column and the margin under it.
    EXPECT_FLOAT_EQ(Refs().Content->rect().height,
                    Refs().Columns[0]->rect().height + SkinUIManager::ContentMargin);
    // Locked skins are tinted, unlocked ones shown as they are.
    EXPECT_EQ(cells[2]->references.SkinIcon->color(), Color::white());
    // Index 3 is the first skin past the three unlocked ones.
    EXPECT_EQ(cells[3]->references.SkinIcon->color(), cells[3]->references.LockedColor);
}

TEST_F(SkinUIManagerTest, OpeningScrollsToTheRowOfTheWornSkin) {
    const struct {
        const char* worn;
        // The row is the skin's index divided by three, rounded down: BASE_8 is the eighth skin,
        // index 7, so 7 / 3 gives row 2, while BASE_3 at index 2 is still in row 0.
        int row;
    } cases[] = {{"DEFAULT_1", 0}, {"BASE_3", 0}, {"BASE_8", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worn);
        // Outside the fixture's three unlocked skins, so it is unlocked before Load. It is the one
        // case that needs any scrolling.
        Prefs::SetInt(PrefsKeys::UnlockedSkin("BASE_8"), 1);
        Load(c.worn);
        Screen().DisplaySkinUi();
        Frames(10);
        const UISkinSlot& first = *Screen().SkinSlots()[0];
        // The distance from one row to the next: the cell's height after its own scale, plus the
        // column's gap. Row 2 therefore means a content offset of two pitches.
        const float pitch =
            first.GetComponent<RectTransform>()->rect().height * first.transform().localScale().y +
            Refs().Columns[0]->GetComponent<VerticalLayoutGroup>()->spacing;
        EXPECT_FLOAT_EQ(Refs().Content->anchoredPosition().y, static_cast<float>(c.row) * pitch);
        EXPECT_FLOAT_EQ(Refs().Container->anchoredPosition().y, SkinUIManager::ShownY);
        EXPECT_EQ(Screen().SelectedSkinId(), c.worn);
    }
}

TEST_F(SkinUIManagerTest, ALockedSkinIsWornWhileShownWithTheAchievementThatUnlocksIt) {
    // One match played of the four that BASE_5 asks for, hence a bar filled to 1 / 4 = 0.25.
    Prefs::SetInt("GamePlayed", 1);
    Load("BASE_2");
    Screen().DisplaySkinUi();
    Screen().SkinClicked("BASE_5");
    EXPECT_EQ(Worn(), "BASE_5") << "on the crowd at once, locked or not";
    EXPECT_EQ(setSkinCalls, 1);
    // A locked skin can be looked at but not confirmed: neither the button nor the selected mark
    // shows, and the unlock group takes their place.
    EXPECT_FALSE(Shown(Refs().SelectButton));
    EXPECT_FALSE(Shown(Refs().SelectedDisplay));
    ASSERT_TRUE(Shown(Refs().MissionDisplay));
    const Skin& skin = *InventoryManager::Get().GetSkin("BASE_5");
    EXPECT_FLOAT_EQ(Refs().AchievementFillBar->fillAmount(), 0.25f);
    EXPECT_EQ(Refs().AchievementFillBar->color(), skin.UITextColor);
    // Only the count reached carries the skin's text colour; the " / 4" stays outside the tag.
    EXPECT_EQ(Refs().AchievementProgress->text(),
              "<color=#" + ColorUtility::ToHtmlStringRGBA(skin.UITextColor) + ">1</color> / 4");
    EXPECT_NE(Refs().AchievementDescriptionText->text().find("Play"), std::string::npos);

    // One that no achievement unlocks shows the group without progress values.
    Screen().SkinClicked("BASE_6");
    EXPECT_TRUE(Shown(Refs().MissionDisplay));
    EXPECT_FALSE(Shown(Refs().SelectButton));

    // Going back to an unlocked skin must undo the locked state: the button returns and the unlock
    // group goes.
    Screen().SkinClicked("BASE_3");
    EXPECT_TRUE(Shown(Refs().SelectButton));
    EXPECT_FALSE(Shown(Refs().MissionDisplay));
}

// Closing on a skin not selected: the selected one when unlocked, else the one of the scene
// load; closing on the selected skin changes nothing.
TEST_F(SkinUIManagerTest, ClosingNeverLeavesALockedSkinStored) {
    const struct {
        const char* what;
        const char* select; // confirmed before the last press; null: none
        const char* shown;
        const char* stored;
    } cases[] = {
        {"a locked skin shown", nullptr, "BASE_5", "BASE_2"},
        {"an unlocked skin shown, not selected", nullptr, "BASE_3", "BASE_2"},
        {"a locked skin after selecting another", "BASE_3", "BASE_6", "BASE_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load("BASE_2");
        Screen().DisplaySkinUi();
        // Confirming is followed by half a second of frames and a new opening, so the last press
        // belongs to a later visit. The third case then shows that the fallback is the skin
        // confirmed in between, BASE_3, and not BASE_2 from the scene load.
        if (c.select) {
            Screen().SkinClicked(c.select);
            Screen().SelectSkin();
            Frames(15);
            Screen().DisplaySkinUi();
        }
        Screen().SkinClicked(c.shown);
        Screen().HideSkinUi();
        // Read before another frame runs: the skin must be put back within HideSkinUi itself, not
        // when the panel has finished sliding out.
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(Worn(), c.stored);
        Frames(15);
        EXPECT_FLOAT_EQ(Refs().Container->anchoredPosition().y, SkinUIManager::HiddenY);
    }
}

TEST_F(SkinUIManagerTest, QuittingWhileALockedSkinIsShownStoresAUsableOne) {
    Load("BASE_2");
    Screen().DisplaySkinUi();
    Screen().SkinClicked("BASE_3");
    // Selecting BASE_3 makes the expected result differ from the BASE_2 the scene was loaded with,
    // so falling back to the wrong one of the two would show.
    Screen().SelectSkin();
    Frames(15);
    Screen().DisplaySkinUi();
    Screen().SkinClicked("BASE_7");
    ASSERT_EQ(Stored(), "BASE_7") << "browsing stores what it shows";
    // The panel is still open, so the locked id must be replaced in answer to the quit itself;
    // HideSkinUi is not called here.
    engine.SendApplicationQuit();
    EXPECT_EQ(Stored(), "BASE_3");
}
// The crowd stands at the camera rig's origin; with the panel open the camera shows it, and
// the ground a few units around it, clear of the panel and inside the screen.
TEST_F(SkinUIManagerTest, WhileOpenTheCrowdShowsBesideThePanel) {
    const struct {
        const char* what;
        int width, height;
    } cases[] = {{"portrait", 1242, 2208}, {"landscape", 2208, 1242}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::SetResolution(c.width, c.height);
        Load("BASE_2");
        GameObject* rig = GameObject::Create("CameraRig");
        GameObject* cameraObject = GameObject::Create("Main Camera", &rig->transform());
        // The rig stands at the origin, so this is also the world position. The crowd is 22 up and
        // 30 ahead, an angle of atan(22 / 30), about 36 degrees, which the rotation below matches:
        // the camera looks almost straight at it.
        const Vector3 home{0, -22, -30};
        cameraObject->transform().SetLocalPosition(home);
        cameraObject->transform().SetLocalRotation(Quaternion::Euler(-36, 0, 0));
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->fieldOfView = 35;
        // Opening the panel moves this object and closing it moves it back, so it has to be set
        // before DisplaySkinUi.
        Refs().CameraTransform = cameraObject;
        // Viewport x runs from 0 to 1 across the screen. This confirms the starting view, without
        // which the checks with the panel open would say little.
        ASSERT_TRUE(camera->WorldToViewportPoint(Vector3::zero()).x > 0.4f) << "at home it is in the middle";

        Screen().DisplaySkinUi();
        Frames(15);
        const Rect panel = Refs().Container->screenRect();
        const Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        // The crowd's centre and the corners of a square of 6 by 6 units around it, all on the
        // plane z = 0.
        for (const Vector3& around :
             {Vector3{0, 0, 0}, Vector3{-3, -3, 0}, Vector3{3, 3, 0}, Vector3{-3, 3, 0}, Vector3{3, -3, 0}}) {
            SCOPED_TRACE(testing::Message() << around.x << ", " << around.y);
            const Vector3 seen = camera->WorldToScreenPoint(around);
            EXPECT_TRUE(screen.Contains({seen.x, seen.y}));
            EXPECT_FALSE(panel.Contains({seen.x, seen.y}));
        }
        Screen().HideSkinUi();
        Frames(15);
        EXPECT_EQ(cameraObject->transform().localPosition(), home);
    }
    // The resolution is global and outlives the test, so the portrait size is put back for the
    // tests that follow.
    Screen::SetResolution(1242, 2208);
}
// The grid scrolls in its own part of the panel, above the buttons and the unlock box: scrolled
// to its end, the last row of skins shows whole there, either way round.
TEST_F(SkinUIManagerTest, TheGridEndsAboveTheButtonsAndScrollsToItsLastRow) {
    for (const auto& [width, height] : {std::pair{1242, 2208}, std::pair{2208, 1242}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetResolution(width, height);
        Load("BASE_2");
        Screen().DisplaySkinUi();
        // BASE_5 is locked and has an achievement, so the unlock group appears with its contents.
        Screen().SkinClicked("BASE_5"); // the unlock box shows
        Frames(15);
        // Far past the end of the content on purpose: the next frame must bring it back to the
        // last valid offset, which is the position under test.
        Refs().Content->SetAnchoredPosition({0, 100000});
        Frames(1);
        const Transform& container = Refs().Container->transform();
        const Rect viewport =
            Refs().Content->transform().parent()->gameObject().GetComponent<RectTransform>()->screenRect();
        // Some of these are hidden while a locked skin is shown, but their rectangles are compared
        // all the same, since each takes its turn in this area.
        for (const char* below : {"BackButton", "SelectButton", "SelectedDisplay", "MissionDisplay"}) {
            SCOPED_TRACE(below);
            // Screen y grows upward, so the top edge of the control must not rise above the bottom
            // edge of the grid's viewport.
            EXPECT_LE(UiTreeBuilder::Get<RectTransform>(container, below).screenRect().yMax(),
                      viewport.yMin());
        }
        // The last row holds the tenth skin alone.
        const Rect cell = Screen().SkinSlots()[9]->GetComponent<RectTransform>()->screenRect();
        EXPECT_GE(cell.yMin(), viewport.yMin());
        EXPECT_LE(cell.yMax(), viewport.yMax());
    }
    Screen::SetResolution(1242, 2208);
}
} // namespace

namespace {
// A locked cell wears a lock and its own picture dimmed, so that locked skins still differ.
TEST_F(SkinUIManagerTest, LockedCellsShowALockOverTheirOwnPictureDimmed) {
    Load("BASE_2");
    for (const Ref<UISkinSlot>& cell : Screen().SkinSlots()) {
        // Blank cells have no skin to compare, so only their lock picture is checked: it must be
        // switched off.
        if (cell->ShouldBeEmpty) {
            EXPECT_FALSE(cell->references.Lock->enabled());
            continue;
        }
        SCOPED_TRACE(cell->skin().Id);
        const bool unlocked = InventoryManager::Get().GetSkin(cell->skin().Id)->Unlocked;
        EXPECT_EQ(cell->references.Lock->gameObject().activeSelf(), !unlocked);
        const Color tint = cell->references.SkinIcon->color();
        EXPECT_EQ(tint.a, 1) << "opaque: its colour shows";
        // The two bounds work as a pair. Unlocked, the smallest and largest channel must both be
        // 1, which is plain white. Locked, each channel must lie between 0.5 and 0.7: dark enough
        // to tell from an unlocked skin, bright enough to keep the picture recognisable.
        EXPECT_GE(std::min({tint.r, tint.g, tint.b}), unlocked ? 1.0f : 0.5f);
        EXPECT_LE(std::max({tint.r, tint.g, tint.b}), unlocked ? 1.0f : 0.7f) << "dimmed while locked";
    }
}

// The grid shows whole rows, and a notch of the wheel anywhere over it scrolls one row.
TEST_F(SkinUIManagerTest, TheWheelScrollsTheGridARowANotch) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetResolution(width, height);
        Load("BASE_2");
        Screen().DisplaySkinUi();
        Frames(15);
        const RectTransform& viewport =
            *Refs().Content->transform().parent()->gameObject().GetComponent<RectTransform>();
        const float cell = Screen().SkinSlots()[0]->GetComponent<RectTransform>()->rect().height *
                           Screen().SkinSlots()[0]->transform().localScale().y;
        const float gap = Refs().Columns[0]->GetComponent<VerticalLayoutGroup>()->spacing;
        const float pitch = cell + gap;
        // Solves the viewport height for the number of rows, assuming it ends halfway into a gap.
        // With a cell of 100 and a gap of 20, three rows take 3 * 100 + 2.5 * 20 = 350 besides the
        // margin; adding half a gap gives 360, and 360 / 120 = 3.
        const float rows = (viewport.rect().height - SkinUIManager::ContentMargin + gap / 2) / pitch;
        EXPECT_NEAR(rows, std::round(rows), 1e-3f) << "whole rows";
        const Rect shown = viewport.screenRect();
        // Two pixels above the viewport's bottom edge, to show that the pointer need not be near
        // the middle. A negative notch moves the content up by one pitch.
        InputFeed::Apply(InputEvent::Wheel({shown.center().x, shown.yMin() + 2}, -1));
        Frames(1);
        EXPECT_NEAR(Refs().Content->anchoredPosition().y, pitch, 1e-3f);
        // Three notches back from one row down would overshoot the top by two rows; the offset
        // must stop at 0.
        InputFeed::Apply(InputEvent::Wheel(shown.center(), 3));
        Frames(1);
        EXPECT_FLOAT_EQ(Refs().Content->anchoredPosition().y, 0);
    }
    Screen::SetResolution(1242, 2208);
}
} // namespace
