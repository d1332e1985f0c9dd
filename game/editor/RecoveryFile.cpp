/*
 * Stores, reads back and deletes one recovery text, treating a missing file as an ordinary case.
 */
#include "game/editor/RecoveryFile.h"

#include <filesystem>

#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/core/AtomicFile.h"

bool RecoveryFile::Write(const std::string& path, const std::string& text, std::string& error) {
    // An error in making the folder is dropped, as the result of the write is what the caller
    // gets.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return AtomicFile::Write(path, text, error);
}

std::optional<std::string> RecoveryFile::Read(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    try {
        return ContentFile::ReadText(path);
    } catch (const ContentError&) {
        return std::nullopt; // not a file the editor wrote: nothing to offer
    }
}

// Removing a file that does not exist is not an error, so callers need not check first.
void RecoveryFile::Remove(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}
