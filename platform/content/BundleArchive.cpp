/*
 * Builds a zip in memory: the writer hands its output to Append, which adds it to the string that
 * Write returns. Entries keep the order of `files`, so the same files in another order give
 * different bytes.
 */
#include "platform/content/BundleArchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {
// 2020-01-01 00:00:00 UTC: a bundle's bytes do not depend on when it was made.
constexpr time_t kFixedDate = 1577836800;

struct WriterCloser {
    void operator()(archive* handle) const { archive_write_free(handle); }
};

// The writer's output callback; returning the full size tells it that everything was taken.
la_ssize_t Append(archive*, void* out, const void* bytes, size_t size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}
} // namespace

std::string BundleArchive::Write(const std::vector<File>& files) {
    // Declared before the writer, which keeps its address until freed.
    std::string bytes;
    const std::unique_ptr<archive, WriterCloser> writer(archive_write_new());
    archive_write_set_format_zip(writer.get());
    archive_write_set_options(writer.get(), "zip:compression=deflate");
    // Keeps the last block from being padded to full size.
    archive_write_set_bytes_in_last_block(writer.get(), 1);
    archive_write_open(writer.get(), &bytes, nullptr, Append, nullptr);
    for (const auto& [path, content] : files) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, path.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        archive_entry_set_size(entry, static_cast<la_int64_t>(content.size()));
        archive_entry_set_mtime(entry, kFixedDate, 0);
        archive_write_header(writer.get(), entry);
        archive_write_data(writer.get(), content.data(), content.size());
        archive_entry_free(entry);
    }
    // Closing writes the zip's table of entries, so it must come before the return.
    archive_write_close(writer.get());
    return bytes;
}
