/*
 * Damages a copy of the shipped content, one file at a time, and demands that the content check
 * and a real start reach the same verdict. The fixture copies the folder and lists its json and
 * txt files; a seeded Mutator rewrites one of them, CheckAndStart runs both sides over the folder,
 * and the original bytes go back before the next round. A failure thus belongs to the one change
 * named in its trace. A second test puts a pipe, a device link and a folder in the place of each
 * file.
 */
#include "game/content/ContentCheck.h"
#include "game/scene/GameSceneAssembly.h"
#include "platform/content/ContentError.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Utf8.h"
#include "tests/core/TempFolder.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kMutations = 150;
// Far beyond anything a message may show; larger only makes the run slower.
constexpr size_t kHuge = 100'000;
constexpr const char* kPlaceholder = "\"@@mutated@@\"";

// Kept as JSON text, not as json values, because 1e400 fits no double and the parser used here
// would refuse it; MutateNode splices the text in after the dump.
const char* const kWrongValues[] = {
    "\"x\"",
    "\"\"",
    "0",
    "-1",
    "0.5",
    "-0",
    "2147483648",
    "1e30",
    "1e400",
    "true",
    "null",
    "[]",
    "{}",
    "[1]",
    "{\"a\": 1}",
    "\"#GGGGGG\"",
    "\"../../etc/passwd\"",
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Lists the node itself first and then all below it, so the result is never empty: {"a": [1, 2]}
// gives the root, /a, /a/0 and /a/1.
void CollectPointers(const json& node, const json::json_pointer& at, std::vector<json::json_pointer>& into) {
    into.push_back(at);
    if (node.is_object()) {
        for (const auto& [key, value] : node.items())
            CollectPointers(value, at / key, into);
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i)
            CollectPointers(node[i], at / i, into);
    }
}

// One change to one file of a copy of the shipped content; seeded, so that a failure
// names a mutation that repeats.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    // Gives 0 to count - 1. The count must be at least 1, since for 0 the subtraction wraps round
    // to the largest size_t.
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }

    // The mutated text of a file, and what was done to it.
    std::string Mutate(const std::string& text, bool isJson, std::string& what) {
        // Kinds 0 and 1 suit any text and are done here; 2 to 6 go on to the two methods below,
        // where the default case is therefore kind 6.
        const size_t kind = Below(7);
        if (kind == 0) {
            const size_t at = Below(text.size() + 1);
            what = "truncated at byte " + std::to_string(at);
            return text.substr(0, at);
        }
        if (kind == 1) {
            std::string flipped = text;
            const size_t at = Below(text.size());
            flipped[at] = static_cast<char>(Below(256));
            what = "byte " + std::to_string(at) + " replaced";
            return flipped;
        }
        return isJson ? MutateNode(text, kind, what) : MutateNames(text, kind, what);
    }

private:
    std::string MutateNode(const std::string& text, size_t kind, std::string& what) {
        json data = json::parse(text);
        std::vector<json::json_pointer> pointers;
        CollectPointers(data, json::json_pointer(), pointers);
        const json::json_pointer at = pointers[Below(pointers.size())];
        what = "node \"" + at.to_string() + "\" ";
        std::string replacement;
        switch (kind) {
        case 2:
            replacement = kWrongValues[Below(std::size(kWrongValues))];
            what += "set to " + replacement;
            break;
        case 3: {
            const size_t depths[] = {65, 1'000, 100'000};
            const size_t depth = depths[Below(std::size(depths))];
            replacement = Nested(depth);
            what += "nested " + std::to_string(depth) + " deep";
            break;
        }
        case 4:
            replacement =
                Below(2) == 0 ? "\"" + std::string(kHuge, 'x') + "\"" : "[" + Numbers(kHuge / 5) + "]";
            what += "set to a huge value";
            break;
        case 5:
            // The root has no parent to be erased from, so an empty file stands for its removal.
            if (at.empty()) {
                what += "emptied";
                return "";
            }
            EraseNode(data, at);
            what += "removed";
            return data.dump(2);
        default:
            // The sibling goes in as text behind the first character, so under a root object it
            // lands at the top, however deep the picked node lies. The trailing comma fits, since
            // such a root has at least one member.
            if (!data[at].is_object()) {
                what += "given a huge sibling";
                return data.dump(2).insert(1, "\"" + std::string(kHuge, 'k') + "\": 1,");
            }
            data[at][std::string(kHuge, 'k')] = 1;
            what += "given a huge key";
            return data.dump(2);
        }
        // The node first becomes a marker string, which is then swapped, quotes included, in the
        // dumped text. With /a picked in {"a": 5} and 1e400 drawn, the file gets "a": 1e400. The
        // marker must not occur in the content, as find takes the first match.
        data[at] = json::parse(kPlaceholder);
        std::string mutated = data.dump(2);
        return mutated.replace(mutated.find(kPlaceholder), std::string_view(kPlaceholder).size(),
                               replacement);
    }

    std::string MutateNames(const std::string& text, size_t kind, std::string& what) {
        const size_t at = Below(text.size() + 1);
        std::string mutated = text;
        switch (kind) {
        case 2:
            what = "empty names inserted at byte " + std::to_string(at);
            return mutated.insert(at, ",,");
        case 3:
        case 4:
            what = "a huge name inserted at byte " + std::to_string(at);
            return mutated.insert(at, "," + std::string(kHuge, 'n') + ",");
        case 5:
            what = "emptied";
            return "";
        default:
            what = "cut to its first names";
            return text.substr(0, std::min(text.size(), Below(40)));
        }
    }

    static std::string Numbers(size_t count) {
        std::string text = "0";
        for (size_t i = 1; i < count; ++i)
            text += ",1";
        return text;
    }

    // The pointer must not be the root. In an array its last part is an index held as text: /a/1
    // erases element 1 of a, and the size_t cast picks the erase that takes an index rather than a
    // key.
    static void EraseNode(json& data, const json::json_pointer& at) {
        json& parent = data[at.parent_pointer()];
        if (parent.is_object())
            parent.erase(at.back());
        else
            parent.erase(static_cast<size_t>(std::stoul(at.back())));
    }

    // Every choice draws from here in turn, so one draw more or less in a method changes the
    // mutations after it.
    std::mt19937 _random;
};

class ContentFuzz : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(THRONGS_SOURCE_DIR) / "content", dir, fs::copy_options::recursive);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".json" || extension == ".txt"))
                files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting makes the seed pick the same file each time.
        std::sort(files.begin(), files.end());
    }
    // Also covers a CheckAndStart that an ASSERT left before its own reset.
    void TearDown() override { LocalizationManager::Reset(); }

    // What the check says and what start-up does must agree, and neither may fail in any
    // other way than with problem lines.
    void CheckAndStart(const std::string& what) {
        SCOPED_TRACE(what);
        Prefs::DeleteAll();
        const std::vector<std::string> problems = CheckContent(dir.string());
        for (const std::string& line : problems) {
            EXPECT_EQ(line.rfind(dir.string(), 0), 0u) << line.substr(0, 200);
            EXPECT_EQ(line.find('\n'), std::string::npos) << line.substr(0, 200);
            EXPECT_LE(Utf8::CodePointCount(line), ContentError::kLineLimit + 1) << line.substr(0, 200);
        }
        // Only ContentError counts as a refusal; any other exception leaves this method and fails
        // the test.
        try {
            Engine engine;
            RegisterGameScenes(engine, dir.string());
            EXPECT_TRUE(problems.empty()) << "started despite " << problems.front();
            engine.LoadSceneNow(0);
            for (int frame = 0; frame < 5; ++frame)
                engine.Frame(1.0f / 30.0f);
        } catch (const ContentError& error) {
            // Must be an ASSERT: it returns before front() would be called on an empty list. The
            // problem that stops start-up has to be the first one the check lists.
            ASSERT_FALSE(problems.empty()) << "the check passed what start-up refused: " << error.what();
            EXPECT_EQ(error.what(), problems.front());
        }
        LocalizationManager::Reset();
    }

    const TempFolder root{"throngs-fuzz"};
    const fs::path dir = root / "content";
    std::vector<fs::path> files;
};

TEST_F(ContentFuzz, EveryMutationIsAcceptedOrRefusedCleanly) {
    ASSERT_GT(files.size(), 10u);
    Mutator mutator(17);
    for (int i = 0; i < kMutations; ++i) {
        const fs::path& file = files[mutator.Below(files.size())];
        const std::string original = ReadBytes(file);
        std::string what;
        const std::string mutated = mutator.Mutate(original, file.extension() == ".json", what);
        // The unnamed stream closes at the end of the statement, so the bytes are written out
        // before the check reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << mutated;
        CheckAndStart(std::to_string(i) + ": " + file.lexically_relative(dir).string() + " " + what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
    }
}

// A content file that is not a file of text at all.
TEST_F(ContentFuzz, FilesThatAreNoFilesAreRefused) {
    // Opening a pipe without a writer blocks, and /dev/zero never ends, so a reader that does not
    // look at the kind of file first would hang here rather than fail.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> kinds = {
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    };
    for (const fs::path& file : files) {
        for (const auto& [kind, make] : kinds) {
            const std::string original = ReadBytes(file);
            fs::remove(file);
            make(file);
            CheckAndStart(file.lexically_relative(dir).string() + " is " + kind);
            fs::remove(file);
            std::ofstream(file, std::ios::binary) << original;
        }
    }
}

} // namespace
