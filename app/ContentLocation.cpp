#include "app/ContentLocation.h"

#include <filesystem>
#include <system_error>

std::string DefaultContentDir() {
    namespace fs = std::filesystem;
    std::error_code error;
    // The program's own file, wherever it was started from and whatever link started it.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path installed = program.parent_path().parent_path() / "share" / "throngs";
        if (fs::is_regular_file(installed / "maps.json", error))
            return installed.string();
    }
    return THRONGS_CONTENT_DIR;
}
