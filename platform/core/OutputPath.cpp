/*
 * Looks at the path itself through symlink_status, so a link is reported even when it leads to a
 * regular file.
 */
#include "platform/core/OutputPath.h"

#include <filesystem>

std::string OutputPathProblem(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status))
        return "";
    return path + " exists and is not a regular file";
}
