/*
 * Checks that what one content file names really exists in the others or on disk. CheckReferences
 * takes content that is already loaded and runs one helper per kind of reference, each appending
 * its lines to a shared list, so one bad reference does not hide the next. A helper runs only when
 * the parts it dereferences are present. Line and Indexed give the messages a common shape, and
 * PictureProblem serves both map and skin icons.
 */
#include "game/content/ContentReferences.h"
#include <algorithm>
#include <filesystem>

namespace {

std::string Line(const LoadedContent& content, const std::string& file, const std::string& where,
                 const std::string& problem) {
    return content.Label(file) + ": " + where + ": " + problem;
}

// Gives paths such as "achievements[2].objective". The list argument may itself be such a path,
// which is how nested features come out as "features[0].children[1].ABGroup".
std::string Indexed(const std::string& list, std::size_t index, const std::string& field) {
    return list + "[" + std::to_string(index) + "]." + field;
}

// A skin that exists but is not activated counts as missing here. The pointer leads into the
// caller's skin list and is valid only as long as that list is unchanged.
const Skin* FindActivatedSkin(const SkinParameter& skins, const std::string& id) {
    const auto skin = std::find_if(skins.Skins.begin(), skins.Skins.end(), [&](const Skin& candidate) {
        return candidate.Activated && candidate.Id == id;
    });
    return skin == skins.Skins.end() ? nullptr : &*skin;
}

// A picture is named relative to the content folder and must stay inside it.
std::string PictureProblem(const LoadedContent& content, const std::string& picture) {
    const std::filesystem::path path(picture);
    // Compares whole path components, so a file called "a..b.png" is accepted. Any ".." component
    // is refused, even in "icons/../a.png", which would end up inside the folder again.
    const bool escapes = std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
    if (path.is_absolute() || escapes) {
        return "\"" + picture + "\" must be a path inside the content folder";
    }
    std::error_code error;
    // With the error_code overload a failed lookup returns false instead of throwing, so a path
    // that cannot be examined is reported like a missing file and the check goes on.
    if (!std::filesystem::is_regular_file(std::filesystem::path(content.directory) / path, error)) {
        return "no picture file \"" + picture + "\"";
    }
    return "";
}

// Works in both directions: first every achievement must name an activated skin, then every skin
// that has to be earned must be named by some achievement.
void CheckAchievementSkins(const LoadedContent& content, std::vector<std::string>& problems) {
    const SkinParameter& skins = *content.skins;
    const std::vector<AchievementDefinition>& achievements = *content.achievements;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const std::string& id = achievements[i].unlockableSkinId;
        const std::string where = Indexed("achievements", i, "unlockableSkinId");
        if (FindActivatedSkin(skins, id) == nullptr) {
            problems.push_back(
                Line(content, "achievements.json", where, "no activated skin \"" + id + "\" in skins.json"));
            // An id without an activated skin gets this one line only; the search for earlier uses
            // is skipped for it.
            continue;
        }
        // The skin screens show the first achievement of a skin only.
        for (std::size_t j = 0; j < i; ++j) {
            // Each earlier use adds its own line: if achievements 0, 1 and 2 share a skin, entry 1
            // gets one line and entry 2 gets two.
            if (achievements[j].unlockableSkinId == id) {
                problems.push_back(
                    Line(content, "achievements.json", where,
                         "\"" + id + "\" is already unlocked by achievements[" + std::to_string(j) + "]"));
            }
        }
    }
    for (const Skin& skin : skins.Skins) {
        // Skins that are not activated, are already unlocked or are the default need no
        // achievement, so only the rest are looked up.
        const bool earned = skin.Activated && !skin.Unlocked && !skin.DefaultSkin;
        const bool unlockable =
            std::any_of(achievements.begin(), achievements.end(),
                        [&](const AchievementDefinition& a) { return a.unlockableSkinId == skin.Id; });
        if (earned && !unlockable) {
            problems.push_back(content.Label("achievements.json") + ": no achievement unlocks the skin \"" +
                               skin.Id + "\"");
        }
    }
}

void CheckAchievementRanks(const LoadedContent& content, std::vector<std::string>& problems) {
    const std::size_t ranks = content.ranks->RankInfos.size();
    const std::vector<AchievementDefinition>& achievements = *content.achievements;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const AchievementDefinition& achievement = achievements[i];
        // Ranks count from 0, so with 13 entries the last valid objective is 12, and 13 is
        // reported. Objectives of the other kinds are not ranks and are not compared.
        if (achievement.kind == AchievementDefinition::Kind::GetRank &&
            static_cast<std::size_t>(achievement.objective) >= ranks) {
            problems.push_back(Line(content, "achievements.json", Indexed("achievements", i, "objective"),
                                    "rank " + std::to_string(achievement.objective) + " is beyond the " +
                                        std::to_string(ranks) + " ranks of ranks.json"));
        }
    }
}

// `list` is where the features sit: "features", or a feature's "children" below it.
void CheckFeatureGroups(const LoadedContent& content, const std::vector<FeatureDefinition>& features,
                        const std::string& list, std::vector<std::string>& problems) {
    const std::vector<std::string>& tests = content.sdk->abTests;
    for (std::size_t i = 0; i < features.size(); ++i) {
        const FeatureDefinition& feature = features[i];
        const bool running = std::find(tests.begin(), tests.end(), feature.ABGroup) != tests.end();
        // Only a feature in the Testing state needs its group among the SDK's tests; in other
        // states the group may name anything.
        if (feature.state == FeatureState::Testing && !running) {
            problems.push_back(Line(content, "features.json", Indexed(list, i, "ABGroup"),
                                    "\"" + feature.ABGroup + "\" is not a running test of sdk.json"));
        }
        // Children are checked whatever the state of their parent, and the longer list path keeps
        // their messages pointing at the nested entry. A feature without children ends the
        // recursion.
        CheckFeatureGroups(content, feature.children, Indexed(list, i, "children"), problems);
    }
}

void CheckMaps(const LoadedContent& content, std::vector<std::string>& problems) {
    const std::vector<MapAsset>& assets = content.maps->MapAssets;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const MapAsset& asset = assets[i];
        // A template that is there but broken has a line of its own already.
        const std::string templateFile = "maps/" + asset.AssetName + ".json";
        std::error_code error;
        // Only local maps need a template on disk. Label's result serves here as the path to look
        // up, not just as text for a message.
        if (asset.isLocalMap && !std::filesystem::is_regular_file(content.Label(templateFile), error)) {
            problems.push_back(Line(content, "maps.json", Indexed("MapAssets", i, "AssetName"),
                                    "no map template " + templateFile));
        }
        // An icon is optional: an entry without one is accepted and no file is looked for.
        if (!asset.Icon.empty()) {
            const std::string problem = PictureProblem(content, asset.Icon);
            if (!problem.empty()) {
                problems.push_back(Line(content, "maps.json", Indexed("MapAssets", i, "Icon"), problem));
            }
        }
        // The caller guarantees the map list only, so the rank table is tested here; without it
        // the unlock rank goes unchecked while the rest of the entry is still examined.
        if (content.ranks && static_cast<std::size_t>(asset.levelUnlock) >= content.ranks->RankInfos.size()) {
            problems.push_back(
                Line(content, "maps.json", Indexed("MapAssets", i, "levelUnlock"),
                     "rank " + std::to_string(asset.levelUnlock) + " is beyond the ranks of ranks.json"));
        }
    }
}

void CheckSkinIcons(const LoadedContent& content, std::vector<std::string>& problems) {
    const std::vector<Skin>& skins = content.skins->Skins;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        if (skins[i].Icon.empty()) {
            continue;
        }
        const std::string problem = PictureProblem(content, skins[i].Icon);
        if (!problem.empty()) {
            problems.push_back(Line(content, "skins.json", Indexed("Skins", i, "Icon"), problem));
        }
    }
}

void CheckTemplateNames(const LoadedContent& content, std::vector<std::string>& problems) {
    // The key is the file name without folder or extension, so a template loaded from
    // maps/city.json must carry the name "city".
    for (const auto& [file, map] : content.mapTemplates) {
        if (map.name != file) {
            problems.push_back(Line(content, "maps/" + file + ".json", "name",
                                    "\"" + map.name + "\" must match the file name \"" + file + "\""));
        }
    }
}

} // namespace

std::vector<std::string> CheckReferences(const LoadedContent& content) {
    std::vector<std::string> problems;
    // The helpers dereference these parts without testing them, so each guard has to cover
    // everything its helper reads. When a part is absent, only the checks that depend on it are
    // left out.
    if (content.skins && content.achievements) {
        CheckAchievementSkins(content, problems);
    }
    if (content.ranks && content.achievements) {
        CheckAchievementRanks(content, problems);
    }
    if (content.features && content.sdk) {
        CheckFeatureGroups(content, *content.features, "features", problems);
    }
    if (content.maps) {
        CheckMaps(content, problems);
    }
    if (content.skins) {
        CheckSkinIcons(content, problems);
    }
    // Needs no guard: with no templates loaded the loop simply has nothing to visit.
    CheckTemplateNames(content, problems);
    return problems;
}
