#pragma once
#include <string>

// Where the game keeps what it writes for the player: the profile database, the folders
// beside it for the matches kept from the game-over screen and the map editor's work, and
// the per-user cache of downloaded maps.
struct SaveLocations {
    std::string database;
    std::string recordings;
    std::string editor;
    std::string downloads;

    // The places that go with the profile database at that path.
    static SaveLocations Of(const std::string& databasePath);
};
