/*
 * Checks how content files are read and how their errors are worded. Text goes through
 * ContentFile::Parse and a small reader, and Problem turns whatever ContentError comes out into a
 * string to compare. The cases feed in deep nesting, megabyte values and odd kinds of file, and
 * expect a short refusal that starts with the file's name. Shortened is also tested by itself,
 * since the messages rely on its cuts.
 */
#include "platform/content/ContentFile.h"
#include "platform/content/ContentError.h"
#include "platform/ui/Utf8.h"
#include "tests/core/TempFolder.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The line a parse and read throw, or "" when both succeed.
std::string Problem(const std::string& text, const std::function<void(const ContentValue&)>& read) {
    // Only ContentError is caught, so an exception of another type escapes and fails the test.
    try {
        const ContentFile file = ContentFile::Parse(text, "content/test.json");
        read(file.Root());
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

std::string Nested(int depth) {
    // Depth 2 gives [[]], which is well-formed JSON at any depth, so a refusal can only be about
    // the nesting.
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

void Anything(const ContentValue&) {}

void ReadAsObject(const ContentValue& root) {
    // Throws unless the root is an object whose field n holds 0 or 1.
    root["n"].Int(0, 1);
}

TEST(ContentFile, NestingIsRefusedBeyondTheLimitInOneLine) {
    // Exactly the limit still parses. The root is an array here, so the reader must be the one
    // that asks nothing of it.
    EXPECT_EQ(Problem(Nested(ContentFile::kMaxDepth), Anything), "");
    const std::string refused = "content/test.json: malformed JSON: nested deeper than 64 levels";
    EXPECT_EQ(Problem(Nested(ContentFile::kMaxDepth + 1), Anything), refused);
    // Parse throws before ReadAsObject is called, so the line tells of the nesting and not of a
    // root that is no object.
    EXPECT_EQ(Problem(Nested(100'000), ReadAsObject), refused);
    EXPECT_EQ(Problem("{\"n\": " + Nested(100'000) + "}", ReadAsObject), refused);
    // Within the limit, the value a message shows is cut, not the whole tree.
    const std::string line = Problem("{\"n\": " + Nested(60) + "}", ReadAsObject);
    // The object and its 60 arrays make 61 levels, which parse. The value then fails as a number,
    // and 40 of its 120 brackets are shown before the ellipsis.
    EXPECT_EQ(line,
              "content/test.json: n: expected a whole number from 0 to 1, got " + std::string(40, '[') + "…");
}

struct HugeCase {
    const char* name;
    std::string text;
    const char* start; // how the line starts
};

class HugeValues : public testing::TestWithParam<HugeCase> {};

// A message quotes the start of a value, never a whole huge one.
TEST_P(HugeValues, AreCutInTheMessage) {
    const std::string line = Problem(GetParam().text, ReadAsObject);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(line.rfind(GetParam().start, 0), 0u) << line.substr(0, 200);
    // The one character over the limit is the ellipsis that marks the cut. Characters are counted,
    // not bytes, because the Chinese text takes three bytes for each.
    EXPECT_LE(Utf8::CodePointCount(line), ContentError::kLineLimit + 1);
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

// These texts stand above the suite's values because globals of one source file are initialised in
// order, and the cases are built from them.
const std::string kMega(1'000'000, 'x');
// Gives 0,1,1 and so on: 300,001 numbers in 600,001 characters, without the brackets.
const std::string kManyNumbers = [] {
    std::string text = "0";
    for (int i = 0; i < 300'000; ++i)
        text += ",1";
    return text;
}();
// 900,000 bytes in which a cut at a fixed byte count could split a character.
const std::string kMegaChinese = [] {
    std::string text;
    for (int i = 0; i < 300'000; ++i)
        text += "名";
    return text;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, HugeValues,
    testing::Values(
        HugeCase{"String", "{\"n\": \"" + kMega + "\"}",
                 "content/test.json: n: expected a whole number from 0 to 1, got "
                 "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\""},
        HugeCase{"MultiByteString", "{\"n\": \"" + kMegaChinese + "\"}",
                 "content/test.json: n: expected a whole number from 0 to 1, got \"名名名"},
        HugeCase{"Array", "{\"n\": [" + kManyNumbers + "]}",
                 "content/test.json: n: expected a whole number from 0 to 1, got [0,1,1,1"},
        HugeCase{"Key", "{\"" + kMega + "\": 1}", "content/test.json: missing field \"n\""},
        HugeCase{"KeyOnThePath", "{\"n\": {\"" + kMega + "\": 1}}",
                 "content/test.json: n: expected a whole number"},
        HugeCase{"UnterminatedString", "{\"n\": \"" + kMega,
                 "content/test.json: malformed JSON: parse error"},
        HugeCase{"BadLiteral", "{\"n\": " + kMega + "}", "content/test.json: malformed JSON: parse error"},
        HugeCase{"NumberTooLarge", "{\"n\": 1e400}", "content/test.json: malformed JSON: number overflow"}),
    [](const testing::TestParamInfo<HugeCase>& info) { return info.param.name; });

TEST(ContentError, CutsEveryQuotedValueAndTheLine) {
    const std::string long50(50, 'a');
    // The short quote stays whole while the long one loses ten of its 50 letters, and the text
    // after the closing quote is kept.
    EXPECT_EQ(ContentError::Shortened("f: \"short\" and \"" + long50 + "\" end"),
              "f: \"short\" and \"" + std::string(40, 'a') + "…\" end");
    // A quote that is never closed is cut in the same way, with no closing quote added.
    EXPECT_EQ(ContentError::Shortened("f: open \"" + long50), "f: open \"" + std::string(40, 'a') + "…");
    // Unquoted text is cut only by the limit on the whole line, here from 500 characters to 400.
    EXPECT_EQ(ContentError::Shortened(std::string(500, 'b')), std::string(400, 'b') + "…");
    // The constructor shortens by itself, so code that throws need not call Shortened.
    const std::string line(ContentError(std::string(1000, 'c')).what());
    EXPECT_EQ(line, std::string(400, 'c') + "…");
}

class ContentFileReads : public testing::Test {
protected:
    // The line reading the file throws, or "" when it reads.
    std::string ReadProblem(const fs::path& path) const {
        try {
            ContentFile::ReadText(path.string());
        } catch (const ContentError& error) {
            // The message starts with the path, which lies in a scratch folder, so it is dropped
            // to leave fixed text to compare.
            return std::string(error.what()).substr(path.string().size());
        }
        return "";
    }

    const TempFolder scratch{"throngs-read"};
    // Must come after scratch, which it refers into.
    const fs::path& dir = scratch.path();
};

// None of these may hang, exhaust memory or read past the limit.
TEST_F(ContentFileReads, OnlyRegularFilesWithinTheLimitAreRead) {
    // Opening a pipe that has no writer blocks, so its kind has to be found out before it is
    // opened in the ordinary way.
    const fs::path fifo = dir / "fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = dir / "zero.txt";
    // This device never ends, so a reader that went on to the end of the file would never return.
    fs::create_symlink("/dev/zero", zero);
    const fs::path large = dir / "large.json";
    // One byte over the limit is refused and exactly the limit is read, which pins the boundary
    // from both sides.
    std::ofstream(large) << std::string(ContentFile::kMaxBytes + 1, ' ');
    const fs::path full = dir / "full.json";
    std::ofstream(full) << std::string(ContentFile::kMaxBytes, ' ');

    EXPECT_EQ(ReadProblem(fifo), ": not a regular file");
    EXPECT_EQ(ReadProblem(zero), ": not a regular file");
    EXPECT_EQ(ReadProblem(dir), ": not a regular file");
    EXPECT_EQ(ReadProblem(dir / "absent.json"), ": missing file");
    EXPECT_EQ(ReadProblem(large), ": larger than the 4 MiB a content file may hold");
    EXPECT_EQ(ReadProblem(full), "");
    EXPECT_EQ(ContentFile::ReadText(full.string()).size(), ContentFile::kMaxBytes);
}

} // namespace
