/*
 * Proves that broken content is reported in one clear line and that start-up refuses it with the
 * same line. Each case copies the shipped content to a scratch folder, breaks one thing in the
 * copy, runs CheckContent over it and then runs the loader that the game would use for that file.
 * The shipped content itself must pass without a problem, and the cases build on that: a fault in
 * it would add a second line to them. Bundles are tested apart at the end, because a bad one is
 * reported by the check but not treated as a failed start.
 */
#include "game/content/ContentCheck.h"
#include "game/content/GameContentLoader.h"
#include "game/content/MapTemplateCheck.h"
#include "game/content/NameLists.h"
#include "platform/content/ContentError.h"
#include "platform/localisation/LocalizationManager.h"
#include "tests/core/TempFolder.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Points into the source tree through a macro set by the build, so the tests read the content as
// it is kept there, and the cases change only copies.
const fs::path sourceContent = fs::path(THRONGS_SOURCE_DIR) / "content";

// A scratch copy of the shipped content that a case may break.
class ContentCopy {
public:
    // Runs after _root has made the scratch folder. The content subfolder does not exist yet, and
    // the recursive copy creates it along with names, text, maps and bundles.
    ContentCopy() { fs::copy(sourceContent, Dir(), fs::copy_options::recursive); }
    // One object stands for one scratch folder, so copying is barred and the cases take it by
    // reference.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    fs::path Dir() const { return _root / "content"; }
    // Gives the full path as CheckContent prints it at the start of a problem line, because both
    // are built from Dir().
    std::string Label(const std::string& file) const { return (Dir() / file).string(); }

    // Parses the file, lets the caller change the tree and writes it back. The file must still be
    // valid JSON, or parse throws, so a case that wants malformed text uses Write instead. It is
    // const because only the files change, not the object.
    void Edit(const std::string& file, const std::function<void(json&)>& edit) const {
        // The temporary stream is closed once this statement ends, before Write opens the same
        // file again.
        json data = json::parse(std::ifstream(Dir() / file));
        edit(data);
        Write(file, data.dump(2));
    }
    void Write(const std::string& file, const std::string& text) const {
        // Replaces the whole file. The folder it lies in must exist already, since a stream
        // creates files but not folders.
        std::ofstream(Dir() / file) << text;
    }
    // Removing a file that is not there is no error, so a misspelt name breaks nothing and shows
    // up later as a case with no problem line.
    void Remove(const std::string& file) const { fs::remove(Dir() / file); }

private:
    // Declared as a member so that the scratch folder lasts as long as the case that uses it.
    TempFolder _root{"throngs-content"};
};

struct BrokenCase {
    // Also becomes the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Relative to the content folder, with forward slashes. Its first folder also decides which
    // loader the test runs. It is the file blamed, which need not be the one edited:
    // FeatureCurveOutOfRange changes tuning.json and expects the line to name features.json.
    const char* file; // the file the problem line must name
    std::function<void(const ContentCopy&)> breakIt;
    // Only the start of the rest is compared, so it may stop early where the tail is long or comes
    // from the JSON library.
    std::string expected; // how the line goes on after "<file>: "
};

// Holds no state; each test makes its own ContentCopy, so no case sees what another one broke.
class BrokenContent : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, GivesOneLineNamingTheFileAndStopsStartUp) {
    const ContentCopy copy;
    // Must come before the check, which reads the files as they stand.
    GetParam().breakIt(copy);
    const std::string start = copy.Label(GetParam().file) + ": " + GetParam().expected;

    const std::vector<std::string> problems = CheckContent(copy.Dir().string());
    // Exactly one line, so a fault must not set off others: with skins.json gone, the achievements
    // that name skins may not complain as well. The assertion ends the test here, because front()
    // needs at least one entry.
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_EQ(problems.front().rfind(start, 0), 0u) << problems.front();

    // Start-up stops on the same line, from the reader of that kind of file.
    const std::string file = GetParam().file;
    try {
        // Names, texts and everything else have separate loaders, and only the matching one meets
        // the broken file. Map templates have no branch of their own and go through
        // LoadGameContent.
        if (file.rfind("names/", 0) == 0) {
            LoadNameLists(copy.Dir().string());
        } else if (file.rfind("text/", 0) == 0) {
            // Init works on state shared by the whole process, which is why Reset follows at the
            // end whichever way the loader went.
            LocalizationManager::Init((copy.Dir() / "text").string());
        } else {
            LoadGameContent(copy.Dir().string());
        }
        // Records a failure without throwing, so control moves on past the handler to Reset.
        ADD_FAILURE() << "start-up went on with broken content";
    } catch (const ContentError& error) {
        // Compares the whole line, including the part that expected leaves out, so the check and
        // the loader cannot drift apart in their wording.
        EXPECT_EQ(error.what(), problems.front());
    }
    LocalizationManager::Reset();
}

std::string Nested(int depth) {
    // Depth 2 gives [[]], so the text is valid JSON and can be refused only for its nesting.
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// A million characters, far more than a message may quote.
const std::string kHuge(1'000'000, 'x');
// What is left of kHuge in a message. It has to stand above brokenCases, whose expected texts are
// built from it when the globals are initialised in order.
const std::string kCut = std::string(40, 'x') + "…";

// Sets the value at a JSON pointer such as "/Skins/3/MeshColor". An object member that does not
// exist is created, which is how the misspelt and unknown fields get into the files.
void Set(const ContentCopy& copy, const std::string& file, const std::string& pointer, const json& value) {
    copy.Edit(file, [&](json& data) { data[json::json_pointer(pointer)] = value; });
}

// Takes the pointer of the object that holds the member, not of the member itself; an empty
// pointer means the root. A key that is absent is passed over silently. For list entries the cases
// call Edit and erase by index, since a text key does not fit an array.
void Erase(const ContentCopy& copy, const std::string& file, const std::string& pointer,
           const std::string& key) {
    copy.Edit(file, [&](json& data) { data[json::json_pointer(pointer)].erase(key); });
}

// Adds an entry made from the list itself, so that a case can start from a copy of a valid entry
// and change only what it means to break.
void Append(const ContentCopy& copy, const std::string& file, const std::string& pointer,
            const std::function<json(const json& list)>& entry) {
    copy.Edit(file, [&](json& data) {
        // Held by reference, so that the new entry ends up in the tree that Edit writes back.
        json& list = data[json::json_pointer(pointer)];
        // The entry is a finished value before the list grows, so it does not matter that growing
        // may move the elements it was copied from.
        list.push_back(entry(list));
    });
}

// One fault for each entry, with the start of the line it must give. The indexes count entries of
// the shipped files, so adding or removing content there can mean changing numbers here. Appended
// entries show this best: achievements[14], buildings[85], spawners[16] and trees[12] come right
// after the shipped 14, 85, 16 and 12. Where one rule could hide another, the case keeps the rest
// of the file valid, so that only the rule it is named for speaks up.
const BrokenCase brokenCases[] = {
    {"MissingSkins", "skins.json", [](const ContentCopy& c) { c.Remove("skins.json"); }, "missing file"},
    {"MissingSdk", "sdk.json", [](const ContentCopy& c) { c.Remove("sdk.json"); }, "missing file"},
    {"MissingNames", "names/cjk.txt", [](const ContentCopy& c) { c.Remove("names/cjk.txt"); },
     "missing file"},
    {"MissingTexts", "text/English.json", [](const ContentCopy& c) { c.Remove("text/English.json"); },
     "missing file"},
    {"MalformedTranslations", "text/French.json",
     [](const ContentCopy& c) { c.Write("text/French.json", "{"); }, "malformed JSON: parse error at line 1"},
    {"TranslationNotAText", "text/German.json",
     [](const ContentCopy& c) { Set(c, "text/German.json", "/_PLAY", 3); },
     "_PLAY: expected a string, got 3"},
    {"EmptyName", "names/latin.txt",
     [](const ContentCopy& c) { c.Write("names/latin.txt", "Ana,,Bo,Cy,Di,Ed,Fa,Gu,Hi,Io"); },
     "name 2 is empty"},
    {"BlankName", "names/cjk.txt",
     [](const ContentCopy& c) {
         // Nine good names come first, then one of a single space. The space and the line break do
         // not count as a name, so the tenth is reported as empty.
         c.Write("names/cjk.txt", "小笼包,奶茶控,糖葫芦,跑跑熊,阿呆,豆豆,圆圆,乐乐,甜甜, \n");
     },
     "name 10 is empty"},
    {"EmptyNameList", "names/latin.txt", [](const ContentCopy& c) { c.Write("names/latin.txt", "\n"); },
     "name 1 is empty"},
    {"LongName", "names/cjk.txt",
     [](const ContentCopy& c) {
         // The second name has 20 characters, over the limit of 16. There are nine names in all,
         // just enough for a match, so the length is the only fault.
         c.Write("names/cjk.txt",
                 "小笼包,奶茶控糖葫芦跑跑熊追风少年快乐小鸭小胖墩,阿呆,豆豆,圆圆,乐乐,甜甜,萌萌,球球");
     },
     "name 2 \"奶茶控糖葫芦跑跑熊追风少年快乐小鸭小胖墩\" is longer than 16 characters"},
    {"FewNames", "names/latin.txt", [](const ContentCopy& c) { c.Write("names/latin.txt", "Ana,Bo"); },
     "holds 2 names; the bots of a match need at least 9"},
    {"NamesFromAPipe", "names/cjk.txt",
     [](const ContentCopy& c) {
         // The path has to be free first, because mkfifo fails where a file already exists.
         c.Remove("names/cjk.txt");
         // Inside a lambda an assertion returns from the lambda only. The test would go on with
         // the file merely missing, and fail on the wording as well.
         ASSERT_EQ(mkfifo(c.Label("names/cjk.txt").c_str(), 0600), 0);
     },
     "not a regular file"},
    {"NamesFromADevice", "names/latin.txt",
     [](const ContentCopy& c) {
         // A link cannot be created over an existing file either.
         c.Remove("names/latin.txt");
         // The device never ends, so the loader has to refuse it by its kind and not by reading up
         // to the size limit.
         fs::create_symlink("/dev/zero", c.Dir() / "names/latin.txt");
     },
     "not a regular file"},
    {"HugeNames", "names/latin.txt",
     [](const ContentCopy& c) { c.Write("names/latin.txt", std::string(5'000'000, 'a')); },
     "larger than the 4 MiB a content file may hold"},
    {"DeepNesting", "tuning.json", [](const ContentCopy& c) { c.Write("tuning.json", Nested(100'000)); },
     "malformed JSON: nested deeper than 64 levels"},
    {"DeepNestingInAField", "skins.json",
     [](const ContentCopy& c) { c.Write("skins.json", "{\"Skins\": " + Nested(100'000) + "}"); },
     "malformed JSON: nested deeper than 64 levels"},
    {"NumberOverflow", "tuning.json",
     [](const ContentCopy& c) { c.Write("tuning.json", "{\"TeamCount\": 1e400}"); },
     "malformed JSON: number overflow parsing '1e400'"},
    {"HugeValueInALoader", "features.json",
     [](const ContentCopy& c) { Set(c, "features.json", "/features/0/feature", kHuge); },
     "features[0].feature: unknown feature \"" + kCut + "\""},
    {"HugeValueInAReference", "maps.json",
     [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/0/Icon", kHuge); },
     "MapAssets[0].Icon: no picture file \"" + kCut + "\""},
    {"MalformedRanks", "ranks.json",
     [](const ContentCopy& c) { c.Write("ranks.json", "{\"RankInfos\": [1, 2,"); },
     "malformed JSON: parse error at line 1"},
    {"WrongType", "tuning.json",
     [](const ContentCopy& c) { Set(c, "tuning.json", "/GameTimerDuration", "ninety"); },
     "GameTimerDuration: expected a whole number from 1 to 3600, got \"ninety\""},
    {"OutOfRange", "tuning.json", [](const ContentCopy& c) { Set(c, "tuning.json", "/TeamCount", 11); },
     "TeamCount: expected a whole number from 1 to 10, got 11"},
    {"FovReversed", "tuning.json", [](const ContentCopy& c) { Set(c, "tuning.json", "/FOVMax", 30); },
     "FOVMax: must not be below FOVMin"},
    {"DezoomNotClosedAtZero", "tuning.json",
     [](const ContentCopy& c) { Set(c, "tuning.json", "/DezoomCurve/keys/0/value", 0.2); },
     "DezoomCurve: must be 0 at 0"},
    {"MissingTuningField", "tuning.json",
     [](const ContentCopy& c) { Erase(c, "tuning.json", "", "BaseSpeed"); }, "missing field \"BaseSpeed\""},
    {"BadColour", "skins.json",
     [](const ContentCopy& c) { Set(c, "skins.json", "/Skins/3/MeshColor", "blue"); },
     "Skins[3].MeshColor: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"blue\""},
    {"MisspeltSkinField", "skins.json",
     [](const ContentCopy& c) { Set(c, "skins.json", "/Skins/0/IsAnimall", true); },
     "Skins[0]: unknown field \"IsAnimall\""},
    {"UnreadableText", "skins.json",
     [](const ContentCopy& c) { Set(c, "skins.json", "/Skins/2/UIShadowColor", "#63D063"); },
     "Skins[2].UIShadowColor: too close to UITextColor for text to read"},
    {"OwnModelWithoutModel", "skins.json",
     [](const ContentCopy& c) { Erase(c, "skins.json", "/Skins/10", "Model"); },
     "Skins[10]: missing field \"Model\""},
    {"TwoDefaultSkins", "skins.json",
     [](const ContentCopy& c) { Set(c, "skins.json", "/Skins/1/DefaultSkin", true); },
     "Skins: exactly one activated skin must be the DefaultSkin, found 2"},
    {"DuplicateSkinId", "skins.json",
     [](const ContentCopy& c) { Set(c, "skins.json", "/Skins/2/Id", "DEFAULT_2"); },
     "Skins[2].Id: \"DEFAULT_2\" is used by an earlier skin"},
    {"MissingPalette", "palette.json", [](const ContentCopy& c) { c.Remove("palette.json"); },
     "missing file"},
    {"PaletteListsDiffer", "palette.json",
     [](const ContentCopy& c) { c.Edit("palette.json", [](json& d) { d["UIShadowColors"].erase(9); }); },
     "UIShadowColors: has 9 colours, MeshColors 10"},
    {"EmptyPalette", "palette.json",
     [](const ContentCopy& c) {
         // All three lists are emptied together. Emptying only one would make their lengths
         // differ, which is a fault of its own, as the case above shows.
         c.Write("palette.json", R"({"MeshColors": [], "UITextColors": [], "UIShadowColors": []})");
     },
     "MeshColors: needs at least one colour"},
    {"UnreadablePaletteText", "palette.json",
     [](const ContentCopy& c) { Set(c, "palette.json", "/UIShadowColors/4", "#F5A34B"); },
     "UIShadowColors[4]: too close to UITextColors[4] for text to read"},
    {"MissingColourVision", "colourvision.json", [](const ContentCopy& c) { c.Remove("colourvision.json"); },
     "missing file"},
    {"ColourVisionTeamMissing", "colourvision.json",
     [](const ContentCopy& c) { c.Edit("colourvision.json", [](json& d) { d["Teams"].erase(9); }); },
     "Teams: has 9 teams, a match has 10"},
    {"UnknownMark", "colourvision.json",
     [](const ContentCopy& c) { Set(c, "colourvision.json", "/Teams/3/Mark", "moon"); },
     "Teams[3].Mark: \"moon\" is not a mark; the marks are circle, square, triangle, diamond, star, plus, "
     "cross, "
     "ring, heart, crescent"},
    {"MarkTwice", "colourvision.json",
     [](const ContentCopy& c) { Set(c, "colourvision.json", "/Teams/5/Mark", "circle"); },
     "Teams[5].Mark: the mark of Teams[0] too: every team needs its own"},
    {"UnreadableTeamShadow", "colourvision.json",
     [](const ContentCopy& c) { Set(c, "colourvision.json", "/Teams/4/Shadow", "#4CC9F6"); },
     "Teams[4].Shadow: too close to Colour for text to read"},
    {"TeamColoursCloseForTritanopes", "colourvision.json",
     [](const ContentCopy& c) { Set(c, "colourvision.json", "/Teams/9/Colour", "#71D9D3"); },
     "Teams[9].Colour: too close to Teams[4]'s under tritanopia: 3.3 apart, MinimumDifference 12.0"},
    {"AchievementUnknownSkin", "achievements.json",
     [](const ContentCopy& c) {
         // Appends an achievement rather than changing one: taking the skin from an existing entry
         // could leave that skin with nothing to unlock it, which is a different problem.
         Append(c, "achievements.json", "/achievements", [](const json& list) {
             // A full copy of a shipped entry, so the fields that are not replaced below hold
             // values that already pass.
             json extra = list[0];
             extra["name"] = "Extra";
             extra["unlockableSkinId"] = "NOBODY";
             return extra;
         });
     },
     "achievements[14].unlockableSkinId: no activated skin \"NOBODY\" in skins.json"},
    {"SkinNobodyUnlocks", "achievements.json",
     [](const ContentCopy& c) { c.Edit("achievements.json", [](json& d) { d["achievements"].erase(13); }); },
     "no achievement unlocks the skin \"WIZARD\""},
    {"UnknownCounter", "achievements.json",
     [](const ContentCopy& c) { Set(c, "achievements.json", "/achievements/1/keysToUse/0", "Minion"); },
     "achievements[1].keysToUse[0]: \"Minion\" is not an achievement counter"},
    {"CounterNeverWritten", "achievements.json",
     [](const ContentCopy& c) { Set(c, "achievements.json", "/achievements/1/keysToUse/0", "AllTimeScore"); },
     "achievements[1].keysToUse[0]: the game never writes the counter \"AllTimeScore\""},
    {"RankObjectiveNotATier", "achievements.json",
     [](const ContentCopy& c) { Set(c, "achievements.json", "/achievements/3/objective", 4); },
     "achievements[3].objective: a GetRank objective is the first rank of a tier: 3, 6, 9 or 12"},
    {"XpNotIncreasing", "ranks.json",
     [](const ContentCopy& c) { Set(c, "ranks.json", "/RankInfos/5/requiredXp", 220); },
     "RankInfos[5].requiredXp: must be greater than the previous rank's 220"},
    {"RewardFalls", "ranks.json",
     [](const ContentCopy& c) { Set(c, "ranks.json", "/RankInfosTest/4/reward", 1); },
     "RankInfosTest[4].reward: must not be less than the previous rank's 3"},
    {"WrongTier", "ranks.json",
     [](const ContentCopy& c) { Set(c, "ranks.json", "/RankInfos/3/medal/tier", "Bronze"); },
     "RankInfos[3].medal.tier: rank 3 belongs to the tier \"Silver\""},
    {"TestTableShort", "ranks.json",
     [](const ContentCopy& c) { c.Edit("ranks.json", [](json& d) { d["RankInfosTest"].erase(14); }); },
     "RankInfosTest: must have as many ranks as RankInfos (15)"},
    {"UnknownFeature", "features.json",
     [](const ContentCopy& c) { Set(c, "features.json", "/features/0/feature", "FeatureTeleport"); },
     "features[0].feature: unknown feature \"FeatureTeleport\""},
    {"FeatureFieldOfAnother", "features.json",
     [](const ContentCopy& c) { Set(c, "features.json", "/features/0/Agressivity", 1); },
     "features[0]: unknown field \"Agressivity\" for FeatureGameTime"},
    {"FeatureCohortNotRunning", "features.json",
     [](const ContentCopy& c) { Set(c, "features.json", "/features/2/ABGroup", "Nobody"); },
     "features[2].ABGroup: \"Nobody\" is not a running test of sdk.json"},
    {"FeatureChildCohortNotRunning", "features.json",
     [](const ContentCopy& c) {
         // json::array makes clear that this is a list with one object in it; bare braces around
         // pairs would be taken for an object. The cohort is the only wrong value, and the line
         // must give the path down to the child, features[0].children[0].
         Set(c, "features.json", "/features/0/children",
             json::array({{{"feature", "FeatureInstaKill"}, {"state", "Testing"}, {"ABGroup", "Nobody"}}}));
     },
     "features[0].children[0].ABGroup: \"Nobody\" is not a running test of sdk.json"},
    {"FeatureChildUnknown", "features.json",
     [](const ContentCopy& c) {
         // The child holds nothing but its feature name, so the unknown name has to be reported
         // before anything else that might be missing.
         Set(c, "features.json", "/features/1/children", json::array({{{"feature", "FeatureTeleport"}}}));
     },
     "features[1].children[0].feature: unknown feature \"FeatureTeleport\""},
    {"FeatureActiveNotABool", "features.json",
     [](const ContentCopy& c) { Set(c, "features.json", "/features/0/active", "no"); },
     "features[0].active: expected true or false, got \"no\""},
    {"FeatureUnknownCurve", "features.json",
     [](const ContentCopy& c) { Set(c, "features.json", "/features/11/Curve", "Missing"); },
     "features[11].Curve: no curve \"Missing\" in the curves of tuning.json"},
    {"FeatureCurveOutOfRange", "features.json",
     [](const ContentCopy& c) { Set(c, "tuning.json", "/curves/ProgressiveIACurve/keys/2/value", 3); },
     "features[11].Curve: must stay within 0..1 for inputs 0..1"},
    {"DuplicateTest", "sdk.json", [](const ContentCopy& c) { Set(c, "sdk.json", "/abTests/1", "FastGame"); },
     "abTests[1]: \"FastGame\" is listed twice"},
    {"NoBuiltInMap", "maps.json",
     [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/0/isLocalMap", false); },
     "MapAssets[0].url: a map that is downloaded needs its address"},
    {"MapAddressWithoutScheme", "maps.json",
     [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/1/url", "null"); },
     "MapAssets[1].url: the address must start with http://, https:// or file://"},
    {"MapAddressWithLineBreak", "maps.json",
     [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/1/url", "http://127.0.0.1/a\r\nHost: x"); },
     "MapAssets[1].url: the address holds a control character"},
    {"MapNameOverTwoLines", "maps.json",
     [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/1/DisplayName", "Two\nLines"); },
     "MapAssets[1].DisplayName: a name holds no control character"},
    {"MissingMapField", "maps.json",
     [](const ContentCopy& c) { Erase(c, "maps.json", "/MapAssets/0", "DisplayName"); },
     "MapAssets[0]: missing field \"DisplayName\""},
    {"MissingMapTemplate", "maps.json", [](const ContentCopy& c) { c.Remove("maps/Downtown.json"); },
     "MapAssets[0].AssetName: no map template maps/Downtown.json"},
    {"MissingMapIcon", "maps.json", [](const ContentCopy& c) { c.Remove("maps/Downtown.png"); },
     "MapAssets[0].Icon: no picture file \"maps/Downtown.png\""},
    {"IconOutsideContent", "maps.json",
     [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/0/Icon", "../../etc/passwd"); },
     "MapAssets[0].Icon: \"../../etc/passwd\" must be a path inside the content folder"},
    {"MapUnlockBeyondRanks", "maps.json",
     [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/0/levelUnlock", 15); },
     "MapAssets[0].levelUnlock: rank 15 is beyond the ranks of ranks.json"},
    {"MalformedMapTemplate", "maps/Downtown.json",
     [](const ContentCopy& c) { c.Write("maps/Downtown.json", "{"); },
     "malformed JSON: parse error at line 1"},
    {"SpawnOnWrongEdge", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/spawners/0/Direction", "BOTTOM"); },
     "spawners[0].Direction: the point is not on that edge of the map"},
    {"InterestPointInBuilding", "maps/Downtown.json",
     [](const ContentCopy& c) {
         // Puts the first interest point at the first building's own coordinates. Taking them from
         // the file keeps the case working when the map is changed.
         c.Edit("maps/Downtown.json", [](json& d) {
             d["interestPoints"][0]["x"] = d["buildings"][0]["x"];
             d["interestPoints"][0]["y"] = d["buildings"][0]["y"];
         });
     },
     "interestPoints[0]: lies inside buildings[0]"},
    {"InterestPointOutside", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/interestPoints/4/x", 171); },
     "interestPoints[4].x: expected a number from -170 to 170, got 171"},
    {"BuildingsOverlap", "maps/Downtown.json",
     [](const ContentCopy& c) {
         // An exact copy of the first building must overlap it. The later of the two is blamed,
         // hence index 85 in the line.
         Append(c, "maps/Downtown.json", "/buildings", [](const json& list) { return list[0]; });
     },
     "buildings[85]: overlaps buildings[0]"},
    {"TreeInBuilding", "maps/Downtown.json",
     [](const ContentCopy& c) {
         // The tree takes over the building's position but keeps its own size and height, so
         // nothing but its place is wrong.
         c.Edit("maps/Downtown.json", [](json& d) {
             d["trees"][0]["x"] = d["buildings"][0]["x"];
             d["trees"][0]["y"] = d["buildings"][0]["y"];
         });
     },
     "trees[0]: overlaps buildings[0]"},
    {"InterestPointInTree", "maps/Downtown.json",
     [](const ContentCopy& c) {
         // Like the building case above, but against a tree, which shows that the point is checked
         // against both kinds of obstacle.
         c.Edit("maps/Downtown.json", [](json& d) {
             d["interestPoints"][0]["x"] = d["trees"][0]["x"];
             d["interestPoints"][0]["y"] = d["trees"][0]["y"];
         });
     },
     "interestPoints[0]: lies inside trees[0]"},
    {"NoLook", "maps/Downtown.json", [](const ContentCopy& c) { Erase(c, "maps/Downtown.json", "", "look"); },
     "missing field \"look\""},
    {"SunBelowTheHorizon", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/look/sun/elevation", -5); },
     "look.sun.elevation: expected a number from 10 to 90, got -5"},
    {"ShadowStrongerThanLight", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/look/shadowStrength", 1.5); },
     "look.shadowStrength: expected a number from 0 to 1, got 1.5"},
    {"HazeEndsBeforeItStarts", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/look/haze/end", 100); },
     "look.haze.end: the haze must end farther than it starts"},
    {"LookColourNotHex", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/look/kerb", "white"); },
     "look.kerb: expected"},
    {"MisspeltLookMember", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/look/shadowStrenght", 0.4); },
     "look: unknown field \"shadowStrenght\""},
    {"SpawnPointListedTwice", "maps/Downtown.json",
     [](const ContentCopy& c) {
         // The copy has the same position as the first point, which gets the wording "lies on";
         // the next case covers points that are merely near.
         Append(c, "maps/Downtown.json", "/spawners", [](const json& list) { return list[0]; });
     },
     "spawners[16]: lies on spawners[0]"},
    {"SpawnPointsTooClose", "maps/Downtown.json",
     [](const ContentCopy& c) {
         Append(c, "maps/Downtown.json", "/spawners", [](const json& list) {
             // A copy, so the shift below leaves the shipped point where it is.
             json point = list[1];
             // Four away is less than the required 10 but not the same place. The shifted point
             // must also still lie on its edge of the map, or the line about the wrong edge would
             // be expected instead.
             point["y"] = point["y"].get<float>() + 4;
             return point;
         });
     },
     "spawners[16]: lies within 10 of spawners[1]; leaders need room to start"},
    {"SpawnPointInTree", "maps/Downtown.json",
     [](const ContentCopy& c) {
         // Moves the tree to the spawn point and not the other way round, because a spawn point
         // has to stay on its edge.
         c.Edit("maps/Downtown.json", [](json& d) {
             // The coordinates are written out here to cover spawners[0], so they must be changed
             // with that point if it moves.
             d["trees"].push_back({{"x", -135.5}, {"y", 163}, {"size", 2}, {"height", 3}});
         });
     },
     "spawners[0]: lies inside trees[12]"},
    {"TooManyObjects", "maps/Downtown.json",
     [](const ContentCopy& c) {
         c.Edit("maps/Downtown.json", [](json& d) {
             // Clearing the shipped trees first makes the number of trees exactly kMostMapObjects;
             // the buildings and other objects of the map then take it over the limit.
             d["trees"] = json::array();
             // The trees all stand on one spot and would overlap, yet one line about the count is
             // expected, so the count has to be checked before the positions are compared.
             for (size_t i = 0; i < kMostMapObjects; ++i)
                 d["trees"].push_back({{"x", 0}, {"y", 0}, {"size", 1}, {"height", 1}});
         });
     },
     "holds 50"},
    {"NoSpawnPoints", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/spawners", json::array()); },
     "spawners: a map needs at least one spawn point"},
    {"UnitCountBeyondTheFrameBudget", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/nbMinionMax", 20000); },
     "nbMinionMax: expected a whole number from 1 to 12000, got 20000"},
    {"RefillOverNoTime", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/refillShareOfMatch", 0); },
     "refillShareOfMatch: expected a number from 0.05 to 1, got 0"},
    {"RefillScheduleNotAFlag", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/refillOnSchedule", "yes"); },
     "refillOnSchedule: expected true or false, got \"yes\""},
    {"MissingSounds", "sounds.json", [](const ContentCopy& c) { c.Remove("sounds.json"); }, "missing file"},
    {"MissingEffect", "sounds.json",
     [](const ContentCopy& c) { Erase(c, "sounds.json", "/effects", "Kill"); },
     "effects: missing field \"Kill\""},
    {"UnknownEffect", "sounds.json",
     [](const ContentCopy& c) { Set(c, "sounds.json", "/effects/Boom", json::array()); },
     "effects.Boom: is not one of Join, TakeOver, Kill, LeaderDeath, CountdownTick, TimeUp, RankUp, Unlock, "
     "ButtonTap"},
    {"EffectWithoutTones", "sounds.json",
     [](const ContentCopy& c) { Set(c, "sounds.json", "/effects/Join", json::array()); },
     "effects.Join: an effect needs at least one tone"},
    {"UnknownWave", "sounds.json",
     [](const ContentCopy& c) { Set(c, "sounds.json", "/effects/Join/0/wave", "organ"); },
     "effects.Join[0].wave: \"organ\" is not one of sine, triangle, square, saw, noise"},
    {"AttackPastTheTone", "sounds.json",
     [](const ContentCopy& c) { Set(c, "sounds.json", "/effects/Join/0/attack", 0.5); },
     "effects.Join[0].attack: must be shorter than the tone's length"},
    {"EffectTooLong", "sounds.json",
     [](const ContentCopy& c) { Set(c, "sounds.json", "/effects/Kill/3/at", 2.9); },
     "effects.Kill: lasts 3.2 s, longer than 3 s"},
    {"BadNote", "sounds.json",
     [](const ContentCopy& c) { Set(c, "sounds.json", "/music/Home/parts/2/notes", "C3/4 H2/4"); },
     "music.Home.parts[2].notes: \"H2/4\" (token 2) is not a note such as C4, F#5/2 or Bb3, nor a rest "
     "such as - or -/2"},
    {"PartsOfUnequalLength", "sounds.json",
     [](const ContentCopy& c) { Set(c, "sounds.json", "/music/Match/parts/1/notes", "A2/8"); },
     "music.Match.parts[1].notes: is 8 steps long; the first part is 64"},
    {"MissingTrack", "sounds.json", [](const ContentCopy& c) { Erase(c, "sounds.json", "/music", "Home"); },
     "music: missing field \"Home\""},
    {"TemplateNameDiffers", "maps/Downtown.json",
     [](const ContentCopy& c) { Set(c, "maps/Downtown.json", "/name", "Uptown"); },
     "name: \"Uptown\" must match the file name \"Downtown\""},
};

// Turns each entry of the table into a test of its own that can be run by name, such as
// Cases/BrokenContent.GivesOneLineNamingTheFileAndStopsStartUp/MissingSkins.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, testing::ValuesIn(brokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(ShippedContent, ChecksClean) {
    // Comparing with an empty list, rather than asking whether the result is empty, makes a
    // failure print the problem lines.
    EXPECT_EQ(CheckContent(sourceContent.string()), std::vector<std::string>{});
}

} // namespace

// A shipped bundle that would add no map is a problem of the content, though start-up goes
// on without that map.
TEST(ShippedBundles, EachBadBundleGivesOneLineNamingItsFile) {
    // Each case breaks the bundle of MapAssets[1], either the archive itself or the entry in
    // maps.json that describes it. The line is expected to name the archive both ways, so a wrong
    // crc in maps.json is reported against bundles/Harbour.v1.
    const struct {
        const char* what;
        std::function<void(const ContentCopy&)> breakIt;
        std::string expected;
    } cases[] = {
        {"checksum", [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/1/crc", 1); },
         "checksum mismatch"},
        {"missing", [](const ContentCopy& c) { c.Remove("bundles/Harbour.v1"); }, "missing file"},
        {"not an archive",
         [](const ContentCopy& c) {
             // The folder and the file name stay as they were, so the bundle is found and its
             // contents are what fails.
             c.Write("bundles/Harbour.v1", "junk");
             // With the shipped checksum the junk would be refused as a mismatch. Setting crc to 0
             // lets the check get as far as opening the archive.
             Set(c, "maps.json", "/MapAssets/1/crc", 0);
         },
         "not a bundle archive"},
        {"another map's name",
         [](const ContentCopy& c) { Set(c, "maps.json", "/MapAssets/1/AssetName", "Port"); },
         "no map \"Port.json\""},
    };
    for (const auto& item : cases) {
        // A fresh copy for each round, so the faults do not add up and one line stays the right
        // count.
        const ContentCopy copy;
        item.breakIt(copy);
        const std::vector<std::string> problems = CheckContent(copy.Dir().string());
        // An assertion here ends the whole loop, so the cases after a failing one are not run. The
        // label in the message tells which case it was.
        ASSERT_EQ(problems.size(), 1u) << item.what << ": " << testing::PrintToString(problems);
        // Matches the start of the line only, as the tests above do, so details after the expected
        // words may change freely.
        EXPECT_EQ(problems.front().rfind(copy.Label("bundles/Harbour.v1") + ": " + item.expected, 0), 0u)
            << item.what << ": " << problems.front();
    }
}
