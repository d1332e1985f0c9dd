#pragma once
#include <cstdint>
#include <string>

// A fingerprint of a content folder: every regular file under it, by its path within the
// folder and its bytes. Two folders with the same files have the same digest wherever
// they are; any change, addition or removal gives another. A file that cannot be read
// throws a ContentError naming it.
class ContentDigest {
public:
    static uint64_t Of(const std::string& folder);
};
