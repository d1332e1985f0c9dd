/*
 * Runs whole matches of the game scene with a recorder in place of the audio output and checks
 * which sounds and music reach it. A test acts directly on the game, by enrolling units, killing
 * leaders or switching settings, lets the driver run frames where the sound depends on them, then
 * counts with Heard or asks MusicIs. Both compare recorded samples with those of the fixture's own
 * sound bank. StartMatch empties the record, so counts after it cover only the match. The last
 * test puts a real mixer behind a second recorder to watch its voices.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/content/GameContentLoader.h"
#include "game/content/PrefsKeys.h"
#include "game/crowd/MinionBase.h"
#include "game/flow/MatchState.h"
#include "game/flow/TimerManager.h"
#include "game/presentation/SoundBank.h"
#include "game/progress/HomeManager.h"
#include "game/skins/InventoryManager.h"
#include "game/ui/HomeScreenBuilder.h"
#include "game/ui/SoundNotice.h"
#include "game/ui/SoundSettings.h"
#include "game/ui/UIManager.h"
#include "platform/audio/Audio.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputFeed.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Button.h"
#include "tests/audio/RecordingSink.h"
#include "tests/flow/GameSceneRun.h"

namespace {

const std::string kContent = std::string(THRONGS_SOURCE_DIR) + "/content";

// The game scene playing into a recorder. Sounds are told apart by their samples: the
// synthesiser makes the same ones from the same content.
class GameSoundsTest : public GameSceneRun {
protected:
    // The recorder is a member, so it already exists when this body runs and hands out its
    // address.
    GameSoundsTest() { Audio::SetSink(&sink); }
    // Runs before the recorder and the base's scene are destroyed, so a sound played during
    // teardown cannot reach a dead recorder.
    ~GameSoundsTest() override { Audio::SetSink(nullptr); }

    long Heard(SoundCue cue) { return Heard(cue, sink); }
    // Two sounds match only if their samples are equal in number and value; the pitch they were
    // played at is not compared.
    long Heard(SoundCue cue, const RecordingSink& by) {
        const std::vector<float>& samples = bank.Effect(cue)->samples;
        return std::count_if(by.played.begin(), by.played.end(),
                             [&](const RecordingSink::Played& p) { return p.sound->samples == samples; });
    }
    // False also when no music is playing, so a null track never counts as a match.
    bool MusicIs(MusicTrack track) { return sink.music && sink.music->samples == bank.Music(track)->samples; }

    // The one frame lets the start take effect before the record is emptied. Only the played
    // effects are dropped; the current music stays in the recorder for MusicIs.
    void StartMatch() {
        Game().GameStart();
        driver.Frames(1);
        sink.played.clear();
    }

    // The bot leader farthest from the player's, out of the camera's view.
    MinionLeader& FarBot() {
        // Needs at least one living bot leader, since the result is dereferenced below. A later
        // call gives another bot once the first is dead.
        const Vector3 player = Minions().GetLeader(TeamId::Player)->transform().position();
        MinionLeader* farthest = nullptr;
        for (int team = 2; team <= Minions().GetNbTeam(); ++team) {
            MinionLeader* bot = Minions().GetLeader(TeamId{team});
            if (bot->IsDead())
                continue;
            // The first living bot is taken as it is, then only a strictly farther one replaces
            // it, so on a tie the lower team number stays.
            if (!farthest || Vector3::Distance(bot->transform().position(), player) >
                                 Vector3::Distance(farthest->transform().position(), player))
                farthest = bot;
        }
        const Vector3 view = Camera::main()->WorldToViewportPoint(farthest->transform().position());
        // The view spans 0 to 1 on both axes, and the bot must be half a view beyond it on at
        // least one. A point at (1.6, 0.5) passes, while (1.2, 0.5) is outside the view but still
        // too near.
        EXPECT_TRUE(view.x < -0.5f || view.x > 1.5f || view.y < -0.5f || view.y > 1.5f) << "not far enough";
        return *farthest;
    }

    RecordingSink sink;
    SoundBank bank{LoadGameContent(kContent).sounds};
};

TEST_F(GameSoundsTest, MusicFollowsTheScreenAndComesBackAfterTheReload) {
    driver.Frames(1);
    EXPECT_TRUE(MusicIs(MusicTrack::Home));
    StartMatch();
    EXPECT_TRUE(MusicIs(MusicTrack::Match));
    Game().GameOver(false);
    driver.Frames(1);
    EXPECT_TRUE(MusicIs(MusicTrack::Match)) << "the end screens keep the match's music";
    ASSERT_TRUE(driver.LeaveTheEndScreen());
    EXPECT_TRUE(MusicIs(MusicTrack::Home));
}

// Pedestrians of the street, for a test to enrol by hand.
std::vector<MinionBase*> Neutrals(size_t count) {
    // Takes units in the order of the scene's roots and stops adding at the requested count. With
    // too few pedestrians the test fails, but the shorter list is still returned.
    std::vector<MinionBase*> found;
    for (GameObject* root : Engine::Current().roots())
        for (MinionBase* unit : root->GetComponentsInChildren<MinionBase>())
            if (found.size() < count && unit->GetTeamID() == TeamId::Neutral && !unit->IsLeader())
                found.push_back(unit);
    EXPECT_EQ(found.size(), count);
    return found;
}

// Passes no former team and no former record, which marks the units as free pedestrians rather
// than members taken from another crowd.
void Enrol(const std::vector<MinionBase*>& units) {
    for (MinionBase* unit : units)
        unit->EnrollInTeam(TeamId::Player, 0, TeamId::None, nullptr, "+1", false, 1);
}

TEST_F(GameSoundsTest, ANeutralJoiningThePlayersCrowdIsHeardOnce) {
    StartMatch();
    const int size = Minions().GetTeamSize(TeamId::Player);
    Enrol(Neutrals(1));
    driver.Frames(3);
    // Stops here if the crowd grew by more than the enrolled one, because another joiner would
    // make the sound count below meaningless.
    ASSERT_EQ(Minions().GetTeamSize(TeamId::Player), size + 1) << "nobody else joined meanwhile";
    EXPECT_EQ(Heard(SoundCue::Join), 1);
    EXPECT_EQ(Heard(SoundCue::TakeOver), 0);
}

TEST_F(GameSoundsTest, AMemberTakenFromABotIsATakeOver) {
    const TeamId bot{2};
    for (MinionBase* unit : Neutrals(1))
        unit->EnrollInTeam(bot, 0, TeamId::None, nullptr, "", true, 1);
    StartMatch();
    ASSERT_FALSE(Minions().GetMinionsDatas(bot).empty());
    // Holding its own shared pointer keeps the record alive even if the enrolment below removes it
    // from the bot's list.
    const std::shared_ptr<MinionDatas> taken = Minions().GetMinionsDatas(bot).back();
    // Unlike Enrol, this names the bot as the former team and hands over the member's record
    // there.
    taken->minion->EnrollInTeam(TeamId::Player, 0, bot, taken, "+1", false, 1);
    driver.Frames(3);
    EXPECT_EQ(Heard(SoundCue::TakeOver), 1);
    EXPECT_EQ(Heard(SoundCue::Join), 0);
}

TEST_F(GameSoundsTest, AGrowingCrowdPattersHigherAndNeverRoars) {
    StartMatch();
    Enrol(Neutrals(60));
    driver.Frames(3);
    ASSERT_EQ(Heard(SoundCue::Join), 1) << "sixty at once are one sound";
    // The check above also guarantees that the record is not empty, which back() needs.
    const float firstPitch = sink.played.back().pitch;
    // The sixty, spread over the map, gather more on their own meanwhile.
    driver.Seconds(1);
    // One sound was already heard, and one more may follow for each full interval in the second
    // just run. An interval of 0.25 would allow 1 + 4 = 5.
    EXPECT_LE(Heard(SoundCue::Join), 1 + static_cast<long>(1 / bank.rules().joinInterval));
    Enrol(Neutrals(1));
    driver.Frames(3);
    EXPECT_GT(sink.played.back().pitch, firstPitch);
    EXPECT_LE(sink.played.back().pitch, bank.rules().joinMaxPitch);
}

TEST_F(GameSoundsTest, NothingJoinsAudiblyOnTheHomeScreenOrForABot) {
    driver.Frames(1);
    Enrol(Neutrals(1));
    for (MinionBase* unit : Neutrals(1))
        unit->EnrollInTeam(TeamId{2}, 0, TeamId::None, nullptr, "", false, 1);
    driver.Frames(3);
    StartMatch();
    for (MinionBase* unit : Neutrals(1))
        unit->EnrollInTeam(TeamId{2}, 0, TeamId::None, nullptr, "", false, 1);
    driver.Frames(3);
    EXPECT_EQ(Heard(SoundCue::Join), 0);
}

TEST_F(GameSoundsTest, TheLastFiveSecondsTickAndTimeIsUpOnce) {
    StartMatch();
    TimerManager::Get().SetBaseTime(8);
    // About 5.5 of the 8 seconds are left after this, so no tick is due yet. The 6 seconds that
    // follow bring the total to 8.5, past the end of the match.
    driver.Seconds(2.5f);
    EXPECT_EQ(Heard(SoundCue::CountdownTick), 0);
    driver.Seconds(6);
    ASSERT_TRUE(MatchState::Get().IsGameOver());
    EXPECT_EQ(Heard(SoundCue::CountdownTick), 5);
    EXPECT_EQ(Heard(SoundCue::TimeUp), 1);
    driver.Seconds(1);
    EXPECT_EQ(Heard(SoundCue::TimeUp), 1);
}

TEST_F(GameSoundsTest, ThePlayersDeathIsHeardAndIsNoTimeUp) {
    StartMatch();
    MatchDriver::KillPlayer();
    driver.Frames(2);
    EXPECT_EQ(Heard(SoundCue::LeaderDeath), 1);
    EXPECT_EQ(Heard(SoundCue::TimeUp), 0);
}

TEST_F(GameSoundsTest, AKillIsHeardOnceWhereverItIsAndOtherDeathsOnlyInView) {
    StartMatch();
    FarBot().Dead(TeamId::Player);
    driver.Frames(2);
    EXPECT_EQ(Heard(SoundCue::Kill), 1);
    EXPECT_EQ(Heard(SoundCue::LeaderDeath), 0);

    MinionLeader& far = FarBot();
    // The killer is a bot team other than the victim's: team 3 when the victim is team 2,
    // otherwise team 2. The death is therefore not the player's kill.
    const TeamId killer{far.GetTeamID() == TeamId{2} ? 3 : 2};
    far.Dead(killer);
    driver.Frames(2);
    EXPECT_EQ(Heard(SoundCue::LeaderDeath), 0) << "a bot's death far away stays quiet";

    MinionLeader& near = FarBot();
    // FarBot picks a leader out of view, so it is moved 4 units right and 4 up from the player's
    // leader before it dies.
    near.transform().SetPosition(Minions().GetLeader(TeamId::Player)->transform().position() +
                                 Vector3{4, 4, 0});
    near.Dead(killer);
    driver.Frames(2);
    EXPECT_EQ(Heard(SoundCue::LeaderDeath), 1);
    EXPECT_EQ(Heard(SoundCue::Kill), 1);
}

TEST_F(GameSoundsTest, ATapOnAButtonIsHeard) {
    GameObject* play = GameObject::Find(HomeScreenBuilder::PlayButtonName);
    ASSERT_NE(play, nullptr);
    // No frame runs between the click and the checks: both the sound and the match's start must
    // come from the click itself.
    play->GetComponent<Button>()->OnPointerClick();
    EXPECT_EQ(Heard(SoundCue::ButtonTap), 1);
    EXPECT_TRUE(MatchState::Get().GameRunning());
}

TEST_F(GameSoundsTest, EachSkinUnlockBannerIsHeardAsItShows) {
    StartMatch();
    const InventoryManager& skins = InventoryManager::Get();
    UIManager::Get().ShowSkinUnlock(skins.GetSkinForTeam(TeamId{2}));
    // Asked for while the first banner is still due, so it has to wait its turn: one sound after a
    // frame, the second within the next ten seconds.
    UIManager::Get().ShowSkinUnlock(skins.GetSkinForTeam(TeamId{3}));
    driver.Frames(1);
    EXPECT_EQ(Heard(SoundCue::Unlock), 1);
    driver.Seconds(10);
    EXPECT_EQ(Heard(SoundCue::Unlock), 2);
}

// A first launch may open on the announcements of the maps already unlocked: each pop-up
// is shown here by hand, and heard as it shows.
TEST_F(GameSoundsTest, TheHomeScreensRankUpAndEachUnlockPopUpAreHeard) {
    HomeManager& home = HomeManager::Get();
    home.ShowRankUp(1);
    EXPECT_EQ(Heard(SoundCue::RankUp), 1);
    // The record is not emptied here, so unlock sounds heard earlier are taken as the starting
    // count.
    const long unlocks = Heard(SoundCue::Unlock);
    home.ShowUnlockPopUp(InventoryManager::Get().GetSkinForTeam(TeamId{2}));
    EXPECT_EQ(Heard(SoundCue::Unlock), unlocks + 1);
    MapAsset map;
    map.AssetName = "Elsewhere";
    home.ShowMapUnlockPopUp(map);
    EXPECT_EQ(Heard(SoundCue::Unlock), unlocks + 2);
    EXPECT_EQ(Heard(SoundCue::RankUp), 1);
}

TEST_F(GameSoundsTest, EffectsSwitchedOffStaySilentAcrossTheReloadAndTheMusicPlaysOn) {
    EXPECT_FALSE(SoundSettings::ToggleEffects());
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_SOUND_EFFECTS, -1), 0);
    StartMatch();
    FarBot().Dead(TeamId::Player);
    driver.Frames(2);
    EXPECT_TRUE(sink.played.empty());
    EXPECT_TRUE(MusicIs(MusicTrack::Match));

    Game().GameOver(false);
    ASSERT_TRUE(driver.LeaveTheEndScreen());
    EXPECT_FALSE(SoundSettings::EffectsOn()) << "read from the profile at the scene's start";
    EXPECT_TRUE(SoundSettings::MusicOn());
    EXPECT_TRUE(sink.played.empty());
    EXPECT_TRUE(MusicIs(MusicTrack::Home));

    EXPECT_TRUE(SoundSettings::ToggleEffects());
    StartMatch();
    // The same kind of kill that was silent above is now heard, which shows that the switch caused
    // the silence.
    FarBot().Dead(TeamId::Player);
    driver.Frames(2);
    EXPECT_EQ(Heard(SoundCue::Kill), 1);
}

TEST_F(GameSoundsTest, MusicSwitchedOffStopsItAndKeepsTheEffects) {
    EXPECT_FALSE(SoundSettings::ToggleMusic());
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_MUSIC, -1), 0);
    StartMatch();
    EXPECT_EQ(sink.music, nullptr);
    FarBot().Dead(TeamId::Player);
    driver.Frames(2);
    EXPECT_EQ(Heard(SoundCue::Kill), 1);
    EXPECT_TRUE(SoundSettings::ToggleMusic());
    EXPECT_TRUE(MusicIs(MusicTrack::Match));
}

// M and N say what they switched, for a moment, and flip the switch the settings show.
TEST_F(GameSoundsTest, TheKeysSwitchTheSoundAndSayHowItIsNow) {
    // The key is down for one frame and up for the next, so pressing N again later counts as a new
    // press.
    const auto press = [this](KeyCode key) {
        InputFeed::Apply(InputEvent::Key(static_cast<int>(key), true));
        driver.Frames(1);
        InputFeed::Apply(InputEvent::NewFrame());
        InputFeed::Apply(InputEvent::Key(static_cast<int>(key), false));
        driver.Frames(1);
    };
    // Gives an empty string when the notice does not exist, is inactive or has no text, so ""
    // means that nothing is shown.
    const auto shown = [] {
        const GameObject* line = GameObject::Find("Notice");
        const Text* text = line ? line->GetComponentInChildren<Text>() : nullptr;
        return line && line->activeInHierarchy() && text ? text->text() : std::string();
    };
    EXPECT_EQ(shown(), "");
    press(KeyCode::N);
    EXPECT_FALSE(SoundSettings::EffectsOn());
    EXPECT_EQ(shown(), "Sound effects: OFF");
    press(KeyCode::M);
    EXPECT_FALSE(SoundSettings::MusicOn());
    EXPECT_EQ(shown(), "Music: OFF") << "the later switch replaces the notice";
    driver.Seconds(SoundNotice::kShownSeconds);
    EXPECT_EQ(shown(), "");
    press(KeyCode::N);
    EXPECT_TRUE(SoundSettings::EffectsOn());
    EXPECT_EQ(shown(), "Sound effects: ON");
}

// A match of eight seconds: the player's crowd gathers pedestrians every frame, the
// clock ticks down and every bot dies in view at once. The mixer never holds more voices
// than its limit, and the newest sounds take the place of the oldest.
TEST_F(GameSoundsTest, TheVoiceLimitHoldsInADenseMatch) {
    constexpr int kLimit = 4;
    Mixer mixer(kLimit);
    // Records the sounds and passes them on to the mixer. StartMatch empties only the fixture's
    // record, not this one.
    RecordingSink mixing(mixer);
    Audio::SetSink(&mixing);
    std::vector<float> buffer(Sound::kSampleRate / 30);
    int mostVoices = 0;
    StartMatch();
    TimerManager::Get().SetBaseTime(8);
    // Nine seconds of frames, 270 in all, so the loop outlasts the eight-second clock.
    for (int frame = 0; frame < 9 * 30; ++frame) {
        // Every third frame enrols one pedestrian, ten a second while the match runs.
        if (MatchState::Get().GameRunning() && frame % 3 == 0)
            Enrol(Neutrals(1));
        // Frame 180 is six seconds in, while the countdown ticks and the crowd still grows, so
        // many sounds compete for the four voices.
        if (frame == 6 * 30)
            for (int team = 2; team <= Minions().GetNbTeam(); ++team) {
                MinionLeader* bot = Minions().GetLeader(TeamId{team});
                const Vector3 player = Minions().GetLeader(TeamId::Player)->transform().position();
                bot->transform().SetPosition(player + Vector3{static_cast<float>(team), 3, 0});
                bot->Dead(TeamId{team == 2 ? 3 : 2});
            }
        driver.Frames(1);
        // Counted after the frame has started its sounds and before mixing, which plays voices on
        // and may finish some, so the peak is not missed.
        mostVoices = std::max(mostVoices, mixer.ActiveVoices());
        mixer.Mix(buffer.data(), static_cast<int>(buffer.size()));
    }

    ASSERT_TRUE(MatchState::Get().IsGameOver());
    EXPECT_GT(Heard(SoundCue::Join, mixing), 30);
    // Five or more deaths started in one frame cannot all fit into four voices.
    EXPECT_GE(Heard(SoundCue::LeaderDeath, mixing), kLimit + 1);
    EXPECT_EQ(Heard(SoundCue::CountdownTick, mixing), 5);
    EXPECT_EQ(Heard(SoundCue::TimeUp, mixing), 1);
    // Equality shows both that the limit was reached and that it was never passed.
    EXPECT_EQ(mostVoices, kLimit);
    EXPECT_GT(mixer.StolenVoices(), 0);
    // The local recorder and mixer end with this test, so the output goes back to the fixture's
    // recorder first.
    Audio::SetSink(&sink);
}

} // namespace
