#pragma once
#include <string>

// Where the game's content is when no --content names it: beside the program as installed
// (../share/throngs from its folder), else the source tree it was built from.
std::string DefaultContentDir();
