/*
 * Packs a session's map and its picture into one archive, writes it, and describes it with a
 * checksum and a catalogue entry. Publish checks the map first, then gets the picture, then hands
 * both to Write, which makes no check of the map itself. Failures come back through the error
 * string, and Publish turns them into a refused result.
 */
#include "game/editor/MapPublisher.h"

#include <filesystem>

#include "game/editor/EditorHost.h"
#include "game/editor/EditorSession.h"
#include "platform/content/AssetBundle.h"
#include "platform/content/BundleArchive.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/core/AtomicFile.h"

namespace {
// A given path that cannot be read is an error and does not fall back to rendering; only an empty
// path asks the session's host for a picture.
std::optional<std::string> Picture(EditorSession& session, const std::string& path, std::string& error) {
    if (!path.empty()) {
        try {
            return ContentFile::ReadText(path);
        } catch (const ContentError& problem) {
            error = problem.what();
            return std::nullopt;
        }
    }
    if (!session.host) {
        error = "the picture is rendered in the window: give a PNG file without one";
        return std::nullopt;
    }
    return session.host->RenderPicture(error);
}
} // namespace

CommandResult MapPublisher::Publish(EditorSession& session, const std::string& dir,
                                    const std::string& picturePath) {
    const std::vector<EditorProblem>& problems = session.Problems();
    if (!problems.empty()) {
        std::string lines = "publish: refused, the map cannot be played:";
        for (const EditorProblem& problem : problems)
            lines += "\n" + problem.line;
        return CommandResult::Refused(lines);
    }
    std::string error;
    const std::optional<std::string> picture = Picture(session, picturePath, error);
    if (!picture)
        return CommandResult::Refused("publish: " + error);
    const std::optional<Bundle> bundle = Write(session, dir, *picture, error);
    if (!bundle)
        return CommandResult::Refused("publish: " + error);
    return CommandResult::Done("published " + bundle->path + ": crc " + std::to_string(bundle->crc) + "\n" +
                               bundle->entry);
}

std::optional<MapPublisher::Bundle> MapPublisher::Write(const EditorSession& session, const std::string& dir,
                                                        const std::string& picture, std::string& error) {
    const std::string name = session.document().name();
    const std::string archive =
        BundleArchive::Write({{name + ".json", session.document().Text()}, {name + ".png", picture}});
    namespace fs = std::filesystem;
    // Trouble in making the directory is not reported here; it is left to the write below to fail
    // and fill error.
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    const fs::path stem = fs::absolute(fs::path(dir) / (name + ".v"), ignored);
    Bundle bundle;
    // The stem stops before the number: for a map named town the file is town.v1, while its entry
    // carries a url ending in town.v and version 1.
    bundle.path = stem.string() + std::to_string(kVersion);
    if (!AtomicFile::Write(bundle.path, archive, error))
        return std::nullopt;
    // Taken over the same bytes that were written, so it must follow any change to the archive.
    bundle.crc = AssetBundle::Crc32(archive);
    bundle.entry = CatalogueEntry(name, "file://" + stem.string(), bundle.crc);
    return bundle;
}

std::string MapPublisher::CatalogueEntry(const std::string& name, const std::string& url, unsigned crc) {
    using Json = nlohmann::ordered_json;
    // ordered_json dumps the keys in the order given here, where plain json would sort them.
    const Json entry{{"url", url},          {"version", kVersion}, {"crc", crc},      {"AssetName", name},
                     {"DisplayName", name}, {"isLocalMap", false}, {"levelUnlock", 0}};
    return entry.dump();
}
