#pragma once
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include <string>
#include <vector>

// Loads and checks every content file of the game under contentDir. The problems come
// back one line each, naming the file; the content is complete only when there are none.
std::vector<std::string> LoadContent(const std::string& contentDir, LoadedContent& content);

// Start-up's form: the whole content, or a ContentError carrying the first problem.
GameContent LoadGameContent(const std::string& contentDir);
