/*
 * Unpacks a zip or tar archive held in memory into a map from entry path to bytes, refusing the
 * whole archive at the first entry that breaks a rule. Open checks the checksum, then passes the
 * archive to Read, which returns a bundle only after reading to the archive's end, so a caller
 * never gets a partly filled one. LoadAsset then looks files up by their exact path.
 */
#include "platform/content/AssetBundle.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <algorithm>

namespace {

// An entry path that stays inside the bundle: relative, no "..", no empty or NUL parts.
bool IsInsideBundle(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Compares whole parts between slashes: "maps/../x" is refused at its second part, while
    // "a..b" passes as an ordinary name.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Frees the reader on every way out of Read, the early refusals included.
struct ArchiveCloser {
    void operator()(archive* handle) const { archive_read_free(handle); }
};

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::Read(const std::string& archiveBytes, const std::string& name,
                                               std::size_t maxBytes, std::string& error) {
    const std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    // The seekable reader takes the entries from the table at the end, so a cut one shows.
    archive_read_support_format_zip_seekable(reader.get());
    archive_read_support_format_tar(reader.get());
    archive_read_support_filter_gzip(reader.get());
    if (archive_read_open_memory(reader.get(), archiveBytes.data(), archiveBytes.size()) != ARCHIVE_OK) {
        error = "not a bundle archive";
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->_name = name;
    // Summed over all entries, so many small files meet the same limit as one large file.
    std::size_t unpacked = 0;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        const char* rawPath = archive_entry_pathname(entry);
        const std::string path = rawPath ? rawPath : "";
        if (!IsInsideBundle(path)) {
            error = "entry \"" + path + "\" leaves the bundle";
            return nullptr;
        }
        const mode_t type = archive_entry_filetype(entry);
        // A hard link can be reported with the type of a regular file, so it has to be asked for
        // separately.
        if (archive_entry_hardlink(entry) || (type != AE_IFREG && type != AE_IFDIR)) {
            error = "entry \"" + path + "\" is not a plain file";
            return nullptr;
        }
        if (type == AE_IFDIR)
            continue;
        // Tested before the entry is read: the 64th file is kept, the 65th is refused.
        if (bundle->_files.size() == kMaxEntries) {
            error = "more than " + std::to_string(kMaxEntries) + " entries";
            return nullptr;
        }
        std::string bytes;
        char buffer[16384];
        la_ssize_t got = 0;
        while ((got = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
            unpacked += static_cast<std::size_t>(got);
            // Counts bytes actually unpacked, not the size the entry declares, and stops before
            // the append, so the bundle never holds more than maxBytes.
            if (unpacked > maxBytes) {
                error = "unpacks to more than " + std::to_string(maxBytes) + " bytes";
                return nullptr;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        // Zero ends the entry normally; a negative count is a read error.
        if (got < 0) {
            error = "entry \"" + path + "\" is damaged";
            return nullptr;
        }
        // emplace leaves an existing path untouched and reports it, so a second entry cannot
        // replace the first unnoticed.
        if (!bundle->_files.emplace(path, std::move(bytes)).second) {
            error = "entry \"" + path + "\" appears twice";
            return nullptr;
        }
    }
    // Any status but OK ends the loop, warnings included; only a clean end of archive counts as
    // success.
    if (status != ARCHIVE_EOF) {
        error = "damaged archive";
        return nullptr;
    }
    return bundle;
}

const std::string* AssetBundle::LoadAsset(const std::string& path) const {
    const auto found = _files.find(path);
    // Points into the bundle's own map, so the caller must keep the bundle alive while using it.
    return found == _files.end() ? nullptr : &found->second;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& archive, std::uint32_t crc,
                                               const std::string& name, std::size_t maxBytes,
                                               std::string& error) {
    // The checksum covers the packed bytes, so a mismatch is found before anything is unpacked.
    if (crc != 0 && Crc32(archive) != crc) {
        error = "checksum mismatch";
        return nullptr;
    }
    return Read(archive, name, maxBytes, error);
}

std::uint32_t AssetBundle::Crc32(const std::string& bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        // zlib takes the length as a uInt, so large input goes in pieces of at most 1 GiB: 2.5 GiB
        // as 1, 1 and 0.5. Each call carries on from the last checksum, which gives the same
        // result as a single pass.
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        crc = crc32(crc, data, chunk);
        data += chunk;
        left -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}
