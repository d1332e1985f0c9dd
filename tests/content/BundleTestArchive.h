/*
 * Builds a zip with libarchive straight into a memory buffer and returns the bytes as a string.
 * Paths aren't checked or tidied, so tests can make archives a reader must refuse.
 */
#pragma once
#include <archive.h>
#include <archive_entry.h>

#include <string>
#include <vector>

// Writes small zip archives in memory for the bundle tests, entries exactly as given.
struct BundleTestEntry {
    std::string path;
    std::string bytes;
    std::string linkTarget; // a symbolic link when set
};

inline std::string MakeBundleArchive(const std::vector<BundleTestEntry>& entries) {
    // The finished archive has to fit in this buffer, which doesn't grow.
    std::vector<char> buffer(1 << 20);
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    archive_write_open_memory(writer, buffer.data(), buffer.size(), &used);
    for (const BundleTestEntry& item : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.path.c_str());
        if (item.linkTarget.empty()) {
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size goes into the entry before its header is written, as the data follows the
            // header.
            archive_entry_set_size(entry, static_cast<la_int64_t>(item.bytes.size()));
        } else {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, item.linkTarget.c_str());
        }
        archive_entry_set_perm(entry, 0644);
        archive_write_header(writer, entry);
        if (!item.bytes.empty())
            archive_write_data(writer, item.bytes.data(), item.bytes.size());
        archive_entry_free(entry);
    }
    // Closing writes the zip's directory at the end, so used is final only after this.
    archive_write_close(writer);
    archive_write_free(writer);
    return std::string(buffer.data(), used);
}
