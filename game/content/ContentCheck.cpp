/*
 * Joins the problems found by the separate content readers into one list. LoadContent comes first
 * because it also fills the content used later; the name lists, layouts and texts follow, and the
 * map bundles come last. Problems found early do not stop the later checks.
 */
#include "game/content/ContentCheck.h"
#include "game/content/GameContentLoader.h"
#include "game/content/MapBundleLoader.h"
#include "game/content/NameLists.h"
#include "game/content/UiLayoutLoader.h"
#include "platform/localisation/LocalizationManager.h"
#include <filesystem>

std::vector<std::string> CheckContent(const std::string& contentDir) {
    LoadedContent content;
    std::vector<std::string> problems = LoadContent(contentDir, content);
    // Every other file start-up reads, by the readers start-up uses and in its order.
    for (const std::vector<std::string>& more :
         {CheckNameLists(contentDir), CheckUiLayouts(contentDir),
          LocalizationManager::Check((std::filesystem::path(contentDir) / "text").string())})
        problems.insert(problems.end(), more.begin(), more.end());
    // The bundle check compares against the map list, so it can run only when that list was
    // loaded.
    if (content.maps) {
        const std::vector<std::string> bundles = CheckShippedBundles(contentDir, *content.maps);
        problems.insert(problems.end(), bundles.begin(), bundles.end());
    }
    return problems;
}
