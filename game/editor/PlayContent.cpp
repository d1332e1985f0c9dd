/*
 * Builds a content folder that links to the game's own files but has its own maps.json. The folder
 * is cleared first, then everything except the catalogue is linked, and the catalogue is written
 * last with the new entry at its end.
 */
#include "game/editor/PlayContent.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/core/AtomicFile.h"

std::optional<std::string> PlayContent::Make(const std::string& contentDir, const std::string& playDir,
                                             const std::string& entry, std::string& error) {
    namespace fs = std::filesystem;
    using Json = nlohmann::ordered_json;
    const fs::path folder = fs::path(playDir) / "content";
    std::error_code code;
    // Links left from an earlier run would make create_symlink fail on their names. remove_all
    // deletes the links themselves, not what they point to.
    fs::remove_all(folder, code);
    fs::create_directories(folder, code);
    if (code) {
        error = "cannot make " + folder.string() + ": " + code.message();
        return std::nullopt;
    }
    for (const auto& item : fs::directory_iterator(contentDir, code)) {
        if (item.path().filename() == "maps.json")
            continue;
        // The target is made absolute because a relative one would be looked up from the link's
        // folder.
        fs::create_symlink(fs::absolute(item.path()), folder / item.path().filename(), code);
        if (code) {
            error = "cannot link " + item.path().string() + ": " + code.message();
            return std::nullopt;
        }
    }
    Json catalogue;
    try {
        catalogue = Json::parse(ContentFile::ReadText((fs::path(contentDir) / "maps.json").string()));
    } catch (const std::exception& problem) { // a ContentError, or a parse error
        error = problem.what();
        return std::nullopt;
    }
    const Json added = Json::parse(entry);
    // A missing key is inserted here as null, so the array test catches that case too.
    Json& maps = catalogue["MapAssets"];
    if (!maps.is_array()) {
        error = "maps.json has no MapAssets list";
        return std::nullopt;
    }
    // Walking backwards keeps the indices still to visit valid after an erase: with A, B, B and a
    // new B, items 2 and 1 go and A stays.
    for (std::size_t i = maps.size(); i-- > 0;)
        if (maps[i].value("AssetName", "") == added["AssetName"])
            maps.erase(i);
    maps.push_back(added);
    if (!AtomicFile::Write((folder / "maps.json").string(), catalogue.dump(2), error))
        return std::nullopt;
    return folder.string();
}
