#pragma once
#include <cstddef>
#include <optional>
#include <string>

// Reads a whole file that a user, a server or another program may have put anywhere:
// only a regular file, opened without waiting on a pipe or a device, and read no further
// than the limit even while it grows.
class RegularFile {
public:
    // The bytes, or nothing with `error` saying why ("missing file", "not a regular file",
    // "larger than N bytes", or the system's reason).
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string& error);
};
