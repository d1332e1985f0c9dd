#pragma once
#include <optional>
#include <string>

// The editor's work saved on a timer and at exit, beside the map's save: read at the next
// start and offered back, then gone once restored, discarded or saved over.
class RecoveryFile {
public:
    // How often unsaved work is written: a crash loses at most this much.
    static constexpr float kIntervalSeconds = 10;

    static bool Write(const std::string& path, const std::string& text, std::string& error);
    // The work saved, when there is some.
    static std::optional<std::string> Read(const std::string& path);
    static void Remove(const std::string& path);
};
