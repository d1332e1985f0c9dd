#include "game/content/ContentCheck.h"
#include "game/content/GameContentLoader.h"
#include "game/content/UiLayoutLoader.h"
#include <filesystem>

namespace {

// Read by their own loaders; here only their presence is checked.
constexpr const char* requiredFiles[] = {"names/latin.txt", "names/cjk.txt", "text/English.json"};

} // namespace

std::vector<std::string> CheckContent(const std::string& contentDir) {
    LoadedContent content;
    std::vector<std::string> problems = LoadContent(contentDir, content);
    for (const char* file : requiredFiles) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(content.Label(file), error)) {
            problems.push_back(content.Label(file) + ": missing file");
        }
    }
    const std::vector<std::string> layouts = CheckUiLayouts(contentDir);
    problems.insert(problems.end(), layouts.begin(), layouts.end());
    return problems;
}
