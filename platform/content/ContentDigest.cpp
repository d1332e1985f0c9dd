/*
 * Hashes a folder's files into one number. Of lists the regular files, sorts them and feeds each
 * one's path, size and bytes into a running checksum, so a folder without files gives the start
 * value.
 */
#include "platform/content/ContentDigest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/core/ByteWriter.h"
#include "platform/core/Checksum.h"

namespace {
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Catches a file that did not open; an empty one leaves `in` good and gives "".
    if (!in)
        throw ContentError(path.string() + ": cannot read the file");
    return bytes.str();
}
} // namespace

uint64_t ContentDigest::Of(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
         it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    if (error)
        throw ContentError(folder + ": cannot list the content folder: " + error.message());
    // Directory order is unspecified, and the digest depends on order.
    std::sort(files.begin(), files.end());
    uint64_t digest = Checksum::Fnv1a64Start;
    for (const fs::path& file : files) {
        // The path and the size go first, so that bytes moved between files still count.
        ByteWriter entry;
        // Relative and with forward slashes, so the folder's own location does not count.
        entry.String(fs::relative(file, folder).generic_string());
        const std::string bytes = ReadBytes(file);
        entry.U64(bytes.size());
        // Each file starts from the digest of those before it: the inner call adds path and size,
        // the outer the bytes.
        digest = Checksum::Fnv1a64(bytes, Checksum::Fnv1a64(entry.bytes(), digest));
    }
    return digest;
}
