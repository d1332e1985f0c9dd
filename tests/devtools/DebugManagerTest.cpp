/*
 * Operates the test menu inside the real game scene: the access code typed as a player name opens
 * it, then its callbacks and fields change the tuning, the camera, the cohort, the crowds or the
 * saved data, and the tests read those back. TypeName goes through the field as a player does,
 * while Edit sets a menu field's text and raises its end-of-edit event directly. Changes that take
 * effect at the next frame need a driver frame before they are checked. The last test builds a
 * bare menu in an engine of its own.
 */
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "game/actors/IA.h"
#include "game/actors/MinionAgent.h"
#include "game/content/PrefsKeys.h"
#include "game/content/Tuning.h"
#include "game/devtools/DebugManager.h"
#include "game/features/FeatureManager.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/FollowTarget.h"
#include "game/progress/HomeManager.h"
#include "game/progress/PlayerData.h"
#include "platform/graphics/Camera.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/flow/GameSceneRun.h"

namespace {
// The access code the shipped content holds.
const std::string kCode = "Kqzr5746";

// The game scene on its first home screen, with the test menu as a player reaches it.
class DebugManagerTest : public GameSceneRun {
protected:
    // Looked up at each call and not stored, because a scene load replaces the menu and a kept
    // reference would still mean the old one.
    static DebugManager& Debug() { return DebugManager::Get(); }
    static DebugManager::EditorReferences& Refs() { return Debug().references; }

    // Types a name in the home screen's field and leaves it.
    static void TypeName(const std::string& text) {
        InputField& field = *HomeManager::Get().references.PseudoInputField;
        field.ActivateInputField();
        // AppendTyped adds to what the field holds, so the previous name has to be deleted first.
        while (!field.text().empty())
            field.Backspace();
        field.AppendTyped(text);
        field.DeactivateInputField();
    }

    // Setting the text without notifying leaves the end-of-edit event as the one signal the menu
    // gets, as when a player finishes typing.
    static void Edit(const Ref<InputField>& field, const std::string& text) {
        field->SetTextWithoutNotify(text);
        field->onEndEdit.Invoke(text);
    }

    static FollowTarget& Follow() { return *Refs().Cam->GetComponentInParent<FollowTarget>(); }
};

TEST_F(DebugManagerTest, OnlyTheCodeInItsOwnLetterCaseOpensTheMenuAndItsReadOuts) {
    ASSERT_FALSE(Refs().testModeWindow->activeSelf());
    ASSERT_FALSE(Refs().diagnostics->activeSelf());
    // Near misses: wrong case, a trailing space, the first seven of the eight characters, and one
    // character too many. Each becomes the player's name, so the order matters: the last one is
    // the name expected to survive the code further down.
    for (const std::string& name : {std::string("kqzr5746"), std::string("KQZR5746"), kCode + " ",
                                    kCode.substr(0, 7), std::string("Kqzr57460")}) {
        TypeName(name);
        EXPECT_FALSE(Debug().TestModeEnabled()) << name;
        EXPECT_EQ(PlayerData::Get().PlayerName(), name) << "the typed text becomes the name";
    }
    EXPECT_FALSE(Refs().testModeWindow->activeSelf());

    TypeName(kCode);
    EXPECT_TRUE(Debug().TestModeEnabled());
    EXPECT_TRUE(Refs().testModeWindow->activeInHierarchy());
    EXPECT_TRUE(Refs().testModeMainPanel->gameObject().activeSelf());
    EXPECT_EQ(Refs().testModeToggleDisplay->alpha, 1);
    EXPECT_TRUE(Refs().diagnostics->activeInHierarchy());
    // The code is never kept: the last name finished before it stays, in the store and the field.
    EXPECT_EQ(PlayerData::Get().PlayerName(), "Kqzr57460");
    EXPECT_EQ(HomeManager::Get().references.PseudoInputField->text(), "Kqzr57460");

    Debug().CALLBACK_BUTTON_ToggleDebugMode();
    EXPECT_FALSE(Refs().testModeMainPanel->gameObject().activeSelf());
    EXPECT_EQ(Refs().testModeToggleDisplay->alpha, 0);
}

TEST_F(DebugManagerTest, TheCohortListIsNoneAndTheRunningTestsAddedAgainAtEachOpening) {
    const std::vector<std::string>& tests = PublisherSdk::GetRunningTests();
    ASSERT_FALSE(tests.empty());
    TypeName(kCode);
    Dropdown& dropdown = *Refs().abTestDropDown;
    ASSERT_EQ(dropdown.options().size(), tests.size() + 1);
    EXPECT_EQ(dropdown.options()[0].text, "None");
    EXPECT_EQ(dropdown.options()[1].text, tests[0]);
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_FALSE(Prefs::HasKey(DebugManager::PrefsCohort)) << "opening chooses nothing";

    // A second opening appends the whole list again without clearing it: with two running tests
    // the dropdown goes from 3 entries to 6. The first entries keep their places, so index 1 still
    // means tests[0] below.
    TypeName(kCode);
    EXPECT_EQ(dropdown.options().size(), 2 * (tests.size() + 1));

    const size_t appliedBefore = FeatureManager::Get().AppliedFeatures().size();
    // Choosing an entry has three effects: the name is stored, the SDK reports it as the cohort,
    // and the features are applied once more, which makes the applied list longer.
    dropdown.SetValue(1);
    EXPECT_EQ(Prefs::GetString(DebugManager::PrefsCohort), tests[0]);
    EXPECT_EQ(PublisherSdk::GetCohort(), tests[0]);
    EXPECT_GT(FeatureManager::Get().AppliedFeatures().size(), appliedBefore) << "the features applied again";
    dropdown.SetValue(0);
    EXPECT_EQ(Prefs::GetString(DebugManager::PrefsCohort), DebugManager::CohortDefault);
    // Reads the store back from what was saved, so a value held in memory alone would be missing
    // here.
    store.Reopen();
    EXPECT_EQ(Prefs::GetString(DebugManager::PrefsCohort), DebugManager::CohortDefault) << "saved at once";
}

TEST_F(DebugManagerTest, RemovingTheBotsTurnsThemAndTheirCrowdsNeutralAndLeavesThePlayersCrowd) {
    ASSERT_EQ(Minions().GetNbTeam(), 10);
    const int playerMembers = Minions().GetTeamSize(TeamId::Player);
    std::vector<GameObject*> bots;
    std::vector<MinionBase*> botMembers;
    // Bots hold ids 2 to 10. They and their members are collected before the toggle, since the
    // registry's lists no longer lead to the members once these are neutral.
    for (int team = 2; team <= 10; ++team) {
        bots.push_back(&Minions().GetLeader(TeamId(team))->gameObject());
        for (const auto& member : Minions().GetMinionsDatas(TeamId(team)))
            botMembers.push_back(member->minion.get());
    }
    ASSERT_FALSE(botMembers.empty());

    Debug().CALLBACK_TOGGLE_ToggleDisableEnemies(true);
    EXPECT_EQ(Tuning::Get().TeamCount, 1);
    for (GameObject* bot : bots) {
        // The bot's object survives and changes its driver: IA is switched off and MinionAgent
        // takes over, so the former leader behaves as an ordinary unit.
        EXPECT_EQ(bot->GetComponent<MinionBase>()->GetTeamID(), TeamId::Neutral);
        EXPECT_FALSE(bot->GetComponent<IA>()->enabled());
        EXPECT_TRUE(bot->GetComponent<MinionAgent>()->enabled());
    }
    for (const MinionBase* member : botMembers)
        EXPECT_EQ(member->GetTeamID(), TeamId::Neutral);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), playerMembers);
    EXPECT_EQ(Minions().GetLeader(TeamId::Player)->GetComponent<MinionBase>()->GetTeamID(), TeamId::Player);
    driver.Frames(30); // the former bots walk on

    Debug().CALLBACK_TOGGLE_ToggleDisableEnemies(false);
    EXPECT_EQ(Tuning::Get().TeamCount, 10);
}

TEST_F(DebugManagerTest, TheCameraStaysLockedWhicheverWayTheToggleGoes) {
    Debug().CALLBACK_TOGGLE_LockCamera(false);
    EXPECT_TRUE(Tuning::Get().LockCamera);
    Debug().CALLBACK_TOGGLE_LockCamera(true);
    EXPECT_TRUE(Tuning::Get().LockCamera);
    // Fetched before the start, because Follow reaches it through the menu's references and the
    // menu is gone afterwards.
    FollowTarget& follow = Follow();
    Game().GameStart(); // the menu goes with the home screen
    EXPECT_FALSE(follow.enabled());
}

TEST_F(DebugManagerTest, FieldsShowTheValuesTheyEditAndIgnoreWhatIsNoNumber) {
    TypeName(kCode);
    Follow().references.offset = {0.5f, -22, -30};
    // Fills the fields from the current values again; the offset was changed after the menu had
    // opened, so they would still show the old one.
    Debug().Init();
    EXPECT_EQ(Refs().textCamOffsetX->text(), "0.5");
    EXPECT_EQ(Refs().textCamOffsetY->text(), "-22");
    EXPECT_EQ(Refs().textCamSizeMin->text(), "35");

    // x is the offset expected after the edit. A number followed by a letter is refused as a
    // whole, and so is "nan", so that neither a half-read value nor one that is not a number
    // reaches the camera.
    const struct {
        const char* text;
        float x;
    } offsets[] = {{"-", 0.5f}, {"", 0.5f}, {"abc", 0.5f}, {"2.5x", 0.5f}, {"nan", 0.5f}, {"-3.25", -3.25f}};
    for (const auto& c : offsets) {
        // Reset for each row, so that a row's result cannot come from the row before it.
        Follow().references.offset.x = 0.5f;
        Edit(Refs().textCamOffsetX, c.text);
        EXPECT_EQ(Follow().references.offset.x, c.x) << '"' << c.text << '"';
        EXPECT_EQ(Follow().references.offset.y, -22) << "the other components stay";
    }

    Edit(Refs().textCamRotationY, "-");
    Edit(Refs().textCamRotationX, "-45");
    // Euler angles are reported from 0 up to 360, so -45 reads as 360 - 45 = 315.
    EXPECT_NEAR(Refs().Cam->transform().eulerAngles().x, 315, 1e-3);

    Edit(Refs().textCamSizeMin, "-");
    EXPECT_EQ(Tuning::Get().FOVMin, 35) << "a lone minus is no number for the view either";
    Edit(Refs().textCamSizeMin, "20");
    EXPECT_EQ(Tuning::Get().FOVMin, 20);
    EXPECT_EQ(Refs().Cam->fieldOfView, 20) << "the camera takes it at once";
    Edit(Refs().textCamSizeMax, "");
    EXPECT_EQ(Tuning::Get().FOVMax, 80);
    Edit(Refs().textCamSizeMax, "90");
    EXPECT_EQ(Tuning::Get().FOVMax, 90);

    // Read as red, green and blue in hexadecimal: FF is 255 and gives 1, 80 is 128 and gives
    // 128/255, 00 gives 0. Without alpha digits the colour is opaque.
    Edit(Refs().textColorBackgroundTop, "FF8000");
    EXPECT_EQ(CameraZoom::Get().GetBackgroundColor(), (Color{1, 128.0f / 255, 0, 1}));
    // Unlike the number fields, a colour field does not keep the old value when the text cannot be
    // read.
    Edit(Refs().textColorBackgroundTop, "sky");
    EXPECT_EQ(CameraZoom::Get().GetBackgroundColor(), (Color{0, 0, 0, 0}))
        << "what is no colour is transparent black";
}

TEST_F(DebugManagerTest, ExtraMembersJoinThePlayersCrowd) {
    TypeName(kCode);
    const int before = Minions().GetTeamSize(TeamId::Player);
    Edit(Refs().textAdditionalsMinions, "");
    Edit(Refs().textAdditionalsMinions, "x");
    // Members join a frame late, so without this frame the unchanged size would prove nothing
    // about the two refused texts.
    driver.Frames(1);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), before);
    Edit(Refs().textAdditionalsMinions, "5");
    driver.Frames(1); // they join at the next frame
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), before + 5);
}

TEST_F(DebugManagerTest, TheResetErasesTheSavedDataAndLoadsTheSceneAgain) {
    PlayerData::Get().SetPlayerName("Kept?");
    const int loads = engine.sceneLoads();
    Debug().CALLBACK_BUTTON_ResetGame();
    // The saved name is gone at once, while the scene loads again during the next frame; hence the
    // load count is compared after that frame.
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::PLAYER_PREFS_PLAYER_NAME));
    driver.Frames(1);
    EXPECT_EQ(engine.sceneLoads(), loads + 1);
    EXPECT_FALSE(DebugManager::Get().TestModeEnabled()) << "the new scene starts locked";
}

// The menu on its own, under a camera of a phone's shape.
TEST(DebugManagerPanel, ANarrowPhoneShowsThePanelAtFourFifths) {
    // The two widths lie on either side of the limit: 460 / 1000 = 0.46 gets the reduced scale,
    // 500 / 1000 = 0.5 the full one.
    for (const auto& [width, height, scale] : {std::tuple{460, 1000, 0.8f}, std::tuple{500, 1000, 1.0f}}) {
        Engine engine;
        Screen::SetResolution(width, height);
        // Declared outside the block because the build scope has to end, and the menu wake with
        // its references set, before the frame runs and the panel is checked.
        GameObject* window = nullptr;
        RectTransform* panel = nullptr;
        {
            const Engine::BuildScope wiring(engine); // the menu wakes once wired, as in a scene
            GameObject* camera = GameObject::Create("Main Camera");
            camera->SetTag(Tag::MainCamera);
            camera->AddComponent<Camera>();
            GameObject* root = GameObject::Create("Debug");
            window = GameObject::Create("Window", &root->transform());
            panel = GameObject::Create("Panel", &window->transform())->AddComponent<RectTransform>();
            auto* debug = root->AddComponent<DebugManager>();
            debug->references.testModeWindow = window;
            debug->references.testModeMainPanel = panel;
        }
        engine.Frame(1.0f / 30);
        EXPECT_FALSE(window->activeSelf()) << "the menu starts closed";
        EXPECT_FLOAT_EQ(panel->transform().localScale().x, scale) << width << "x" << height;
        EXPECT_FLOAT_EQ(panel->transform().localScale().y, scale);
    }
    // The resolution outlives the engines made here, so it is put back for the tests that follow.
    Screen::SetResolution(1242, 2208);
}
} // namespace
