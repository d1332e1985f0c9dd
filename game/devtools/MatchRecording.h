#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/RankMemory.h"
#include "platform/input/InputEvent.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/prefs/Prefs.h"

// One match as a player played it, from the scene load that set it up to the next: what the
// match depends on besides the program and its content. The conditions it started from (its
// seed, the stored profile, what the rank manager remembered of the last home screen and
// the skins still to announce, the
// screen, the language, who stepped the units, a map or a match length the run was asked
// for), then per frame its times and the
// inputs the game read, fed between the frames (the window's) or at the head of the updates
// (the autopilot's), and the wall clock's readings in the order the game made them; every
// second a fingerprint of the game's state, so that a replay that goes another way is
// caught. Nothing the game can work out again is kept.
struct MatchRecording {
    struct Frame {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        std::vector<InputEvent> beforeUpdates;
        std::vector<InputEvent> inUpdates;
        std::optional<uint32_t> fingerprint;

        bool operator==(const Frame&) const = default;
    };

    std::string programVersion;
    uint64_t contentDigest = 0;
    uint32_t seed = 0;
    int matchSeconds = 0; // 0: the tuned length
    std::string map;      // the map the run was asked to play; empty: the stored choice
    // The frames run to the load that followed the match; else the run ended first.
    bool complete = false;
    int screenWidth = 0;
    int screenHeight = 0;
    std::string language; // the one the match was played in (bots' names follow it)
    // Who stepped the units, and how stiffly: the positions, and so the match, follow them.
    PhysicsSettings::Solver solver = PhysicsSettings{}.solver;
    float crowdStiffness = PhysicsSettings{}.crowdStiffness;
    RankMemory rankMemory; // what the rank manager carried into the match's scene
    // The skins unlocked in the match before, which this match's home screen announces.
    std::vector<std::string> skinsToAnnounce;
    std::vector<Prefs::Entry> profile;
    std::vector<int64_t> clockReadings; // nanoseconds since 1970, UTC
    // The downloaded bundles the game took, in order: at which frame, and whether each had
    // arrived (a run may take one as not arrived after waiting for it a while).
    struct BundleTake {
        uint32_t frame = 0;
        std::string address;
        bool arrived = false;

        bool operator==(const BundleTake&) const = default;
    };
    std::vector<BundleTake> bundleTakes;
    std::vector<Frame> frames;

    bool operator==(const MatchRecording&) const = default;

    // The file: a header (magic, format, body length), the body, and a CRC-32 of both.
    static constexpr std::string_view Magic = "THRONGSR";
    static constexpr uint16_t Format = 5;
    static constexpr const char* Extension = ".thr";
    // Frames from one fingerprint to the next: a second at 30 frames a second.
    static constexpr size_t FingerprintFrames = 30;

    std::string Encode() const;
    // Throws a RecordingError starting with `label` (the file's name) for bytes that are
    // not a recording of this format, or that were cut short or changed.
    static MatchRecording Decode(std::string_view bytes, const std::string& label);

    // Writes through a temporary file, so that a failed write leaves no half recording;
    // false with the reason in `problem`.
    bool Save(const std::string& path, std::string& problem) const;
    static MatchRecording Load(const std::string& path);
};
