#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "game/content/SoundCue.h"
#include "game/crowd/TeamId.h"
#include "platform/core/Vector3.h"
#include "platform/scene/SceneSingleton.h"

class MatchState;
class SoundBank;

// What the player hears: the music of the screen shown, and effects for their own crowd's
// gains, their kills, leaders dying in view, the last seconds of the match and its end,
// and every tap on a button. Bots' doings away from the camera stay quiet. The scene
// assembly connects it to the crowd's events. Reads the player's sound switches at every
// scene start; N and M flip them in the window.
class GameSounds final : public SceneSingleton<GameSounds> {
public:
    explicit GameSounds(std::shared_ptr<SoundBank> bank) : _bank(std::move(bank)) {}

    // The screens' announcements (rank-up, unlocks), heard wherever they happen; nothing
    // in a scene without sounds.
    static void Announce(SoundCue cue);
    // A unit joined the player's crowd during the match, from another crowd or from the
    // street (TeamId::None).
    void OnPlayerEnrolled(TeamId fromTeam);
    // A leader died, killed by the killer's crowd.
    void OnLeaderKilled(TeamId team, TeamId killer);

private:
    void Play(SoundCue cue, float pitch = 1);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ListenToButtons();
    // What a key switched, on the screen for a moment.
    static void Tell(const std::string& key);
    void FollowTheScreenWithMusic(const MatchState& match);
    void CountDown(const MatchState& match);
    void HearTheEnd(const MatchState& match);
    bool InView(const Vector3& position) const;
    static bool Due(float& last, float interval);

    std::shared_ptr<SoundBank> _bank;
    std::optional<MusicTrack> _music;
    int _lastTick = 0;
    bool _wasRunning = false;
    float _lastJoin = -std::numeric_limits<float>::infinity();
    float _lastTakeOver = -std::numeric_limits<float>::infinity();
};
