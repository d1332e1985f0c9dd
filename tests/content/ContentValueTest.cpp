/*
 * Checks the typed reads of parsed JSON, both the values they return and the exact line they
 * throw. Most cases are rows in a table: a JSON text, a read to run on its root, and the whole
 * expected message. A message gives the file, then the path to the node, then the problem, with
 * the path built up as the read steps into fields and items. The remaining tests cover what a
 * table of messages can't show, namely colour channels, curve shape, and errors raised while
 * loading.
 */
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The line a read throws, or "" when it succeeds.
std::string Problem(const std::string& text, const std::function<void(const ContentValue&)>& read) {
    // Parsed outside the try, so a row with broken JSON fails its test with an exception instead
    // of being compared as if the read had thrown.
    const ContentFile file = ContentFile::Parse(text, "content/test.json");
    try {
        read(file.Root());
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

struct ReadCase {
    const char* name;
    const char* json;
    // May hold its own EXPECT for the value; a successful read is otherwise only seen to throw
    // nothing.
    std::function<void(const ContentValue&)> read;
    const char* expected; // the whole line, "" when the read must succeed
};

class ContentValueReads : public testing::TestWithParam<ReadCase> {};

// Compares the full line, so a change in wording, path or quoting shows up here.
TEST_P(ContentValueReads, GiveTheValueOrOneLineNamingFileNodeAndProblem) {
    EXPECT_EQ(Problem(GetParam().json, GetParam().read), GetParam().expected);
}

// The ranges include both ends: 3 passes for 0 to 3. In paths, fields are joined by dots and items
// counted from 0, so the second item's x is list[1].x. When the root itself is wrong there is no
// path, and the problem follows the file name directly. 99999999999 doesn't fit in 32 bits and
// must be reported as written, not wrapped into range.
const ReadCase readCases[] = {
    {"IntInRange", R"({"n": 3})", [](const ContentValue& v) { EXPECT_EQ(v["n"].Int(0, 3), 3); }, ""},
    {"IntBelowRange", R"({"n": 0})", [](const ContentValue& v) { v["n"].Int(1, 10); },
     "content/test.json: n: expected a whole number from 1 to 10, got 0"},
    {"IntNotWhole", R"({"n": 2.5})", [](const ContentValue& v) { v["n"].Int(1, 10); },
     "content/test.json: n: expected a whole number from 1 to 10, got 2.5"},
    {"IntHuge", R"({"n": 99999999999})", [](const ContentValue& v) { v["n"].Int(1, 10); },
     "content/test.json: n: expected a whole number from 1 to 10, got 99999999999"},
    {"FloatFromInteger", R"({"f": 2})", [](const ContentValue& v) { EXPECT_FLOAT_EQ(v["f"].Float(0, 5), 2); },
     ""},
    {"FloatAboveRange", R"({"f": 1.5})", [](const ContentValue& v) { v["f"].Float(0, 0.65f); },
     "content/test.json: f: expected a number from 0 to 0.65, got 1.5"},
    {"StringForNumber", R"({"f": "fast"})", [](const ContentValue& v) { v["f"].Float(0, 1); },
     "content/test.json: f: expected a number from 0 to 1, got \"fast\""},
    {"MissingField", R"({"a": {}})", [](const ContentValue& v) { v["a"]["b"].Bool(); },
     "content/test.json: a: missing field \"b\""},
    {"NestedArrayPath", R"({"list": [1, {"x": "no"}]})",
     [](const ContentValue& v) { v["list"].Items()[1]["x"].Bool(); },
     "content/test.json: list[1].x: expected true or false, got \"no\""},
    {"NotAnArray", R"({"list": 4})", [](const ContentValue& v) { v["list"].Items(); },
     "content/test.json: list: expected an array, got 4"},
    {"RootNotObject", R"([1])", [](const ContentValue& v) { v["a"]; },
     "content/test.json: expected an object, got [1]"},
    {"UnknownField", R"({"Id": "A", "IsAnimall": true})",
     [](const ContentValue& v) {
         // Refusing unknown fields catches a misspelt optional one, which would otherwise be
         // ignored without a word.
         v.AllowOnly({"Id", "IsAnimal"});
     },
     "content/test.json: unknown field \"IsAnimall\""},
    {"EmptyString", R"({"s": ""})", [](const ContentValue& v) { v["s"].NonEmptyString(); },
     "content/test.json: s: expected a non-empty string"},
    {"UInt32Negative", R"({"crc": -1})", [](const ContentValue& v) { v["crc"].UInt32(); },
     "content/test.json: crc: expected a whole number from 0 to 4294967295, got -1"},
    {"ChoiceUnknown", R"({"d": "UP"})",
     [](const ContentValue& v) {
         // Pairs each accepted name with the value it stands for; the message lists the names in
         // this order.
         v["d"].Choice<int>({{"TOP", 0}, {"LEFT", 1}});
     },
     "content/test.json: d: \"UP\" is not one of TOP, LEFT"},
    {"ColourShortForm", R"({"c": "#FFF"})", [](const ContentValue& v) { v["c"].Colour(); },
     "content/test.json: c: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#FFF\""},
    {"ColourName", R"({"c": "red"})", [](const ContentValue& v) { v["c"].Colour(); },
     "content/test.json: c: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"red\""},
    {"ColourNotHex", R"({"c": "#GG0000"})", [](const ContentValue& v) { v["c"].Colour(); },
     "content/test.json: c: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#GG0000\""},
    {"CurveNoKeys", R"({"c": {"keys": []}})", [](const ContentValue& v) { v["c"].Curve(); },
     "content/test.json: c.keys: a curve needs at least one key"},
    {"CurveTimesGoBack",
     R"({"c": {"keys": [{"time": 0.5, "value": 0, "inTangent": 0, "outTangent": 0},
                        {"time": 0.5, "value": 1, "inTangent": 0, "outTangent": 0}]}})",
     [](const ContentValue& v) { v["c"].Curve(); },
     "content/test.json: c.keys[1].time: key times must increase"},
    {"CurveKeyMissingTangent", R"({"c": {"keys": [{"time": 0, "value": 0, "inTangent": 0}]}})",
     [](const ContentValue& v) { v["c"].Curve(); },
     "content/test.json: c.keys[0]: missing field \"outTangent\""},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ContentValueReads, testing::ValuesIn(readCases),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ContentValue, ColoursReadBothForms) {
    // Six digits leave the alpha at 1, while eight give it in the last pair. Hex 80 is 128, so
    // that channel comes out as 128 / 255, about 0.502.
    const ContentFile file = ContentFile::Parse(R"({"opaque": "#FF8000", "clear": "#00FF0080"})", "t.json");
    const Color opaque = file.Root()["opaque"].Colour();
    EXPECT_FLOAT_EQ(opaque.r, 1);
    EXPECT_FLOAT_EQ(opaque.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(opaque.b, 0);
    EXPECT_FLOAT_EQ(opaque.a, 1);
    EXPECT_FLOAT_EQ(file.Root()["clear"].Colour().a, 128 / 255.0f);
}

TEST(ContentValue, CurveKeepsItsKeys) {
    const ContentFile file = ContentFile::Parse(
        R"({"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1},
                     {"time": 1, "value": 1, "inTangent": 1, "outTangent": 0}]})",
        "t.json");
    // The slope is 1 on leaving the first key and on reaching the second, so the curve runs
    // straight from 0 to 1 and is 0.5 halfway. The outer tangents of 0 have no effect between the
    // keys.
    const AnimationCurve curve = file.Root().Curve();
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1); // clamped past the last key
}

TEST(ContentFile, MalformedTextIsOneLineWithThePosition) {
    try {
        // The value of b is missing, which the parser can notice only at the closing brace on the
        // fourth line, so that is the position expected.
        ContentFile::Parse("{\n  \"a\": 1,\n  \"b\": \n}", "content/broken.json");
        // Without this the test would pass when nothing is thrown, as the checks are in the catch.
        FAIL() << "parsed malformed text";
    } catch (const ContentError& error) {
        const std::string line = error.what();
        EXPECT_EQ(line.rfind("content/broken.json: malformed JSON: ", 0), 0u) << line;
        EXPECT_NE(line.find("line 4"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST(ContentFile, MissingFileNamesIt) {
    try {
        // The path appears as given, followed by the same wording that ReadText uses for an absent
        // file.
        ContentFile::Load("/nonexistent/throngs/skins.json");
        FAIL() << "loaded a missing file";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "/nonexistent/throngs/skins.json: missing file");
    }
}

} // namespace
