/*
 * Turns the statistics of one match into a single line of JSON. The standings become an array
 * first, then one object takes that array beside the plain fields, with a shared helper shaping
 * each group of timings. The ordered JSON type keeps the keys in the order they are written here,
 * so lines from different matches read alike.
 */
#include "game/devtools/MatchRecord.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// Three decimals stay: 16.66672 is scaled to 16666.72, rounded to 16667 and scaled back to 16.667.
double Milliseconds(double value) {
    return std::round(value * 1000) / 1000;
}

Json TimingJson(const MatchRecord::Timing& timing) {
    return {{"median", Milliseconds(timing.median)},
            {"p99", Milliseconds(timing.p99)},
            {"max", Milliseconds(timing.max)}};
}
} // namespace

// The dump has no indentation and JSON escapes line breaks inside strings, so the result is one
// line; it carries no newline at its end.
std::string MatchRecord::ToJsonLine() const {
    // Made an array explicitly: a match without standings then prints [] and not null.
    Json rows = Json::array();
    for (const Standing& row : standings)
        rows.push_back({{"team", row.team},
                        {"name", row.name},
                        {"size", row.size},
                        {"dead", row.dead},
                        {"skin", row.skin},
                        {"map", row.map}});
    // The take-over time is rounded in seconds, and its -1 for none comes through the rounding
    // unchanged.
    const Json line = {{"match", match},
                       {"seed", seed},
                       {"map", map},
                       {"cohort", cohort},
                       {"features", features},
                       {"frames", frames},
                       {"dead", dead},
                       {"place", place},
                       {"xp", xp},
                       {"xp_total", xpTotal},
                       {"rank", rank},
                       {"skins_unlocked", skinsUnlocked},
                       {"standings", rows},
                       {"contacts",
                        {{"kills", contacts.kills},
                         {"conversions", contacts.conversions},
                         {"takeovers", contacts.takeovers},
                         {"first_takeover_s", std::round(contacts.firstTakeoverSeconds * 1000) / 1000}}},
                       {"units", units},
                       {"objects", objects},
                       {"skin_models", skinModels},
                       {"pool", pool},
                       {"unplaced", unplaced},
                       {"heap_bytes", heapBytes},
                       {"frame_ms", TimingJson(frame)},
                       {"physics_ms", TimingJson(physics)},
                       {"steering_ms", TimingJson(steering)},
                       {"cutoff_main_ms", TimingJson(cutoffMain)},
                       {"rest_ms", TimingJson(rest)},
                       {"reload_ms", Milliseconds(reloadMs)}};
    // A name that is not valid UTF-8 is printed with replacement characters, not thrown on.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}
