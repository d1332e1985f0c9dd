/*
 * Drives the map editor without a window: the tests feed command lines to an EditorSession and
 * compare the resulting document, problem list, undo history and published files with fixed
 * expectations. Text goes through EditorCommands::Run into the session's MapDocument, and its JSON
 * or serialized text is what gets compared. Commands build on the document and selection left by
 * those before them, so the order of lines and the indices they name matter. Sessions start from
 * the shipped Downtown map or a new 200-unit one, often filled by SmallCity, whose object counts
 * the expected indices rely on. Output goes to a temporary directory that belongs to one test.
 */
#include "game/editor/EditorSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/content/MapTemplateLoader.h"
#include "game/editor/EditScript.h"
#include "game/editor/EditorCommands.h"
#include "game/editor/MapPublisher.h"
#include "platform/content/AssetBundle.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"

namespace fs = std::filesystem;

namespace {
// Resolved from the source directory fixed at build time, so the tests find the shipped content
// whatever directory they are started from.
const fs::path kContent = fs::path(THRONGS_SOURCE_DIR) / "content";

class EditorSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart, and the test name
        // keeps the tests of one process apart.
        _dir = fs::temp_directory_path() / ("throngs-editor-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same id and name may have left. The directory is
        // not created here, so a test can take the existence of a path below it as proof that a
        // command wrote there.
        fs::remove_all(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // The ten teams match the ten spawn points of SmallCity, so deleting a single one is enough to
    // raise a problem. Both output paths lie under _dir, which keeps saves and publishes out of
    // the source tree.
    EditorSession::Settings Settings() const {
        EditorSession::Settings settings;
        settings.savePath = (_dir / "Test.json").string();
        settings.publishDir = (_dir / "published").string();
        settings.teamCount = 10;
        return settings;
    }
    // Parses the shipped file anew on each call, so edits made in one test don't reach another.
    EditorSession Downtown() const {
        return EditorSession(
            MapDocument::Parse(ContentFile::ReadText((kContent / "maps/Downtown.json").string())),
            Settings());
    }
    // Runs the lines in order and stops at the first refused one. The fatal assertion returns from
    // this helper alone: the calling test carries on with its next statement, on a map edited part
    // of the way.
    static void Run(EditorSession& session, const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            ASSERT_TRUE(EditorCommands::Run(session, line).ok)
                << line << ": " << EditorCommands::Run(session, line).message;
    }
    // A playable square: streets around and across, ten spawn points on the ring, a zone,
    // points and two blocks of buildings.
    static std::vector<std::string> SmallCity() {
        // The order of the lines fixes the indices the tests use: the buildings are 0 and 1 and
        // the points 0 and 1, so the next of either kind added is number 2. Another building or
        // point here shifts those expectations.
        std::vector<std::string> lines{"map size 200",
                                       "add street -100 -93 100 -93 14",
                                       "add street -100 93 100 93 14",
                                       "add street -93 -100 -93 100 14",
                                       "add street 93 -100 93 100 14",
                                       "add street -100 0 100 0",
                                       "add building 10 10 40 40",
                                       "add building -40 10 -10 40",
                                       "add zone 0 0 8",
                                       "add point 0 0",
                                       "add point 50 -50"};
        // Gives y = -80, -40, 0, 40 and 80, left and right in turn: even indices lie at x = -93
        // and odd ones at x = 93. Spawn 0 is thus (-93, -80) and spawn 9 is (93, 80), and
        // neighbours on a side are 40 apart.
        for (int i = 0; i < 5; ++i) {
            lines.push_back("add spawn -93 " + std::to_string(-80 + 40 * i));
            lines.push_back("add spawn 93 " + std::to_string(-80 + 40 * i));
        }
        return lines;
    }

    fs::path _dir;
};

TEST_F(EditorSessionTest, ShippedTemplateIsWrittenBackByteForByte) {
    const std::string text = ContentFile::ReadText((kContent / "maps/Downtown.json").string());
    EXPECT_EQ(MapDocument::Parse(text).Text(), text);
    // Sections out of order come back in the files' order, unknown ones after them.
    const MapDocument shuffled = MapDocument::Parse(R"({"extra": 1, "size": 20, "name": "X"})");
    // The whole text is compared, so the two-space indent, the line per section and the final
    // newline are part of what is checked.
    EXPECT_EQ(shuffled.Text(), "{\n  \"name\": \"X\",\n  \"size\": 20,\n  \"extra\": 1\n}\n");
}

// Every command that changes the map, then every undo: the map is the one it started as,
// to the byte; every redo brings the edited map back, to the byte.
TEST_F(EditorSessionTest, UndoingEveryCommandRestoresTheMapExactly) {
    EditorSession session = Downtown();
    const std::string start = session.document().Text();
    // The lines lean on each other: set, resize, rotate and move act on the building just added,
    // which stays selected, paste needs the copy before it, and delete takes the three buildings
    // selected by index. Moving a line can change what later ones act on or have them refused.
    const std::vector<std::string> commands{"add building -10 -10 10 10",
                                            "set height 33",
                                            "set color #112233",
                                            "resize 8 12",
                                            "rotate",
                                            "move 2.5 -1.25",
                                            "copy",
                                            "paste 40 0",
                                            "add street -50 30 50 30 9",
                                            "add park 1 1 9 9",
                                            "add tree 3 3",
                                            "add zone 5 5",
                                            "add spawn 160 0",
                                            "add point 7 7",
                                            "select buildings 0 1 2",
                                            "delete",
                                            "select-rect -170 -170 -100 -100",
                                            "move 1 1",
                                            "map size 360",
                                            "map name Other",
                                            "look sun.azimuth 120",
                                            "look street #101010",
                                            "walls height 3",
                                            "obstacles 20 #445566",
                                            "obstacles off",
                                            "map nbMinionMax 900"};
    int edits = 0;
    for (const std::string& command : commands) {
        // Edits are counted by the rise of the version and not by the number of commands, because
        // a line such as copy or select need not change the map and then leaves nothing to undo.
        const int before = session.version();
        Run(session, {command});
        edits += session.version() - before;
    }
    const std::string edited = session.document().Text();
    // Without this the comparisons below would also pass if the commands had done nothing.
    ASSERT_NE(edited, start);
    for (int i = 0; i < edits; ++i)
        ASSERT_TRUE(session.Undo());
    // One undo per version step must empty the history exactly, so a further one is refused. That
    // refused call must also leave the redo steps alone, since the loop below still needs all of
    // them.
    EXPECT_FALSE(session.Undo());
    EXPECT_EQ(session.document().Text(), start);
    for (int i = 0; i < edits; ++i)
        ASSERT_TRUE(session.Redo());
    EXPECT_EQ(session.document().Text(), edited);
}

// A dragged field changes the map every frame, and all of it undoes at once.
TEST_F(EditorSessionTest, ADraggedFieldUndoesAsOneEdit) {
    EditorSession session = Downtown();
    const std::string start = session.document().Text();
    Run(session, {"add point 0 1"});
    const std::string before = session.document().Text();
    // Edits made while the same gesture name is set are merged into one undo step, here the values
    // 10, 20 and 30.
    session.gesture = "look sun.azimuth";
    Run(session, {"look sun.azimuth 10", "look sun.azimuth 20", "look sun.azimuth 30"});
    // Clearing the name ends the merging, so the same command with 40 becomes a step of its own
    // even though it changes the same field.
    session.gesture.clear();
    Run(session, {"look sun.azimuth 40"});
    ASSERT_TRUE(session.Undo());
    // The first undo takes back 40 and lands on 30, the last value of the drag. The second passes
    // over 20 and 10 to the text from before the drag, and the third removes the point.
    EXPECT_EQ(session.document().json()["look"]["sun"]["azimuth"], 30);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.document().Text(), before);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.document().Text(), start);
}

TEST_F(EditorSessionTest, ToolsPlaceObjectsAsTheGameReadsThem) {
    EditorSession session(MapDocument::New("Test", 200), Settings());
    // The street runs 200 along x and 4 along y, so it becomes horizontal: 200 long, 10 wide,
    // centred at x = 0, with the y of its first end, 2, and not the midpoint 0. The rotate acts on
    // the building, the last object added, and swaps its 10 by 4 to 4 by 10.
    Run(session, {"add street -100 2 100 -2 10", "add spawn 10 -99", "add building 0 0 10 4", "rotate"});
    const auto& json = session.document().json();
    // A street is straightened along its longer way.
    EXPECT_EQ(json["streets"][0], MapDocument::Json::parse(R"({"x": 0, "y": 2, "sizeX": 200, "sizeY": 10})"));
    // A map of size 200 reaches from -100 to 100, so (10, -99) is 1 away from the edge at y =
    // -100, which is the bottom one.
    EXPECT_EQ(json["spawners"][0]["Direction"], "BOTTOM");
    EXPECT_EQ(json["buildings"][0]["sizeX"], 4);
    EXPECT_EQ(json["buildings"][0]["sizeY"], 10);
    // A spawn point moved to another edge faces it.
    Run(session, {"select spawn 0", "move 89 99"});
    // The move shifts the spawn point from (10, -99) to (99, 0), now 1 away from the right edge,
    // and the direction is worked out again.
    EXPECT_EQ(session.document().json()["spawners"][0]["Direction"], "RIGHT");
    // Drops the spawn point from the selection, so that the delete below has nothing to act on and
    // must be refused.
    Run(session, {"select-none"});
    // Covers several kinds of refusal: too few numbers, an unknown command, an index past the end,
    // an empty selection, a name that would lead out of the directory, and sizes that are zero or
    // negative. The building from (1, 1) to (9, 1) has no extent along y.
    for (const char* refused : {"add building 1 2", "move 1", "frobnicate", "select building 9", "delete",
                                "map name ../escape", "resize -1", "add building 1 1 9 1", "add zone 0 0 0"})
        EXPECT_FALSE(EditorCommands::Run(session, refused).ok) << refused;
}

TEST_F(EditorSessionTest, ProblemsAreTheContentChecksAndNameTheirObject) {
    EditorSession session(MapDocument::New("Test", 200), Settings());
    Run(session, SmallCity());
    // The city must start without problems, or the first problem found in a case below might not
    // be the one its command caused.
    ASSERT_TRUE(session.Problems().empty()) << session.Problems().front().line;
    struct Case {
        const char* command;
        const char* reason;
        MapObjectRef object;
    };
    // The point (20, 20) is inside building 0, which covers 10 to 40 both ways. The spawn at y =
    // -75 is 5 away from spawn 0 at y = -80, under the limit of 10. The building from 30 to 50
    // shares the square from 30 to 40 with building 0. The new objects get the numbers 2, 10 and
    // 2, after those of SmallCity.
    const Case cases[] = {
        {"add point 20 20", "lies inside buildings[0]", {"interestPoints", 2}},
        {"add spawn -93 -75", "lies within 10 of spawners[0]", {"spawners", 10}},
        {"add building 30 30 50 50", "overlaps buildings[0]", {"buildings", 2}},
    };
    for (const Case& c : cases) {
        Run(session, {c.command});
        const std::vector<EditorProblem>& problems = session.Problems();
        ASSERT_FALSE(problems.empty()) << c.command;
        EXPECT_NE(problems.front().line.find(c.reason), std::string::npos) << problems.front().line;
        EXPECT_EQ(problems.front().object, c.object) << problems.front().line;
        // The content check stops at the same first problem.
        std::vector<std::string> lines;
        // Keeps the texts of all problems: the content check is compared with the first one, the
        // refusal to publish with each of them.
        for (const EditorProblem& problem : problems)
            lines.push_back(problem.line);
        try {
            // Reads the document as the game's loader would, under the session's own save path,
            // because the two messages are compared whole.
            ReadMapTemplate(ContentFile::Parse(session.document().Text(), Settings().savePath).Root());
            ADD_FAILURE() << "the content check let " << c.command << " pass";
        } catch (const ContentError& error) {
            EXPECT_EQ(lines.front(), error.what());
        }
        // Publish refuses it, with those reasons.
        const CommandResult published = EditorCommands::Run(session, "publish");
        EXPECT_FALSE(published.ok);
        for (const std::string& line : lines)
            EXPECT_NE(published.message.find(line), std::string::npos) << published.message;
        // One undo takes back the case's command, so the next case starts from the clean city and
        // its expected index holds.
        ASSERT_TRUE(session.Undo());
    }
    // None of the refused publishes may have left as much as an empty output directory.
    EXPECT_FALSE(fs::exists(_dir / "published"));
}

TEST_F(EditorSessionTest, PublishWritesABundleTheGameReads) {
    EditorSession session(MapDocument::New("Test", 200), Settings());
    Run(session, SmallCity());
    const fs::path picture = kContent / "maps/Downtown.png";
    // Publish takes the output directory and then the picture. Giving the picture is what lets it
    // work here, where none can be rendered.
    const CommandResult result =
        EditorCommands::Run(session, "publish " + (_dir / "out").string() + " " + picture.string());
    ASSERT_TRUE(result.ok) << result.message;
    const std::string archive = ContentFile::ReadText((_dir / "out/Test.v1").string());
    // Taken over the bytes of the archive as written. The same number must be reported in the
    // message, stand in the catalogue entry and open the bundle.
    const unsigned crc = AssetBundle::Crc32(archive);
    EXPECT_NE(result.message.find("crc " + std::to_string(crc)), std::string::npos);
    // The address in the catalogue entry ends at "Test.v", without the version, while the file on
    // disk is "Test.v1".
    EXPECT_NE(result.message.find(
                  MapPublisher::CatalogueEntry("Test", "file://" + (_dir / "out/Test.v").string(), crc)),
              std::string::npos);
    std::string error;
    const auto bundle = AssetBundle::Open(archive, crc, "Test", 1 << 20, error);
    ASSERT_TRUE(bundle) << error;
    // The assets are named after the map, and both must come out byte for byte as they went in.
    EXPECT_EQ(*bundle->LoadAsset("Test.json"), session.document().Text());
    EXPECT_EQ(*bundle->LoadAsset("Test.png"), ContentFile::ReadText(picture.string()));
    // The same map gives the same bytes.
    ASSERT_TRUE(
        EditorCommands::Run(session, "publish " + (_dir / "again").string() + " " + picture.string()).ok);
    EXPECT_EQ(ContentFile::ReadText((_dir / "again/Test.v1").string()), archive);
    // Without a window there is no picture to render.
    EXPECT_FALSE(EditorCommands::Run(session, "publish " + (_dir / "out").string()).ok);
}

TEST_F(EditorSessionTest, AWalledInPointCannotBeReached) {
    EditorSession session(MapDocument::New("Test", 200), Settings());
    Run(session, SmallCity());
    // Four buildings closing a yard around an interest point.
    Run(session, {"add building 40 40 70 42", "add building 40 58 70 60", "add building 40 42 42 58",
                  "add building 68 42 70 58", "add point 55 50"});
    ASSERT_EQ(session.Problems().size(), 1u) << session.Problems()[0].line;
    EXPECT_NE(session.Problems()[0].line.find("interestPoints[2]: no way on foot"), std::string::npos)
        << session.Problems()[0].line;
}

TEST_F(EditorSessionTest, AFullMatchNeedsASpawnPointPerTeam) {
    EditorSession session(MapDocument::New("Test", 200), Settings());
    Run(session, SmallCity());
    // Removing the last spawn point leaves nine for the ten teams of Settings and doesn't renumber
    // the others.
    Run(session, {"select spawn 9", "delete"});
    ASSERT_EQ(session.Problems().size(), 1u);
    EXPECT_NE(session.Problems()[0].line.find("spawners: 9 spawn points for 10 teams"), std::string::npos)
        << session.Problems()[0].line;
    EXPECT_FALSE(EditorCommands::Run(session, "publish").ok);
}

TEST_F(EditorSessionTest, ScriptStopsAtARefusedLineAndSkipsComments) {
    EditorSession session(MapDocument::New("Test", 200), Settings());
    // The refused "add nothing" stands between two valid points, so the number of points tells
    // whether the script went on after it.
    EditScript script("script", {"# a comment", "add point 1 1", "", "look sky #102030", "wait 5",
                                 "add nothing", "add point 2 2"});
    // One step runs all the lines up to the wait, passing over the comment and the empty line, so
    // the sky colour is already set while the script is still unfinished.
    script.Step(session, 0);
    EXPECT_FALSE(script.finished()); // waiting
    EXPECT_EQ(session.document().json()["look"]["sky"], "#102030");
    script.Step(session, 4);
    EXPECT_FALSE(script.finished());
    // The wait of 5 still holds at the step given 4 and is over at this one. The script then meets
    // the refused line and fails, leaving the first point alone on the map.
    script.Step(session, 5);
    EXPECT_TRUE(script.failed());
    EXPECT_EQ(session.document().json()["interestPoints"].size(), 1u);
}
} // namespace
