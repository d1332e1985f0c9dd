/*
 * Drives a pathfinder through whole engine frames and checks when requests are answered, in what
 * order and with what result. Requests go out through PathSeeker components, either from a
 * component's Update or straight from the test body, and their callbacks log walker name, frame
 * number and path into one shared list. A scan has to come before a request can succeed, and
 * frames have to run before its answer arrives. Jobs run inline unless a test switches to workers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/jobs/JobSystem.h"
#include "platform/pathfinding/PathSeeker.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/Engine.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs a test's code in its Update, as the game's components ask for paths.
class Caller final : public Component {
public:
    // May be empty, and then Update does nothing. The handlers capture test locals by reference,
    // so no frame may run once those locals are gone.
    std::function<void()> onUpdate;

private:
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
};

std::string Numbered(const char* prefix, int number) {
    std::ostringstream name;
    name << prefix << number;
    return name.str();
}

struct Answer {
    std::string who;
    int frame = 0;
    Path path;
};

class PathfinderTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    PathfinderTest() {
        JobSystem::SetInline(true);
        pathfinder = GameObject::Create("Pathfinder")->AddComponent<Pathfinder>();
        pathfinder->graphSettings.width = pathfinder->graphSettings.depth = 40;
        pathfinder->graphSettings.nodeSize = 1;
        // Returns a copy of the member list as it is at the call, so a test changes the graph by
        // editing obstacles and scanning again.
        pathfinder->obstacleSource = [this] { return obstacles; };
        caller = GameObject::Create("Caller")->AddComponent<Caller>();
    }
    // Both settings are static and would otherwise carry over into the next test.
    ~PathfinderTest() override {
        JobSystem::SetInline(false);
        Console::SetSink({});
    }

    PathSeeker* Walker(const std::string& name) {
        return GameObject::Create(name)->AddComponent<PathSeeker>();
    }
    // Asks for a path whose answer is logged under the walker's name.
    void Ask(PathSeeker* walker, const Vector3& start, const Vector3& end) {
        // The name is copied into the callback, so logging does not need the walker. The path is
        // moved out, so nothing should read the passed Path afterwards.
        walker->StartPath(start, end, [this, name = walker->gameObject().name()](Path& path) {
            answers.push_back({name, Time::frameCount, std::move(path)});
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }

    // The same sixty requests from one frame's updates: each answer's walker, delay in
    // frames and waypoints.
    std::vector<std::string> AskManyAndLog() {
        answers.clear();
        std::vector<PathSeeker*> walkers;
        for (int i = 0; i < 60; ++i)
            walkers.push_back(Walker(Numbered("w", i)));
        // The number of the next frame to run. Three frames follow, and comparing with this value
        // makes the handler send its requests in the first of them only.
        const int asked = Time::frameCount + 1;
        caller->onUpdate = [&] {
            // The remainders by 7, 11 and 5 repeat together only after 385 steps, so the sixty
            // requests all differ. For i = 8 the start is (-17.5, -18) and the end is (-6, -7).
            if (Time::frameCount == asked)
                for (int i = 0; i < 60; ++i)
                    Ask(walkers[static_cast<size_t>(i)], {-18.5f + static_cast<float>(i % 7), -18, 0},
                        {18 - static_cast<float>(i % 11) * 3, 17 - static_cast<float>(i % 5) * 8, 0});
        };
        Frames(3);
        // The handler refers to asked and walkers, which go out of scope when this method returns.
        caller->onUpdate = nullptr;
        std::vector<std::string> log;
        for (const Answer& answer : answers) {
            std::ostringstream line;
            // The frame is logged relative to the request, so runs made at different times can be
            // compared. Nine significant digits tell any two different floats apart.
            line << std::setprecision(9) << answer.who << " +" << answer.frame - asked << ":";
            for (const Vector3& point : answer.path.vectorPath)
                line << " " << point.x << "," << point.y;
            log.push_back(line.str());
        }
        return log;
    }

    Engine engine;
    Pathfinder* pathfinder = nullptr;
    Caller* caller = nullptr;
    std::vector<ObstacleBox> obstacles;
    std::vector<Answer> answers;
};

TEST_F(PathfinderTest, AnswerComesAtTheStartOfTheFrameAfterTheRequest) {
    pathfinder->Scan();
    PathSeeker* walker = Walker("w");
    std::vector<std::string> order;
    std::vector<int> requested;
    caller->onUpdate = [&] {
        order.push_back("update " + std::to_string(Time::frameCount) + " after " +
                        std::to_string(answers.size()) + " answers");
        if (Time::frameCount <= 3) {
            requested.push_back(Time::frameCount);
            // The end's y is the frame number, so the last waypoint shows which request an answer
            // belongs to. One walker can serve all three because each answer arrives before the
            // next request is made.
            Ask(walker, {-5, 0, 0}, {5, static_cast<float>(Time::frameCount), 0});
        }
    };
    Frames(5);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_THAT(requested, ElementsAre(1, 2, 3));
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].frame, requested[i] + 1);
        EXPECT_FALSE(answers[i].path.error());
        EXPECT_EQ(answers[i].path.vectorPath.back(), Vector3(5, static_cast<float>(i + 1), 0));
    }
    // Each answer is in before the other components' updates of its frame.
    EXPECT_THAT(order, ElementsAre("update 1 after 0 answers", "update 2 after 1 answers",
                                   "update 3 after 2 answers", "update 4 after 3 answers",
                                   "update 5 after 3 answers"));
}

TEST_F(PathfinderTest, RequestFromOutsideAFrameIsAnsweredAfterTheFrameThatSendsItOut) {
    pathfinder->Scan();
    Frames(2);
    // Frames 1 and 2 are over, so frame 3 sends the request out and frame 4 brings the answer. A
    // request made during an Update goes out in that same frame instead.
    Ask(Walker("w"), {-5, 0, 0}, {5, 0, 0});
    Frames(1);
    EXPECT_THAT(answers, IsEmpty());
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].frame, 4);
}

TEST_F(PathfinderTest, BurstBeyondTheFrameBudgetIsAnsweredInOrderOverTheNextFrames) {
    pathfinder->Scan();
    // Seven requests from frame 1 at three a frame: w0 to w2 are answered in frame 2, w3 to w5 in
    // frame 3 and w6 in frame 4.
    pathfinder->maxRequestsPerFrame = 3;
    std::vector<PathSeeker*> walkers;
    for (int i = 0; i < 7; ++i)
        walkers.push_back(Walker(Numbered("w", i)));
    caller->onUpdate = [&] {
        if (Time::frameCount == 1)
            for (int i = 0; i < 7; ++i)
                Ask(walkers[static_cast<size_t>(i)], {-5, 0, 0}, {5, static_cast<float>(i), 0});
    };
    Frames(5);
    std::vector<std::string> who;
    std::vector<int> frames;
    for (const Answer& answer : answers) {
        who.push_back(answer.who);
        frames.push_back(answer.frame);
    }
    EXPECT_THAT(who, ElementsAre("w0", "w1", "w2", "w3", "w4", "w5", "w6"));
    EXPECT_THAT(frames, ElementsAre(2, 2, 2, 3, 3, 3, 4));
    EXPECT_EQ(pathfinder->pendingCount(), 0);
}

TEST_F(PathfinderTest, UnanswerableRequestsComeBackAsErrorsOnTheNextFrameToo) {
    // The walker stands in a walled-in square.
    obstacles = {{{0, 4}, {9, 1}, 0}, {{0, -4}, {9, 1}, 0}, {{4, 0}, {1, 9}, 0}, {{-4, 0}, {1, 9}, 0}};
    pathfinder->Scan();
    PathSeeker* inside = Walker("inside");
    PathSeeker* offGrid = Walker("offGrid");
    caller->onUpdate = [&] {
        if (Time::frameCount == 1) {
            // Two walkers are needed, since a second request from the same one would replace the
            // first. The other walker's end at y = 30 lies beyond the grid, which reaches 20 from
            // the origin.
            Ask(inside, {0, 0, 0}, {15, 15, 0});
            Ask(offGrid, {15, 15, 0}, {15, 30, 0});
        }
    };
    Frames(3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].path.errorKind, PathError::Unreachable);
    EXPECT_EQ(answers[1].path.errorKind, PathError::EndOffGrid);
    for (const Answer& answer : answers) {
        EXPECT_EQ(answer.frame, 2);
        EXPECT_TRUE(answer.path.error());
        EXPECT_THAT(answer.path.vectorPath, IsEmpty());
    }
}

TEST_F(PathfinderTest, RequestBeforeTheFirstScanReportsThatThereIsNoGraph) {
    // Nothing has been scanned yet, but the request still gets its callback, with an error in
    // place of a path.
    Ask(Walker("w"), {0, 0, 0}, {5, 5, 0});
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].path.errorKind, PathError::NoGraph);
}

TEST_F(PathfinderTest, RescanAfterAddingAnObstacleChangesThePath) {
    pathfinder->Scan();
    PathSeeker* walker = Walker("w");
    Ask(walker, {-10, 0, 0}, {10, 0, 0});
    Frames(2);
    // The wall covers y from -10 to 10 and cuts the straight line, so the second path needs at
    // least one corner between its two ends. The first request is already answered by now and
    // keeps its two points.
    obstacles.push_back({{0, 0}, {1, 20}, 0});
    pathfinder->Scan();
    Ask(walker, {-10, 0, 0}, {10, 0, 0});
    Frames(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].path.vectorPath.size(), 2u);
    ASSERT_GT(answers[1].path.vectorPath.size(), 2u);
    for (size_t i = 0; i + 1 < answers[1].path.vectorPath.size(); ++i)
        EXPECT_TRUE(pathfinder->graph()->LineOfSight(answers[1].path.vectorPath[i],
                                                     answers[1].path.vectorPath[i + 1]));
}

TEST_F(PathfinderTest, OnlyTheLatestRequestOfAWalkerIsAnswered) {
    pathfinder->Scan();
    PathSeeker* walker = Walker("w");
    Ask(walker, {0, 0, 0}, {5, 5, 0});
    Frames(1); // the first is out on the workers when the second replaces it
    Ask(walker, {0, 0, 0}, {-5, -5, 0});
    Frames(3);
    ASSERT_EQ(answers.size(), 1u);
    // The two ends lie in opposite directions, so the last waypoint tells which request was
    // answered.
    EXPECT_EQ(answers[0].path.vectorPath.back(), Vector3(-5, -5, 0));
}

TEST_F(PathfinderTest, DestroyedWalkerGetsNoAnswer) {
    pathfinder->Scan();
    PathSeeker* gone = Walker("gone");
    PathSeeker* kept = Walker("kept");
    Ask(gone, {0, 0, 0}, {5, 5, 0});
    Ask(kept, {0, 0, 0}, {5, 5, 0});
    Frames(1);
    // Destroyed after the frame that sent both requests out, so the answer has to be dropped on
    // its way back while the identical request of the other walker still comes through.
    Object::DestroyImmediate(&gone->gameObject());
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].who, "kept");
}

TEST_F(PathfinderTest, WithoutAPathfinderTheRequestIsDroppedWithAWarning) {
    Object::DestroyImmediate(&pathfinder->gameObject());
    EXPECT_EQ(Pathfinder::Find(), nullptr);
    std::vector<std::string> lines;
    Console::SetSink([&lines](Console::Level, std::string_view line) { lines.emplace_back(line); });
    Ask(Walker("w"), {0, 0, 0}, {5, 5, 0});
    Frames(2);
    EXPECT_THAT(answers, IsEmpty());
    // The match is exact: one warning for the request, although two frames run.
    EXPECT_THAT(lines, ElementsAre("PathSeeker: no Pathfinder in the scene, path request dropped"));
}

TEST_F(PathfinderTest, WorkersAnswerExactlyAsInlineJobsDo) {
    obstacles = {
        {{0, -2.5f}, {1, 25}, 0}, {{-10, 8}, {12, 1}, 0}, {{9, 3}, {6, 6}, 0.3f}, {{-9, -9}, {3, 8}, 1}};
    pathfinder->Scan();
    const std::vector<std::string> inlineRun = AskManyAndLog();
    JobSystem::SetInline(false);
    // Creates new walkers under the same names, so the two logs should match line by line,
    // including the order of the answers.
    const std::vector<std::string> workerRun = AskManyAndLog();
    // Without this check two empty logs would count as equal.
    ASSERT_EQ(inlineRun.size(), 60u);
    EXPECT_EQ(workerRun, inlineRun);
}

TEST_F(PathfinderTest, DestroyingThePathfinderWaitsForItsWorkers) {
    JobSystem::SetInline(false);
    pathfinder->Scan();
    // Each request gets a walker of its own, so none replaces another and all 200 stay pending.
    for (int i = 0; i < 200; ++i)
        Ask(Walker("w"), {-18, -18, 0}, {18, 18 - static_cast<float>(i % 30), 0});
    Frames(1); // out on the workers now
    // Jobs may still be running at this point. The frames run afterwards check that none of their
    // results reaches a callback.
    Object::DestroyImmediate(&pathfinder->gameObject());
    EXPECT_EQ(Pathfinder::Find(), nullptr);
    Frames(2);
    EXPECT_THAT(answers, IsEmpty());
}

} // namespace
