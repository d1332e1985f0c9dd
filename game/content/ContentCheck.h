#pragma once
#include <string>
#include <vector>

// Validates the game's content under contentDir: every file start-up reads, read as
// start-up reads it (schema and ranges, the name lists, every language's texts), and the
// references between files. One line per problem, naming the file; empty when the
// content is sound.
std::vector<std::string> CheckContent(const std::string& contentDir);
