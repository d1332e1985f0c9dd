/*
 * Checks the static Audio front against a sink that records what reaches it. Audio holds the
 * switches, the volumes and the requested music, and passes on to the sink only what should be
 * heard. Effects are passing events that are lost when they cannot play, while the music is a
 * lasting request that is taken up again once it can.
 */
#include <gtest/gtest.h>
#include <memory>

#include "platform/audio/Audio.h"
#include "tests/audio/RecordingSink.h"

namespace {

class AudioTest : public ::testing::Test {
protected:
    // Audio's state is static, so it is reset on both sides of a test. The destructor's body runs
    // before the members are destroyed, while the sink handed to Audio still exists.
    AudioTest() { Audio::Reset(); }
    ~AudioTest() override { Audio::Reset(); }

    std::shared_ptr<const Sound> blip = std::make_shared<Sound>(Sound{{0.1f, 0.2f}});
    std::shared_ptr<const Sound> track = std::make_shared<Sound>(Sound{{0.3f}});
    RecordingSink sink;
};

TEST_F(AudioTest, WithoutASinkNothingPlaysAndNothingFails) {
    EXPECT_FALSE(Audio::Plays(SoundCategory::Effects));
    Audio::PlayEffect(blip);
    Audio::PlayMusic(track);
    Audio::SetSink(&sink);
    EXPECT_TRUE(sink.played.empty()) << "an effect asked for without a sink is not kept";
    EXPECT_EQ(sink.music, track) << "the music is";
}

TEST_F(AudioTest, EffectsSwitchedOffFallSilentAndTheMusicPlaysOn) {
    Audio::SetSink(&sink);
    Audio::SetVolume(SoundCategory::Effects, 0.8f);
    Audio::PlayMusic(track);
    Audio::SetEnabled(SoundCategory::Effects, false);
    Audio::PlayEffect(blip);
    EXPECT_FALSE(Audio::Plays(SoundCategory::Effects));
    EXPECT_TRUE(sink.played.empty());
    EXPECT_EQ(sink.Volume(SoundCategory::Effects), 0) << "what was playing stops too";
    EXPECT_EQ(sink.music, track);

    // Switching off sent the sink a volume of 0 but left the chosen 0.8 in place, so switching on
    // brings it back without another SetVolume.
    Audio::SetEnabled(SoundCategory::Effects, true);
    Audio::PlayEffect(blip, 0.5f, 1.2f);
    ASSERT_EQ(sink.played.size(), 1u);
    EXPECT_EQ(sink.played[0].gain, 0.5f);
    EXPECT_EQ(sink.played[0].pitch, 1.2f);
    EXPECT_FLOAT_EQ(sink.Volume(SoundCategory::Effects), 0.8f);
}

TEST_F(AudioTest, MusicSwitchedOffStopsAndComesBackWithTheTrackAskedForMeanwhile) {
    Audio::SetSink(&sink);
    Audio::PlayMusic(track);
    Audio::SetEnabled(SoundCategory::Music, false);
    EXPECT_EQ(sink.music, nullptr);
    const auto other = std::make_shared<const Sound>(Sound{{0.2f}});
    // A track asked for while music is off is remembered but not passed on; the latest request
    // wins when the switch returns.
    Audio::PlayMusic(other);
    EXPECT_EQ(sink.music, nullptr);
    Audio::PlayEffect(blip);
    EXPECT_EQ(sink.played.size(), 1u) << "effects are not the music's switch";
    Audio::SetEnabled(SoundCategory::Music, true);
    EXPECT_EQ(sink.music, other);
}

TEST_F(AudioTest, VolumesAreKeptWithinZeroToOne) {
    Audio::SetVolume(SoundCategory::Music, 3);
    EXPECT_EQ(Audio::Volume(SoundCategory::Music), 1);
    Audio::SetVolume(SoundCategory::Music, -1);
    EXPECT_EQ(Audio::Volume(SoundCategory::Music), 0);
    Audio::SetSink(&sink);
    // A volume of 0 counts as not playing, even with a sink set and the category never switched
    // off.
    EXPECT_FALSE(Audio::Plays(SoundCategory::Music));
}

} // namespace
