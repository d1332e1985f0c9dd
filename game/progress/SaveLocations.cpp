/*
 * Derives the save folders from the database path alone: data/profile.db gives data/recordings and
 * data/editor, while downloads use the bundle cache's default.
 */
#include "game/progress/SaveLocations.h"

#include <filesystem>

#include "platform/content/BundleCache.h"

SaveLocations SaveLocations::Of(const std::string& databasePath) {
    const std::filesystem::path folder = std::filesystem::path(databasePath).parent_path();
    return {databasePath, (folder / "recordings").string(), (folder / "editor").string(),
            BundleCache::DefaultDirectory()};
}
