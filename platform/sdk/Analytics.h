#pragma once
#include "platform/sdk/EventProperties.h"
#include <string>

// Analytics events, kept in the `events` table of the preferences store's database:
// time (UTC, ISO 8601), name and the properties as a JSON object. Each event is written
// at once, so a crash loses none, and echoed as a console line (shown with --verbose).
// While the store is closed events are only echoed. Main thread only.
class Analytics {
public:
    // Readies the events table of the open store; the game calls it once at start.
    static void Initialize();
    static void TrackEvent(const std::string& name, const EventProperties& properties = {});
};
