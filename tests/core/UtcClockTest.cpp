/*
 * Checks UtcClock's text form of a time, in both directions, and its replaceable current time.
 * Parsing answers with an empty optional for text it refuses.
 */
#include <gtest/gtest.h>

#include "platform/core/UtcClock.h"

namespace {
using namespace std::chrono;

// 2024-02-29 23:59:58.250 UTC.
const UtcClock::TimePoint kLeapNight = sys_days{2024y / February / 29} + 23h + 59min + 58s + 250ms;

TEST(UtcClock, WritesIso8601AndReadsItBack) {
    EXPECT_EQ(UtcClock::ToIso8601(kLeapNight), "2024-02-29T23:59:58.250Z");
    EXPECT_EQ(UtcClock::ParseIso8601("2024-02-29T23:59:58.250Z"), kLeapNight);
    // Before 1970 the count is negative, here -3599.5 s. The seconds must round down to -3600 to
    // leave a fraction of +500 ms.
    EXPECT_EQ(UtcClock::ToIso8601(sys_days{1969y / December / 31} + 23h + 500ms), "1969-12-31T23:00:00.500Z");
}

TEST(UtcClock, ReadsTheShortFormsAndRefusesEverythingElse) {
    const UtcClock::TimePoint noon = sys_days{2025y / May / 1} + 12h;
    struct Case {
        const char* text;
        std::optional<UtcClock::TimePoint> expected;
    };
    // A missing Z still means UTC. Fractions are read by place, so .5 is 500 ms, and digits past
    // the milliseconds are cut: .123456 gives 123 ms.
    const Case cases[] = {
        {"2025-05-01T12:00:00Z", noon},
        {"2025-05-01T12:00:00", noon},
        {"2025-05-01T12:00:00.5Z", noon + 500ms},
        {"2025-05-01T12:00:00.123456Z", noon + 123ms},
        {"2025-02-30T12:00:00Z", std::nullopt}, // no such day
        {"2025-05-01T24:00:00Z", std::nullopt},
        {"2025-05-01 12:00:00", std::nullopt},
        {"2025-05-01T12:00:00.Z", std::nullopt},
        {"2025-05-01T12:00:00+02:00", std::nullopt},
        {"05/01/2025 12:00:00", std::nullopt},
        {"", std::nullopt},
        // Dates the time arithmetic cannot hold.
        {"9999-12-31T23:59:59Z", std::nullopt},
        {"1677-01-01T00:00:00Z", std::nullopt},
        {"1969-12-31T23:59:59Z", std::nullopt},
        {"2199-12-31T23:59:59Z", sys_days{2199y / December / 31} + 23h + 59min + 59s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtcClock::ParseIso8601(c.text), c.expected) << c.text;
}

TEST(UtcClock, APinnedTimeStandsUntilReleased) {
    UtcClock::SetNow(kLeapNight);
    EXPECT_EQ(UtcClock::Now(), kLeapNight);
    // The pinned time is shared by the whole process, so it must be released or later tests would
    // see it.
    UtcClock::SetNow(std::nullopt);
    EXPECT_GT(UtcClock::Now(), kLeapNight);
}

} // namespace
