/*
 * Keeps bundles as files in one folder, named by a hash of the address and the version, such as
 * "bundle-<16 hex digits>-7". Load and Store both build names through KeyPrefix and must go on
 * agreeing. An empty directory turns the cache off: Load finds nothing and Store returns false.
 */
#include "platform/content/BundleCache.h"
#include "platform/content/RegularFile.h"
#include "platform/core/AtomicFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Addresses name files by a hash: they may hold any character.
std::uint64_t Fnv1a(const std::string& text) {
    // The standard 64-bit FNV-1a constants; with others, files already cached would no longer be
    // found.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Unsigned, or a byte above 127 would be sign-extended where char is signed and change the
        // upper bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}
} // namespace

std::string BundleCache::DefaultDirectory() {
    // A relative path here is passed over in favour of HOME.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return (fs::path(xdg) / "throngs").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".cache" / "throngs").string();
    return "";
}

std::string BundleCache::KeyPrefix(const std::string& address) const {
    // Sixteen digits and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Fnv1a(address)));
    return std::string("bundle-") + hex + "-";
}

std::optional<std::string> BundleCache::Load(const std::string& address, std::uint32_t version,
                                             std::size_t maxBytes) const {
    if (_directory.empty())
        return std::nullopt;
    const fs::path path = fs::path(_directory) / (KeyPrefix(address) + std::to_string(version));
    std::string error;
    // The reason is dropped: to the caller any failure is simply a miss.
    return RegularFile::Read(path.string(), maxBytes, error);
}

bool BundleCache::Store(const std::string& address, std::uint32_t version, const std::string& bytes) const {
    if (_directory.empty())
        return false;
    std::error_code error;
    fs::create_directories(_directory, error);
    const std::string prefix = KeyPrefix(address);
    // Older versions go; another game's file being written (".part-<pid>") stays.
    for (const auto& entry : fs::directory_iterator(_directory, error)) {
        const std::string name = entry.path().filename().string();
        // Only digits may follow the prefix, so "7" matches and "7.part-120" does not. A copy of
        // the same or a higher version matches as well and is removed.
        if (name.starts_with(prefix) &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            fs::remove(entry.path(), error);
    }
    const fs::path path = fs::path(_directory) / (prefix + std::to_string(version));
    std::string problem;
    return AtomicFile::Write(path.string(), bytes, problem);
}
