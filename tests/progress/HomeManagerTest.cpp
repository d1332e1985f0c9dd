/*
 * Runs the real game scene frame by frame and checks what the home screen shows: experience bar,
 * rank-up, unlock pop-ups, skin arrows, name field and the video offer. A test starts with Launch,
 * which stores an experience value and goes to the first home screen, and stands in for a finished
 * match with Return, which loads the scene again. Seconds then moves time on, and Home() and
 * Refs() give the manager and widgets of the scene loaded at that moment. Expected numbers come
 * from the fixture's small rank table, so changing that table changes nearly every figure here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/content/Tuning.h"
#include "game/content/UiSprites.h"
#include "game/crowd/MinionBase.h"
#include "game/devtools/DebugManager.h"
#include "game/maps/LevelMapsManager.h"
#include "game/skins/InventoryManager.h"
#include "game/ui/InGameFeedback.h"
#include "platform/content/AssetBundle.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "tests/progress/HomeScene.h"

namespace {
using HomeManagerTest = HomeScene;

// The bare pointer serves only to compare identity with the sprite an Image holds. A rank outside
// the table makes at() throw, which fails the test instead of reading past the end.
const Sprite* MedalOf(int rank) {
    const RankMedal medal = HomeScene::Table().at(static_cast<size_t>(rank)).medal;
    return UiSprites::Get(UiSprites::MedalName(medal.tier, medal.step)).get();
}

// One experience value and what the bar must show for it, with the rank given as an index into
// Table(), counted from 0.
struct BarCase {
    int xp;
    const char* text;
    float fill;
    int rank; // whose colours and medal show
};

TEST_F(HomeManagerTest, TheBarShowsTheExperienceWithinItsRank) {
    Launch(0);
    // Text and fill count from the threshold where the rank began: 35 lies in rank 2, which runs
    // from 30 to 60, so it shows 5 of 30 and a sixth of the bar. 59 is the last value before the
    // step to rank 3. From 60 on the last rank is reached, and the bar stays full with MAX
    // whatever the value.
    for (const BarCase& c :
         {BarCase{0, "0 / 10", 0, 0}, BarCase{35, "5 / 30", 1.0f / 6, 2},
          BarCase{59, "29 / 30", 29.0f / 30, 2}, BarCase{60, "MAX", 1, 3}, BarCase{1000, "MAX", 1, 3}}) {
        SCOPED_TRACE(c.xp);
        Home().SetXp(c.xp);
        EXPECT_EQ(Refs().XpText->text(), c.text);
        EXPECT_FLOAT_EQ(Refs().XpBar->fillAmount(), c.fill);
        EXPECT_FLOAT_EQ(Refs().XpBarShadow->fillAmount(), c.fill);
        // Colours are compared with the table entry itself, so the bar, its shadow and the medal
        // must all change rank together with the text.
        const PlayerRankInfos rank = Table().at(static_cast<size_t>(c.rank));
        EXPECT_EQ(Refs().XpBar->color(), rank.barColor);
        EXPECT_EQ(Refs().XpBarShadow->color(), rank.barShadowColor);
        EXPECT_EQ(Refs().MedalImage->sprite().get(), MedalOf(c.rank));
        EXPECT_EQ(Refs().MedalImageShadow->sprite().get(), MedalOf(c.rank));
        EXPECT_EQ(Refs().MedalImage->color(), rank.medal.color) << "the medal takes its tier's colour";
    }
}

TEST_F(HomeManagerTest, ARankUpRunsTheBarToHalfThenOpensThePopUpAndSettlesInTheNewRank) {
    // 25 is rank 1, which runs from 10 to 30: 15 of 20, a bar at 0.75. The 45 that follows is rank
    // 2, from 30 to 60: 15 of 30, a bar at 0.5.
    Launch(25);
    EXPECT_EQ(Refs().XpText->text(), "15 / 20");
    Return(45);
    EXPECT_TRUE(Home().WillRankUp());
    EXPECT_FALSE(Refs().RankUpObject->activeSelf());
    // Caught in mid-run: the pop-up and its event belong to the end of the bar's run, so neither
    // may have come yet. The fill is given as a range because its exact value depends on the
    // frame.
    Seconds(0.15f);
    EXPECT_GT(Refs().XpBar->fillAmount(), 0.75f * 0.5f) << "from rank 1's three quarters toward half";
    EXPECT_LT(Refs().XpBar->fillAmount(), 0.75f);
    EXPECT_NE(Refs().XpText->text().find(" / 30"), std::string::npos) << "values of the new span";
    EXPECT_TRUE(Rows("Rank Up").empty());

    Seconds(0.2f);
    const std::vector<EventRow> rankUps = Rows("Rank Up");
    // Stops the test here if the row is missing, since the next line indexes it. A size of one
    // also proves the event is not sent twice.
    ASSERT_EQ(rankUps.size(), 1u);
    EXPECT_EQ(rankUps[0].properties.at("Rank"), 2);
    EXPECT_TRUE(Refs().RankUpObject->activeSelf());
    // The pop-up shows the difference between the two leaders' rewards, not the new total: rank 2
    // starts with 5 followers and rank 1 with 3, hence +2.
    EXPECT_EQ(Refs().RankUpReward->text(), "+2");
    EXPECT_EQ(Refs().RankUpMedal->sprite().get(), MedalOf(1));
    EXPECT_EQ(Refs().RankUpNextMedal->sprite().get(), MedalOf(2));

    // The screen behind the open pop-up has already settled in the new rank, without waiting for
    // the close button.
    Seconds(0.4f);
    EXPECT_EQ(Refs().XpText->text(), "15 / 30");
    EXPECT_FLOAT_EQ(Refs().XpBar->fillAmount(), 0.5f);
    EXPECT_EQ(Refs().XpBar->color(), Table()[2].barColor);
    EXPECT_EQ(Refs().MedalImage->sprite().get(), MedalOf(2));
    // The close button waits for the medals to swap: 1.1 s after the pop-up opened.
    EXPECT_FALSE(Refs().RankUpButton->IsInteractable());
    // The pop-up opened between 0.15 and 0.35 s after the return. This brings the total to 1.45 s,
    // so at least 1.1 s have passed since it opened, while the check above ran at 0.75 s.
    Seconds(0.7f);
    EXPECT_TRUE(Refs().RankUpButton->IsInteractable());
    Home().CALLBACK_BUTTON_HideRankUp();
    // The pending rank-up is cleared at the press itself; the pop-up object needs a little longer
    // to disappear.
    EXPECT_FALSE(Home().WillRankUp());
    Seconds(0.4f);
    EXPECT_FALSE(Refs().RankUpObject->activeSelf());
}

TEST_F(HomeManagerTest, TheRankUpHidesTheRewardFollowersAndHandsThemBackWithAPlusOneEach) {
    Launch(25);
    // Rank 1's leader starts with 3 followers. This must hold for the index test below, where
    // those below 3 stay visible and the two new ones hide.
    ASSERT_EQ(Followers().size(), 3u);
    Return(45);
    const std::vector<MinionBase*> followers = Followers();
    ASSERT_EQ(followers.size(), 5u) << "the new rank's reward";
    for (size_t i = 0; i < followers.size(); ++i)
        EXPECT_EQ(followers[i]->gameObject().activeSelf(), i < 3) << "the last two hide, " << i;

    // Long enough for the close button to have become usable, as a player would find it.
    Seconds(1.5f);
    Home().CALLBACK_BUTTON_HideRankUp();
    Seconds(0.4f);
    for (MinionBase* follower : followers)
        EXPECT_TRUE(follower->gameObject().activeSelf());
    int plusOnes = 0;
    // Looks under every root object, so the count doesn't depend on where the texts are attached.
    // One +1 is expected for each of the two followers handed back, and none for the three that
    // never hid.
    for (const GameObject* root : engine.roots())
        for (const InGameFeedback* text : root->GetComponentsInChildren<InGameFeedback>())
            plusOnes += text->references.Text->text == "+1" ? 1 : 0;
    EXPECT_EQ(plusOnes, 2);
}

TEST_F(HomeManagerTest, WithinARankTheBarFillsOverASecondWithoutAPopUp) {
    // Both values lie in rank 1, which starts at 10 and spans 20: 12 gives 2 / 20, a fill of 0.1,
    // and 22 gives 12 / 20, a fill of 0.6.
    Launch(12);
    Return(22);
    EXPECT_FALSE(Home().WillRankUp());
    // From 2 / 20, started a frame before the screen shows.
    EXPECT_LT(Refs().XpBar->fillAmount(), 0.2f);
    EXPECT_NE(Refs().XpText->text().find(" / 20"), std::string::npos);
    // Halfway through the second the fill must lie strictly between its two ends, which shows that
    // it moves gradually and doesn't jump.
    Seconds(0.5f);
    EXPECT_GT(Refs().XpBar->fillAmount(), 0.1f);
    EXPECT_LT(Refs().XpBar->fillAmount(), 0.6f);
    Seconds(0.6f);
    EXPECT_EQ(Refs().XpText->text(), "12 / 20");
    EXPECT_FLOAT_EQ(Refs().XpBar->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(Refs().XpBarShadow->fillAmount(), 0.6f);
    EXPECT_FALSE(Refs().RankUpObject->activeSelf());
    EXPECT_TRUE(Rows("Rank Up").empty());
}

TEST_F(HomeManagerTest, TheFirstHomeScreenAfterARestartShowsNoRankUp) {
    Launch(25);
    // Stored through the profile and not through Launch, because Launch would write the experience
    // itself. The value must survive closing and reopening the store for the new launch to find
    // it.
    PlayerData::Get().SetPlayerXp(45); // earned just before quitting
    engine.Shutdown();
    store.Reopen();
    engine.LoadSceneNow(0);
    // Same order as in Launch: the table goes in after the load and before the home screen is
    // reached, or the starting followers would be counted from another table.
    RankManager::Get().RankInfos = Table();
    RunToHome();
    Seconds(1);
    EXPECT_FALSE(Refs().RankUpObject->activeSelf());
    EXPECT_EQ(Refs().XpText->text(), "15 / 30");
    EXPECT_FLOAT_EQ(Refs().XpBar->fillAmount(), 0.5f);
    // With no rank-up to show, no reward follower may be held back: nothing would ever hand it
    // over.
    for (const MinionBase* follower : Followers())
        EXPECT_TRUE(follower->gameObject().activeSelf());
}

// The catalogue's downloaded map: no picture of its own in the catalogue.
MapAsset Frostgate() {
    MapAsset map;
    map.AssetName = "Frostgate";
    map.DisplayName = "Frostgate";
    return map;
}

// The tests recognise a skin in the pop-up by its mesh colour, so skins used together need
// different colours.
Skin Unlocked(const std::string& id, const Color& color) {
    Skin skin;
    skin.Id = id;
    skin.MeshColor = color;
    return skin;
}

TEST_F(HomeManagerTest, TheRankUpComesFirstThenEachUnlockedSkinThenTheMaps) {
    Launch(25);
    const Skin first = Unlocked("FIRST", {1, 0, 0, 1});
    const Skin second = Unlocked("SECOND", {0, 1, 0, 1});
    MapAsset map;
    map.AssetName = "Harbour";
    map.DisplayName = "The Harbour";
    // The hooks have to be set on the new scene's manager before its home screen fills, which is
    // when Return calls this. They capture the skins and the map by reference, so those locals
    // must outlive the scene's use of them.
    Return(45, [&](HomeManager& home) {
        home.hooks.SkinsToUnlock = [&] { return std::vector<Skin>{first, second}; };
        home.hooks.MapsToUnlock = [&] { return std::vector<MapAsset>{map}; };
    });
    const auto shown = [](const Ref<GameObject>& popUp) { return popUp->activeSelf(); };
    Seconds(1.5f);
    EXPECT_TRUE(shown(Refs().RankUpObject));
    EXPECT_FALSE(shown(Refs().SkinUnlockObject)) << "no unlock while the rank-up is up";
    EXPECT_FALSE(shown(Refs().MapUnlockObject));

    Home().CALLBACK_BUTTON_HideRankUp();
    Seconds(0.6f);
    EXPECT_FALSE(shown(Refs().RankUpObject));
    EXPECT_FALSE(shown(Refs().SkinUnlockObject)) << "the unlocks wait half a second after it";
    Seconds(0.6f);
    ASSERT_TRUE(shown(Refs().SkinUnlockObject));
    EXPECT_EQ(Refs().SkinUnlockImage->color(), first.MeshColor);
    EXPECT_TRUE(Refs().SkinUnlockButton->IsInteractable());

    // Each press closes one pop-up and lets the next in the queue open. The wait covers both the
    // closing and the opening.
    Home().CALLBACK_BUTTON_UnlockPopUpComplete();
    Seconds(0.7f);
    ASSERT_TRUE(shown(Refs().SkinUnlockObject));
    EXPECT_EQ(Refs().SkinUnlockImage->color(), second.MeshColor);
    EXPECT_FALSE(shown(Refs().MapUnlockObject));

    Home().CALLBACK_BUTTON_UnlockPopUpComplete();
    Seconds(0.7f);
    EXPECT_FALSE(shown(Refs().SkinUnlockObject));
    ASSERT_TRUE(shown(Refs().MapUnlockObject));
    EXPECT_EQ(Refs().MapRewardext->text(), "The Harbour");

    // A skin unlocked while the map's pop-up is up opens after it, not over it.
    const Skin late = Unlocked("LATE", {0, 0, 1, 1});
    // Called directly, as an unlock arriving late would be. It joins the queue behind the map and
    // is not lost, as the checks after the map closes show.
    Home().ShowSkinUnlock(late);
    Seconds(0.1f);
    EXPECT_FALSE(shown(Refs().SkinUnlockObject));

    Home().CALLBACK_BUTTON_MapUnlockPopUpComplete();
    Seconds(0.4f);
    EXPECT_FALSE(shown(Refs().MapUnlockObject));
    ASSERT_TRUE(shown(Refs().SkinUnlockObject));
    EXPECT_EQ(Refs().SkinUnlockImage->color(), late.MeshColor);

    Home().CALLBACK_BUTTON_UnlockPopUpComplete();
    Seconds(0.4f);
    EXPECT_FALSE(shown(Refs().SkinUnlockObject));
    // Proves that the queue is left ready for use once it runs empty: a request made now doesn't
    // wait for a press that will never come.
    Home().ShowSkinUnlock(first);
    Seconds(0.1f);
    EXPECT_TRUE(shown(Refs().SkinUnlockObject)) << "the chain has ended: the next one opens at once";
}

// The skin's pop-up names the skin; a downloaded map's pop-up shows the picture its bundle
// brought, as a built-in map's shows the catalogue's.
TEST_F(HomeManagerTest, TheUnlockPopUpsNameTheSkinAndShowTheMapsPicture) {
    Launch(25);
    std::string error;
    std::ifstream file(std::string(THRONGS_SOURCE_DIR) + "/content/bundles/Frostgate.v1", std::ios::binary);
    // Reads the whole file as raw bytes; binary mode keeps the platform from translating line ends
    // inside the bundle.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto bundle = AssetBundle::Open(bytes, 0, "Frostgate", 1 << 20, error);
    ASSERT_TRUE(bundle) << error;
    // As the loader files a downloaded map's picture.
    SpriteLibrary::AddPng(LevelMapsManager::IconName("Frostgate"), *bundle->LoadAsset("Frostgate.png"));
    const auto picture = SpriteLibrary::Find(LevelMapsManager::IconName("Frostgate"));
    // Without this a missing picture would pass unnoticed, as the comparison with the pop-up's
    // sprite could then match null with null.
    ASSERT_TRUE(picture);

    Seconds(1.5f); // the launch's own pop-ups have come and gone
    // Clears map pop-ups that the launch itself may have queued, so that the ones below open on an
    // idle screen. The bound of 4 keeps the loop from running on if one never closes.
    for (int i = 0; i < 4 && Refs().MapUnlockObject->activeSelf(); ++i) {
        Home().CALLBACK_BUTTON_MapUnlockPopUpComplete();
        Seconds(0.7f);
    }
    const Skin cat = Unlocked("CAT", {1, 0.5f, 0, 1});
    Home().ShowSkinUnlock(cat);
    Seconds(0.6f);
    ASSERT_TRUE(Refs().SkinUnlockObject->activeSelf());
    // The name shown differs from the id in its letter case: CAT is displayed as Cat.
    EXPECT_EQ(Refs().SkinUnlockName->text(), "Cat");
    Home().CALLBACK_BUTTON_UnlockPopUpComplete();
    Seconds(0.7f);
    Home().ShowMapUnlock(Frostgate());
    Seconds(0.6f);
    ASSERT_TRUE(Refs().MapUnlockObject->activeSelf());
    EXPECT_EQ(Refs().MapUnlockImage->sprite(), picture);
    EXPECT_EQ(Refs().MapUnlockImage->color(), Color::white());
    EXPECT_EQ(Refs().MapRewardext->text(), "Frostgate");
}

// A panel pressed open while a pop-up shows or is on its way would cover it: the press waits
// for nothing and does nothing. An unlock that comes while a panel is open waits for it.
TEST_F(HomeManagerTest, ThePanelsWaitForThePopUpsAndThePopUpsForAnOpenPanel) {
    Launch(25);
    const Skin first = Unlocked("FIRST", {1, 0, 0, 1});
    int opened = 0;
    bool settingsOpen = false;
    Return(45, [&](HomeManager& home) {
        home.hooks.SkinsToUnlock = [&] { return std::vector<Skin>{first}; };
        // No maps, so the chain is exactly the rank-up and one skin, and its end can be timed.
        home.hooks.MapsToUnlock = [] { return std::vector<MapAsset>{}; };
        home.hooks.OpenSkins = [&] { ++opened; };
        home.hooks.PanelOpen = [&] { return settingsOpen; };
    });
    // Goes through OpenPanel, where the press is refused or let through; calling the hook itself
    // would raise the counter every time.
    const auto press = [this] { Home().OpenPanel(Home().hooks.OpenSkins); };
    const auto shown = [](const Ref<GameObject>& popUp) { return popUp->activeSelf(); };
    Seconds(1.5f);
    ASSERT_TRUE(shown(Refs().RankUpObject));
    press();
    Home().CALLBACK_BUTTON_HideRankUp();
    Seconds(0.6f); // the rank-up has gone, the skin's pop-up is still to come
    ASSERT_FALSE(shown(Refs().RankUpObject));
    press();
    Seconds(0.6f);
    ASSERT_TRUE(shown(Refs().SkinUnlockObject));
    press();
    // One check covers three presses: during the rank-up, in the gap before the skin, and during
    // the skin's pop-up. A later count of 1 also shows that the refused presses were dropped and
    // not saved up.
    EXPECT_EQ(opened, 0);
    Home().CALLBACK_BUTTON_UnlockPopUpComplete();
    Seconds(0.7f);
    press();
    EXPECT_EQ(opened, 1) << "the chain is over";

    // A panel can count as open in two ways: the PanelOpen hook says so, or the home container is
    // hidden. Each round uses one of them, and both are undone before the pop-up is expected.
    for (const bool settings : {true, false}) {
        SCOPED_TRACE(settings ? "the settings pop-up" : "the skin screen");
        settingsOpen = settings;
        if (!settings)
            Home().HideHomeContainer();
        Home().ShowSkinUnlock(first);
        Seconds(0.5f);
        EXPECT_FALSE(shown(Refs().SkinUnlockObject));
        settingsOpen = false;
        Home().ShowHomeContainer();
        Seconds(0.1f);
        ASSERT_TRUE(shown(Refs().SkinUnlockObject)) << "opens once the panel has closed";
        // Closed so that the next round starts with nothing showing or queued.
        Home().CALLBACK_BUTTON_UnlockPopUpComplete();
        Seconds(0.7f);
    }
}

// With one skin there is nothing to step to: the arrows show from the second one on.
TEST_F(HomeManagerTest, TheSkinArrowsShowOnceThereIsASecondSkin) {
    Launch(0);
    ASSERT_EQ(InventoryManager::Get().GetPlayerSkinList().size(), 1u);
    EXPECT_FALSE(Refs().NextSkinButton->gameObject().activeSelf());
    EXPECT_FALSE(Refs().PreviousSkinButton->gameObject().activeSelf());
    Prefs::SetInt(PrefsKeys::UnlockedSkin("DEFAULT_2"), 1);
    // The unlock is written straight to the preferences, so a fresh launch is needed for the
    // inventory and the arrows to take it in.
    Launch(0);
    EXPECT_TRUE(Refs().NextSkinButton->gameObject().activeSelf());
    EXPECT_TRUE(Refs().PreviousSkinButton->gameObject().activeSelf());
}

TEST_F(HomeManagerTest, TheSkinArrowsWrapAroundTheUnlockedSkins) {
    for (const char* id : {"DEFAULT_2", "DEFAULT_3"})
        Prefs::SetInt(PrefsKeys::UnlockedSkin(id), 1);
    Launch(0);
    const InventoryManager& inventory = InventoryManager::Get();
    const int last = inventory.MaxIndex();
    // With a last index of 0 each step would lead back to the same skin, and wrapping could not be
    // told from standing still.
    ASSERT_GT(last, 0);
    struct Case {
        int from;
        bool next;
        int to;
    };
    for (const Case& c : {Case{last, true, 0}, Case{0, false, last}, Case{0, true, 1}}) {
        SCOPED_TRACE(c.from);
        // Puts the starting skin straight into the profile, so each case stands alone and doesn't
        // depend on where the one before ended.
        PlayerData::Get().SetPlayerSkinId(inventory.GetSkin(c.from).Id);
        if (c.next)
            Home().CALLBACK_BUTTON_OnNextSkinClicked();
        else
            Home().CALLBACK_BUTTON_OnPreviousSkinClicked();
        const Skin& chosen = inventory.GetSkin(c.to);
        EXPECT_EQ(PlayerData::Get().PlayerColorId(), chosen.Id);
        // The choice must reach three places at once: the saved profile, the team's skin in the
        // inventory, and the colours of the play button's label.
        EXPECT_EQ(inventory.GetSkinForTeam(TeamId::Player).Id, chosen.Id);
        EXPECT_EQ(Refs().PlayButtonText->color(), chosen.UITextColor);
        EXPECT_EQ(Refs().PlayButtonTextShadow->color(), chosen.UIShadowColor);
    }
}

TEST_F(HomeManagerTest, AnEmptiedNameBecomesPlayerAndTheAccessCodeIsNeverKeptAsTheName) {
    Launch(0);
    InputField& field = *Refs().PseudoInputField;
    std::vector<std::string> handed;
    DebugManager::Get().SetAccessCode("CODE");
    // Wraps the hook already in place: the old one is copied into the capture before the
    // assignment replaces it, so the call to check runs the real test and doesn't call itself.
    Home().hooks.CheckCheatCode = [&handed, check = Home().hooks.CheckCheatCode](const std::string& text) {
        handed.push_back(text);
        return check(text);
    };
    // Key by key: nothing of an edit reaches the profile before it ends, or the code's
    // letters would be stored in the clear.
    const auto type = [&field](const std::string& text) {
        const std::string stored = Prefs::GetString(PrefsKeys::PLAYER_PREFS_PLAYER_NAME);
        field.ActivateInputField();
        while (!field.text().empty())
            field.Backspace();
        for (const char letter : text) {
            field.AppendTyped(std::string(1, letter));
            EXPECT_EQ(Prefs::GetString(PrefsKeys::PLAYER_PREFS_PLAYER_NAME), stored)
                << "while typing " << text;
        }
        field.DeactivateInputField();
    };

    type("");
    EXPECT_EQ(field.text(), "") << "the default name shows as the placeholder";
    EXPECT_EQ(Prefs::GetString(PrefsKeys::PLAYER_PREFS_PLAYER_NAME), "Player");
    EXPECT_TRUE(handed.empty()) << "an emptied field hands nothing on";

    type("Ann");
    EXPECT_EQ(Prefs::GetString(PrefsKeys::PLAYER_PREFS_PLAYER_NAME), "Ann");
    type("CODE");
    // Both texts reach the hook, each once and only as a whole when its edit ends; the code is
    // then kept out of the stored name.
    EXPECT_EQ(handed, (std::vector<std::string>{"Ann", "CODE"}));
    EXPECT_EQ(Prefs::GetString(PrefsKeys::PLAYER_PREFS_PLAYER_NAME), "Ann")
        << "never stored, then shown again";
    EXPECT_EQ(PlayerData::Get().PlayerName(), "Ann");
    EXPECT_EQ(field.text(), "Ann");

    type("");
    type("CODE");
    EXPECT_EQ(PlayerData::Get().PlayerName(), "Player") << "the name before the code was emptied";
    EXPECT_EQ(field.text(), "") << "shown as the placeholder";
}

// "Player" is the placeholder of an unnamed player's field, so that what they type is the
// whole name; a name of their own is the field's text to edit.
TEST_F(HomeManagerTest, TheDefaultNameIsThePlaceholderToTypeOver) {
    Launch(0);
    InputField& field = *Refs().PseudoInputField;
    // The field gives its placeholder as a more general type, so the cast is needed to read the
    // text, and it yields null if the placeholder isn't a Text.
    const auto* placeholder = dynamic_cast<const Text*>(field.placeholder());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(PlayerData::Get().PlayerName(), "Player");
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_EQ(placeholder->text(), "Player");
    field.ActivateInputField();
    // Typed with no backspace first, unlike the test above: the name comes out as exactly Ann only
    // because the field held no text of its own.
    field.AppendTyped("Ann");
    field.DeactivateInputField();
    EXPECT_EQ(PlayerData::Get().PlayerName(), "Ann");
    EXPECT_FALSE(placeholder->enabled());
    Launch(0);
    EXPECT_EQ(Refs().PseudoInputField->text(), "Ann") << "a name of their own comes back as text";
}

TEST_F(HomeManagerTest, TheExtraFollowersOfferShowsWhenAVideoIsReadyAndPays) {
    PublisherSdk::SetRewardedVideoAvailable(false);
    // Keeps the adverts short, so that the 1.5 s wait after the press covers the whole video.
    PublisherSdk::SetAdvertDurations(1, 1);
    Launch(0);
    EXPECT_FALSE(Refs().RVPanel->gameObject().activeSelf());
    PublisherSdk::SetRewardedVideoAvailable(true);
    Seconds(0.6f);
    ASSERT_TRUE(Refs().RVPanel->gameObject().activeSelf());
    EXPECT_EQ(Refs().RVReward->text(),
              "+" + std::to_string(Tuning::Get().RVAdditionalMinionCount) + " followers");

    const int before = MinionManager::Get().GetTeamSize(TeamId::Player);
    Home().CALLBACK_BUTTON_RV_Additional();
    // The offer goes at the press, before the followers arrive, so it can't be taken twice for one
    // video.
    EXPECT_FALSE(Refs().RVPanel->gameObject().activeSelf());
    Seconds(1.5f);
    EXPECT_EQ(MinionManager::Get().GetTeamSize(TeamId::Player),
              before + Tuning::Get().RVAdditionalMinionCount);
}

TEST_F(HomeManagerTest, WithNoRewardedVideosTheOfferNeverShows) {
    Launch(0);
    // Set on the reloaded scene before its home screen fills. The 2 s that follow are well beyond
    // the 0.6 s within which the offer appears in the test above.
    Return(0, [](HomeManager&) { Tuning::Get().Set("NoRV", true); });
    Seconds(2);
    EXPECT_FALSE(Refs().RVPanel->gameObject().activeSelf());
}
} // namespace
