/*
 * Builds the real game scene and works the settings panel from the home screen: privacy texts,
 * closing, and the switches for vibration and sound. Buttons are found by their path and clicked
 * directly, then the stored values, the state of the sound or vibration, and the widgets are
 * compared. Load can be called again in the middle of a test as a restart, since it builds the
 * scene anew but keeps what is stored. A separate fixture checks the time limit between vibrations
 * with a clock set by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/content/PrefsKeys.h"
#include "game/content/UiLayoutPaths.h"
#include "game/flow/GameManager.h"
#include "game/progress/HomeManager.h"
#include "game/scene/GameSceneAssembly.h"
#include "game/ui/Haptics.h"
#include "game/ui/UISettings.h"
#include "game/ui/UiTreeBuilder.h"
#include "game/ui/VibrationUtils.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/input/Handheld.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/progress/TempStore.h"

namespace {
namespace P = UiLayoutPaths;

// The game scene as the program builds it, in English, with the settings panel on its
// home screen.
class UISettingsTest : public ::testing::Test {
protected:
    // Stored values are cleared before the first load, so the panel starts from its defaults.
    void SetUp() override {
        Prefs::DeleteAll();
        RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
        LocalizationManager::SetLanguage("English");
        Load();
    }
    void TearDown() override { LocalizationManager::Reset(); }

    // Up to the home screen with its pop-ups closed, as the panel waits for them.
    void Load() {
        // Loading again replaces the scene without clearing what is stored, which is what lets a
        // test check that a setting survives.
        engine.LoadSceneNow(0);
        Frames(30);
        HomeManager& home = HomeManager::Get();
        // Closing one pop-up can leave another pending, so both kinds are tried in each round,
        // with a second of frames in between. The limit of ten rounds turns a pop-up that does not
        // close into a failure below instead of an endless loop.
        for (int i = 0; i < 10 && home.PopUpPending(); ++i) {
            if (home.references.MapUnlockObject->activeSelf())
                home.CALLBACK_BUTTON_MapUnlockPopUpComplete();
            if (home.references.SkinUnlockObject->activeSelf())
                home.CALLBACK_BUTTON_UnlockPopUpComplete();
            Frames(30);
        }
        // A failed assertion leaves this helper only, not the test that called it.
        ASSERT_FALSE(home.PopUpPending());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 30);
    }

    // Looked up on each call, because Load replaces the scene and its widgets.
    static const Transform& Home() { return GameManager::Get().references.HomeCanvas->transform(); }
    static UISettings& Settings() { return UiTreeBuilder::Get<UISettings>(Home(), P::SettingsPanel); }
    // Raises the click on the button at this path below the home canvas. No pointer is involved,
    // so whether something covers the button is not tested.
    static void Press(const std::string& path) { UiTreeBuilder::Get<Button>(Home(), path).onClick.Invoke(); }
    // The home screen's own settings button.
    static void OpenFromHome() {
        UiTreeBuilder::Get<Button>(Home(), "Home/Container/Settings").onClick.Invoke();
    }
    static std::string Shown() { return Settings().references.VibrationText->text(); }
    static bool OnIcon() { return Settings().references.VibrationOnImage->gameObject().activeSelf(); }
    static bool OffIcon() { return Settings().references.VibrationOffImage->gameObject().activeSelf(); }

    Engine engine;
};

// The game plays offline: the privacy panel says so, and names the places it keeps files in
// as they are on this computer.
TEST_F(UISettingsTest, PrivacyOpensAPanelThatSaysWhatIsKeptAndWhere) {
    // The store and the cache folder are set after SetUp has built the scene, so the panel has to
    // look the paths up later than that to show these values.
    const TempStore store;
    ::setenv("XDG_CACHE_HOME", "/var/cache/tester", 1);
    // Recordings and editor files are expected in folders beside the database file, so both are
    // derived from its parent folder. Downloads go below the cache folder instead.
    const std::string folder = std::filesystem::path(store.path()).parent_path().string();
    const GameObject& privacy = UiTreeBuilder::Find(Home(), P::PrivacyPanel);
    EXPECT_FALSE(privacy.activeSelf());
    OpenFromHome();
    Press("SettingsPanel/Popup/Panel/Privacy");
    EXPECT_TRUE(privacy.activeSelf());
    const auto shown = [](const std::string& path) { return UiTreeBuilder::Get<Text>(Home(), path).text(); };
    EXPECT_EQ(shown(P::PrivacyDatabase), store.path());
    EXPECT_EQ(shown(P::PrivacyRecordings), folder + "/recordings");
    EXPECT_EQ(shown(P::PrivacyEditor), folder + "/editor");
    EXPECT_EQ(shown(P::PrivacyDownloads), "/var/cache/tester/throngs");
    EXPECT_EQ(shown("SettingsPanel/Privacy/Panel/Offline"),
              "Throngs plays offline and sends nothing anywhere. It keeps these on this computer only:");
    LocalizationManager::SetLanguage("German");
    Frames(1);
    // rfind with position 0 can match at the start alone, so this checks how the text begins. The
    // panel was open during the change of language and followed it within a frame.
    EXPECT_EQ(shown("SettingsPanel/Privacy/Panel/Offline").rfind("Throngs läuft offline", 0), 0u);
    Press(P::PrivacyClose);
    EXPECT_FALSE(privacy.activeSelf());
    EXPECT_TRUE(Settings().references.SettingPopup->activeSelf()) << "back on the settings panel";
    // The settings panel is closed first, so that the privacy panel is then opened by the home
    // screen's button without it.
    Press(P::SettingsClose);
    HomeManager::Get().ShowPrivacyButton(true); // where consent rules apply
    Press("Home/Container/Privacy");
    EXPECT_TRUE(privacy.activeSelf()) << "the home screen's own button opens it too";
    ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(UISettingsTest, OpensFromTheHomeScreenAndClosesByItsButtonOrAroundIt) {
    const GameObject& popup = *Settings().references.SettingPopup;
    EXPECT_FALSE(popup.activeSelf());
    OpenFromHome();
    EXPECT_TRUE(popup.activeSelf());
    Press(P::SettingsClose);
    EXPECT_FALSE(popup.activeSelf());
    OpenFromHome();
    Press("SettingsPanel/Popup/Veil");
    EXPECT_FALSE(popup.activeSelf());
}

// With nothing stored, vibration counts as on. One press turns it off, the reload must still show
// it off, and a second press turns it on again.
TEST_F(UISettingsTest, TheVibrationSwitchIsStoredAndShownAgainAfterARestart) {
    EXPECT_TRUE(OnIcon());
    EXPECT_FALSE(OffIcon());
    EXPECT_EQ(Shown(), LocalizationManager::Get("_VIBRATION_ON"));

    OpenFromHome();
    Press("SettingsPanel/Popup/Panel/Vibration");
    EXPECT_FALSE(Haptics::Get().Vibrations());
    EXPECT_TRUE(Prefs::HasKey(Haptics::PLAYER_PREFS_VIBRATION));
    // The fallback is the opposite of the expected value, so the 0 must come from the store; the
    // later check for 1 falls back to 0 for the same reason.
    EXPECT_EQ(Prefs::GetInt(Haptics::PLAYER_PREFS_VIBRATION, 1), 0);
    EXPECT_FALSE(OnIcon());
    EXPECT_TRUE(OffIcon());
    EXPECT_EQ(Shown(), LocalizationManager::Get("_VIBRATION_OFF"));

    Load();
    EXPECT_FALSE(Haptics::Get().Vibrations());
    EXPECT_FALSE(OnIcon());
    EXPECT_TRUE(OffIcon());
    EXPECT_EQ(Shown(), LocalizationManager::Get("_VIBRATION_OFF"));

    OpenFromHome();
    Press("SettingsPanel/Popup/Panel/Vibration");
    EXPECT_EQ(Prefs::GetInt(Haptics::PLAYER_PREFS_VIBRATION, 0), 1);
    EXPECT_EQ(Shown(), LocalizationManager::Get("_VIBRATION_ON"));
}

// What differs between the two sound rows. The last two fields are pointers to members, so the
// loop can reach each row's own widgets through whichever settings object is current.
struct SoundSwitch {
    const char* row;
    const char* key;
    SoundCategory category;
    const char* offText;
    Ref<Image> UISettings::EditorReferences::*onImage;
    Ref<Text> UISettings::EditorReferences::*label;
};

// Each sound switch flips its own category at once, is stored, and shows as stored after a
// reload; the other switch stays on.
TEST_F(UISettingsTest, EachSoundSwitchSilencesItsCategoryAloneAndIsShownAfterAReload) {
    using R = UISettings::EditorReferences;
    const SoundSwitch switches[] = {{"Effects", PrefsKeys::PLAYER_PREFS_SOUND_EFFECTS, SoundCategory::Effects,
                                     "_SOUND_EFFECTS_OFF", &R::EffectsOnImage, &R::EffectsText},
                                    {"Music", PrefsKeys::PLAYER_PREFS_MUSIC, SoundCategory::Music,
                                     "_MUSIC_OFF", &R::MusicOnImage, &R::MusicText}};
    for (const SoundSwitch& which : switches) {
        SCOPED_TRACE(which.row);
        // Clearing and reloading puts both switches back on, so the row turned off in the round
        // before cannot affect the check on the other category.
        Prefs::DeleteAll();
        Load();
        OpenFromHome();
        Press(std::string("SettingsPanel/Popup/Panel/") + which.row);
        EXPECT_EQ(Prefs::GetInt(which.key, 1), 0);
        EXPECT_FALSE(Audio::IsEnabled(which.category));
        const SoundCategory other =
            which.category == SoundCategory::Effects ? SoundCategory::Music : SoundCategory::Effects;
        EXPECT_TRUE(Audio::IsEnabled(other));

        Load();
        // Taken after the reload, as the widgets from before it belong to the old scene.
        const R& r = Settings().references;
        EXPECT_FALSE((r.*which.onImage)->gameObject().activeSelf());
        EXPECT_EQ((r.*which.label)->text(), LocalizationManager::Get(which.offText));
        EXPECT_FALSE(Audio::IsEnabled(which.category));
    }
}

// Counts pulses instead of vibrating and moves the clock by hand. The last vibration and the time
// are static and outlast a test, so they are reset and the vibrator is removed afterwards.
class VibrationUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Handheld::SetVibrator([this] { ++pulses; });
        VibrationUtils::lastVibration = 0;
    }
    void TearDown() override {
        Handheld::SetVibrator(nullptr);
        VibrationUtils::lastVibration = 0;
        Time::unscaledTime = 0;
    }
    void At(float seconds) { Time::unscaledTime = seconds; }

    int pulses = 0;
};

TEST_F(VibrationUtilsTest, StrongVibrationsAreASecondApartAndShareTheLimitWithACustomOne) {
    At(5);
    VibrationUtils::StrongVibrate();
    At(5.9f);
    VibrationUtils::StrongVibrate();
    EXPECT_EQ(pulses, 1) << "twice within a second vibrates once";
    At(6.2f);
    VibrationUtils::StrongVibrate();
    EXPECT_EQ(pulses, 2);
    At(6.5f);
    VibrationUtils::VibrateWithCustomMax(0.2f);
    EXPECT_EQ(pulses, 3) << "0.3 s after the last is past a 0.2 s limit";
    // Only 0.1 s after the pulse at 6.5, which is too soon for the limit of 0.2 s and for the
    // strong vibration's full second, so neither call adds a pulse.
    At(6.6f);
    VibrationUtils::VibrateWithCustomMax(0.2f);
    VibrationUtils::StrongVibrate();
    EXPECT_EQ(pulses, 3);
}
} // namespace
