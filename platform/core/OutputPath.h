#pragma once
#include <string>

// Why the program will not write a file the user named there: the path exists and is not a
// regular file (a pipe, a device, a symbolic link, a folder), which writing would feed,
// follow or replace. Empty when the path is free or a regular file.
std::string OutputPathProblem(const std::string& path);
