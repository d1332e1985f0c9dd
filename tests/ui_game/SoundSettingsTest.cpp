/*
 * Checks the music and effects switches against both the audio categories and the prefs store.
 * Each test starts from a temporary store and reset audio, and calls Load before reading a switch.
 */
#include <gtest/gtest.h>

#include "game/content/PrefsKeys.h"
#include "game/ui/SoundSettings.h"
#include "platform/audio/Audio.h"
#include "tests/progress/TempStore.h"

namespace {

class SoundSettingsTest : public ::testing::Test {
protected:
    // Audio state is global, so it is reset on both sides of a test.
    SoundSettingsTest() { Audio::Reset(); }
    ~SoundSettingsTest() override { Audio::Reset(); }

    TempStore store;
};

TEST_F(SoundSettingsTest, AFreshProfileHasBothOn) {
    SoundSettings::Load();
    EXPECT_TRUE(SoundSettings::EffectsOn());
    EXPECT_TRUE(SoundSettings::MusicOn());
}

TEST_F(SoundSettingsTest, EachSwitchIsStoredOnItsOwnAndReadAfterARestart) {
    SoundSettings::Load();
    EXPECT_FALSE(SoundSettings::ToggleMusic());
    EXPECT_FALSE(Audio::IsEnabled(SoundCategory::Music));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_MUSIC, -1), 0);
    EXPECT_FALSE(Prefs::HasKey(PrefsKeys::PLAYER_PREFS_SOUND_EFFECTS));

    // Stands for a restart: with audio reset, the music can only be off because the store says so.
    store.Reopen();
    Audio::Reset();
    SoundSettings::Load();
    EXPECT_FALSE(SoundSettings::MusicOn());
    EXPECT_TRUE(SoundSettings::EffectsOn());
    EXPECT_FALSE(SoundSettings::ToggleEffects());
    EXPECT_TRUE(SoundSettings::ToggleMusic());
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_MUSIC, -1), 1);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_SOUND_EFFECTS, -1), 0);
}

TEST_F(SoundSettingsTest, AValueOfTheWrongTypeReadsAsOn) {
    // Text stored under a key that is otherwise written as a number.
    Prefs::SetString(PrefsKeys::PLAYER_PREFS_SOUND_EFFECTS, "off");
    SoundSettings::Load();
    EXPECT_TRUE(SoundSettings::EffectsOn());
}

} // namespace
