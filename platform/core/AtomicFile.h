#pragma once
#include <string>

// Writes a whole file through a temporary beside it (named for this process), renamed over
// the target once complete: a crash or a full disk midway leaves the old file whole, and
// two programs writing the same file never mix their bytes.
class AtomicFile {
public:
    // False with `problem` saying why; the temporary is gone either way.
    static bool Write(const std::string& path, const std::string& bytes, std::string& problem);
};
