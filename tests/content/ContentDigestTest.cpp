/*
 * Checks that a folder's digest depends on the relative names and the contents of its files, not
 * on where the folder lies. The fixture writes two equal folders; each case rebuilds the second
 * from the first, makes one change and expects a digest other than that of the untouched folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/content/ContentDigest.h"
#include "tests/core/TempFolder.h"

namespace {
namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next step reads it.
    std::ofstream(path, std::ios::binary) << text;
}

// Two copies of a small content folder, one of them changed by each case.
class ContentDigestTest : public ::testing::Test {
protected:
    ContentDigestTest() {
        for (const fs::path& folder : {original, copy}) {
            Write(folder / "tuning.json", "{\"speed\": 10}");
            Write(folder / "maps" / "a.json", "{}");
            Write(folder / "maps" / "b.json", "{}");
        }
    }
    // Declared first, because original and copy are initialised from it.
    const TempFolder scratch{"throngs-digest"};
    const fs::path original = scratch / "original";
    const fs::path copy = scratch / "copy";
};

TEST_F(ContentDigestTest, TheSameFilesAnywhereGiveTheSameDigestAndAnyChangeAnother) {
    EXPECT_EQ(ContentDigest::Of(original.string()), ContentDigest::Of(copy.string()));
    const uint64_t before = ContentDigest::Of(original.string());
    const struct {
        const char* what;
        std::function<void(const fs::path&)> change;
    } cases[] = {
        {"a byte changed", [](const fs::path& f) { Write(f / "tuning.json", "{\"speed\": 11}"); }},
        {"a file renamed",
         [](const fs::path& f) { fs::rename(f / "maps" / "b.json", f / "maps" / "c.json"); }},
        {"a file added", [](const fs::path& f) { Write(f / "names" / "latin.txt", "Ann"); }},
        {"a file removed", [](const fs::path& f) { fs::remove(f / "maps" / "a.json"); }},
        {"bytes moved between files",
         [](const fs::path& f) {
             // Read end to end, the two files still give {}{}, so the digest can differ here only
             // if it marks where one file ends.
             Write(f / "maps" / "a.json", "{}{");
             Write(f / "maps" / "b.json", "}");
         }},
    };
    for (const auto& c : cases) {
        fs::remove_all(copy);
        fs::copy(original, copy, fs::copy_options::recursive);
        c.change(copy);
        EXPECT_NE(ContentDigest::Of(copy.string()), before) << c.what;
    }
}
} // namespace
