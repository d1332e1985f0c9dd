#pragma once
#include <optional>
#include <string>

#include "game/editor/CommandResult.h"

class EditorSession;

// Publishes the map of a session as a bundle: refused with the check's problems when the map
// cannot hold a match; otherwise the archive of its template and its picture is written as
// DIR/<name>.v1, and its checksum and the catalogue entry that lists it are told.
class MapPublisher {
public:
    static constexpr int kVersion = 1;

    // `picturePath` empty: the picture is rendered from the map (the window does it).
    static CommandResult Publish(EditorSession& session, const std::string& dir,
                                 const std::string& picturePath);
    struct Bundle {
        std::string path; // DIR/<name>.v1
        unsigned crc = 0;
        std::string entry; // the catalogue's line for it, at its file:// address
    };
    // Writes the bundle of the session's map with that picture, whatever its problems.
    static std::optional<Bundle> Write(const EditorSession& session, const std::string& dir,
                                       const std::string& picture, std::string& error);
    // The line maps.json lists the bundle with, at `url` (the address without the version).
    static std::string CatalogueEntry(const std::string& name, const std::string& url, unsigned crc);
};
