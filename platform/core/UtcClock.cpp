/*
 * Supplies the current UTC time and converts times to and from ISO 8601 text. Now reads two
 * file-wide settings, a pinned time and a replaceable source, and a pin wins over a source.
 * Clearing the pin therefore returns to the source when one is set. Nothing here locks these
 * settings. The conversions and the range check use neither of them.
 */
#include "platform/core/UtcClock.h"

#include <cstdio>
#include <ctime>

namespace {
std::optional<UtcClock::TimePoint> pinnedNow;
std::function<UtcClock::TimePoint()> source;
} // namespace

UtcClock::TimePoint UtcClock::Now() {
    if (pinnedNow)
        return *pinnedNow;
    return source ? source() : std::chrono::system_clock::now();
}

void UtcClock::SetNow(std::optional<TimePoint> pinned) {
    pinnedNow = pinned;
}

void UtcClock::SetSource(std::function<TimePoint()> newSource) {
    source = std::move(newSource);
}

bool UtcClock::Plausible(TimePoint time) {
    using namespace std::chrono;
    // The range is half-open: the first instant of 1970 passes, the first instant of 2200 does
    // not.
    constexpr sys_days first = year{1970} / January / 1;
    constexpr sys_days end = year{2200} / January / 1;
    return time >= TimePoint(first) && time < TimePoint(end);
}

std::string UtcClock::ToIso8601(TimePoint time) {
    using namespace std::chrono;
    const auto since = time.time_since_epoch();
    // Rounds down, not toward zero, so the milliseconds stay 0 to 999 before 1970 too: -1 ms
    // becomes second -1 plus 999 ms.
    const auto wholeSeconds = floor<seconds>(since);
    const auto millis = duration_cast<milliseconds>(since - wholeSeconds).count();
    const std::time_t seconds = wholeSeconds.count();
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

std::optional<UtcClock::TimePoint> UtcClock::ParseIso8601(std::string_view text) {
    using namespace std::chrono;
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, consumed = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6)
        return std::nullopt;
    // %n stored how many characters were read and is not counted among the six fields.
    std::string_view rest = text.substr(static_cast<size_t>(consumed));
    int millis = 0;
    if (!rest.empty() && rest.front() == '.') {
        // Counts the dot as well, so 1 after the loop means no digit followed it. Digits past the
        // third are accepted but dropped.
        size_t digits = 1;
        for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'; ++digits)
            if (digits <= 3)
                millis = millis * 10 + (rest[digits] - '0');
        if (digits == 1)
            return std::nullopt;
        // Scales a short fraction up to milliseconds: ".5" leaves digits at 2 and millis at 5, and
        // two rounds make it 500.
        for (size_t scale = digits; scale < 4; ++scale)
            millis *= 10;
        rest.remove_prefix(digits);
    }
    if (rest == "Z")
        rest.remove_prefix(1);
    if (!rest.empty())
        return std::nullopt;
    if (year < 1970 || year >= 2200)
        return std::nullopt; // beyond what the time arithmetic holds
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // %2d also accepts a sign, hence the tests below zero; date.ok() rejects days such as 30
    // February.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    return sys_days{date} + hours{hour} + minutes{minute} + std::chrono::seconds{second} +
           milliseconds{millis};
}
