#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Wall-clock time in UTC, for what the game stamps or compares across launches (analytics
// rows, achievement markers, the daily return). Tests may pin the clock. Main thread only.
class UtcClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The pinned time while one is set, else the source's, else the system clock.
    static TimePoint Now();
    // Pins Now() to a time; none goes back to the system clock.
    static void SetNow(std::optional<TimePoint> pinned);
    // Where Now() reads while a match is recorded or replayed: the recorder keeps each
    // reading of the system clock, a replay gives them back. Empty: the system clock.
    static void SetSource(std::function<TimePoint()> source);

    // The dates the game's arithmetic on days and times holds: from 1970 to the end of
    // 2199. A stored date or a recorded reading outside them is not one.
    static bool Plausible(TimePoint time);

    // ISO 8601 with milliseconds, e.g. 2024-05-01T12:34:56.789Z.
    static std::string ToIso8601(TimePoint time);
    // Reads what ToIso8601 writes (the fraction and the 'Z' may be left out); none for any
    // other text, and for a date that is not Plausible.
    static std::optional<TimePoint> ParseIso8601(std::string_view text);
};
