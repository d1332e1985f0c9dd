#pragma once
#include <string>
#include <utility>
#include <vector>

// Writes a bundle: a zip archive of plain files, compressed, with a fixed date and owner, so
// that the same files always give the same bytes and the same checksum.
class BundleArchive {
public:
    using File = std::pair<std::string, std::string>; // path inside the bundle, bytes

    static std::string Write(const std::vector<File>& files);
};
