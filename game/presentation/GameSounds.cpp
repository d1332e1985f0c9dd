#include "game/presentation/GameSounds.h"

#include <algorithm>

#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/MatchState.h"
#include "game/flow/TimerManager.h"
#include "game/presentation/SoundBank.h"
#include "game/ui/SoundNotice.h"
#include "game/ui/SoundSettings.h"
#include "platform/audio/Audio.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"

namespace {
constexpr int kFirstTick = 5; // the last five seconds tick
} // namespace

void GameSounds::Announce(SoundCue cue) {
    if (GameSounds* sounds = Find())
        sounds->Play(cue);
}

void GameSounds::Play(SoundCue cue, float pitch) {
    if (Audio::Plays(SoundCategory::Effects))
        Audio::PlayEffect(_bank->Effect(cue), 1, pitch);
}

// A fast-growing crowd is heard at most once per interval.
void GameSounds::OnPlayerEnrolled(TeamId fromTeam) {
    const SoundRules& rules = _bank->rules();
    if (fromTeam >= TeamId::Player) {
        if (Due(_lastTakeOver, rules.takeOverInterval))
            Play(SoundCue::TakeOver);
        return;
    }
    if (!Due(_lastJoin, rules.joinInterval))
        return;
    const MinionManager* minions = MinionManager::Find();
    const float members = minions ? static_cast<float>(minions->GetTeamSize(TeamId::Player)) : 0;
    Play(SoundCue::Join, std::min(rules.joinMaxPitch, 1 + rules.joinPitchPerMember * members));
}

// A kill by the player's crowd is heard wherever it happens; any other death only in view,
// the player's own included as the camera follows them.
void GameSounds::OnLeaderKilled(TeamId team, TeamId killer) {
    if (killer == TeamId::Player) {
        Play(SoundCue::Kill);
        return;
    }
    const MinionManager* minions = MinionManager::Find();
    const MinionLeader* leader = minions ? minions->GetLeader(team) : nullptr;
    if (team == TeamId::Player || (leader && InView(leader->transform().position())))
        Play(SoundCue::LeaderDeath);
}

void GameSounds::Awake() {
    Audio::SetVolume(SoundCategory::Effects, _bank->rules().effectsVolume);
    Audio::SetVolume(SoundCategory::Music, _bank->rules().musicVolume);
    SoundSettings::Load();
}

// Making the sounds takes a few tens of milliseconds: here, under the loading screen, and
// only when they can be heard.
void GameSounds::Start() {
    ListenToButtons();
    if (Audio::HasSink())
        _bank->MakeAll();
}

void GameSounds::Tell(const std::string& key) {
    if (SoundNotice* notice = SoundNotice::Find())
        notice->Show(key);
}

void GameSounds::Update() {
    if (Input::GetKeyDown(KeyCode::N))
        Tell(SoundSettings::ToggleEffects() ? "_SOUND_EFFECTS_ON" : "_SOUND_EFFECTS_OFF");
    if (Input::GetKeyDown(KeyCode::M))
        Tell(SoundSettings::ToggleMusic() ? "_MUSIC_ON" : "_MUSIC_OFF");
}

// After the frame's updates: the clock, the crowds and the flow have moved on.
void GameSounds::LateUpdate() {
    const MatchState* match = MatchState::Find();
    if (!match)
        return;
    FollowTheScreenWithMusic(*match);
    CountDown(*match);
    HearTheEnd(*match);
}

// Every button of the scene is built with it, before the first frame.
void GameSounds::ListenToButtons() {
    for (GameObject* root : Engine::Current().roots())
        for (Button* button : root->GetComponentsInChildren<Button>(true))
            button->onClick.AddListener(*this, [this] { Play(SoundCue::ButtonTap); });
}

// The track already looping goes on across scene reloads. Without a sink nothing is made.
void GameSounds::FollowTheScreenWithMusic(const MatchState& match) {
    const MusicTrack track = match.IsOnHome() ? MusicTrack::Home : MusicTrack::Match;
    if (_music == track || !Audio::HasSink())
        return;
    Audio::PlayMusic(_bank->Music(track));
    _music = track;
}

void GameSounds::CountDown(const MatchState& match) {
    const TimerManager* timer = TimerManager::Find();
    if (!timer || !match.GameRunning())
        return;
    const int secondsLeft = Mathf::CeilToInt(timer->RemainingTime());
    if (secondsLeft != _lastTick && secondsLeft >= 1 && secondsLeft <= kFirstTick)
        Play(SoundCue::CountdownTick);
    _lastTick = secondsLeft;
}

// The match ends on time unless the player's leader has died.
void GameSounds::HearTheEnd(const MatchState& match) {
    const bool running = match.GameRunning();
    if (_wasRunning && !running) {
        const MinionManager* minions = MinionManager::Find();
        const MinionLeader* player = minions ? minions->GetLeader(TeamId::Player) : nullptr;
        if (!player || !player->IsDead())
            Play(SoundCue::TimeUp);
    }
    _wasRunning = running;
}

bool GameSounds::InView(const Vector3& position) const {
    const Camera* camera = Camera::main();
    if (!camera)
        return false;
    const Vector3 view = camera->WorldToViewportPoint(position);
    const float margin = _bank->rules().hearingMargin;
    return view.z > 0 && view.x >= -margin && view.x <= 1 + margin && view.y >= -margin &&
           view.y <= 1 + margin;
}

bool GameSounds::Due(float& last, float interval) {
    if (Time::time - last < interval)
        return false;
    last = Time::time;
    return true;
}
