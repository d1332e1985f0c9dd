#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Downloaded bundles on disk, one file per address and version. Storing a version drops
// the address's older ones; a file is written whole or not at all.
class BundleCache {
public:
    explicit BundleCache(std::string directory) : _directory(std::move(directory)) {}

    // $XDG_CACHE_HOME/throngs, or ~/.cache/throngs; empty when neither is known.
    static std::string DefaultDirectory();

    // Nothing when the copy is absent, not a regular file or larger than maxBytes.
    std::optional<std::string> Load(const std::string& address, std::uint32_t version,
                                    std::size_t maxBytes) const;
    // False (and nothing kept) when the cache cannot be written; the bundle is still used.
    bool Store(const std::string& address, std::uint32_t version, const std::string& bytes) const;

private:
    std::string KeyPrefix(const std::string& address) const;

    std::string _directory;
};
