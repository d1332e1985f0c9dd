/*
 * Works in two steps, a write to a temporary whose stream is closed at the end of its block, then
 * a rename over the target; a failure in either sets problem and removes the temporary.
 */
#include "platform/core/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

bool AtomicFile::Write(const std::string& path, const std::string& bytes, std::string& problem) {
    namespace fs = std::filesystem;
    // Kept in the target's own folder, since a rename cannot cross file systems.
    const std::string temporary = path + ".part-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the test below; a failed
        // open shows there too.
        out.flush();
        if (!out) {
            problem = "cannot write " + temporary + ": " + std::strerror(errno);
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        problem = "cannot write " + path + ": " + error.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
