#pragma once
#include <string>
#include <vector>

// Validates the game's content under contentDir: every file's schema and ranges, the
// references between files, and the presence of the name lists and the English texts.
// One line per problem, naming the file; empty when the content is sound.
std::vector<std::string> CheckContent(const std::string& contentDir);
