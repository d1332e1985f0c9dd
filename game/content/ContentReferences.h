#pragma once
#include "game/content/LoadedContent.h"
#include <string>
#include <vector>

// The checks between files (an achievement names a skin, a feature's cohort is a running
// test, a built-in map has its template, a picture exists ...), run on the files that
// loaded. One line per problem, naming the file that holds the broken reference.
std::vector<std::string> CheckReferences(const LoadedContent& content);
