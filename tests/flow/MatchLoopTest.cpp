#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/content/AchievementKeys.h"
#include "game/content/PrefsKeys.h"
#include "game/flow/MatchState.h"
#include "tests/flow/GameSceneRun.h"

namespace {

// The experience a match earns by the place in its report (0: the place could not be told).
constexpr std::array<int, 11> kXpByPlace{2, 20, 10, 5, 2, 2, 2, 1, 1, 1, 1};

// What the store must hold after the matches whose reports are in the events table.
struct Expected {
    int xp = 0;
    int bestScore = 0;
    size_t matches = 0;
};

Expected FromReports(const std::vector<EventRow>& rows) {
    Expected expected;
    for (const EventRow& row : rows) {
        if (row.name != "Game Finished")
            continue;
        ++expected.matches;
        expected.xp += kXpByPlace.at(row.properties.at("Position").get<size_t>());
        expected.bestScore = std::max(expected.bestScore, row.properties.at("Score").get<int>() + 1);
    }
    return expected;
}

size_t Count(const std::vector<EventRow>& rows, const std::string& name) {
    return static_cast<size_t>(
        std::count_if(rows.begin(), rows.end(), [&name](const EventRow& row) { return row.name == name; }));
}

void ExpectStoreHolds(const Expected& expected) {
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_XP), expected.xp);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::PLAYER_PREFS_BEST_SCORE), expected.bestScore);
    EXPECT_EQ(Prefs::GetInt(PrefsKeys::QUILLBOX_GAME_COUNT), static_cast<int>(expected.matches));
    EXPECT_EQ(Prefs::GetInt(std::string(AchievementKeyName(AchievementKeys::GamePlayed))),
              static_cast<int>(expected.matches));
}

class MatchLoopTest : public GameSceneRun {};

TEST_F(MatchLoopTest, ThreeMatchesLeaveTheirResultsInTheStoreAndNothingElseSurvives) {
    for (const bool killed : {false, true, false}) {
        SCOPED_TRACE(killed);
        ASSERT_TRUE(MatchState::Get().IsOnHome());
        const Ref<GameObject> controller = &Game().gameObject();
        const Ref<GameObject> player = Minions().Player;
        ASSERT_TRUE(driver.PlayMatch(killed));
        EXPECT_FALSE(controller) << "the controller of the last match is gone";
        EXPECT_FALSE(player) << "and so is its crowd";
        ASSERT_TRUE(MatchState::Get().IsOnHome());
    }

    const std::vector<EventRow> rows = ReadEventRows(store.path());
    EXPECT_EQ(Count(rows, "Game Started"), 3u);
    const Expected expected = FromReports(rows);
    ASSERT_EQ(expected.matches, 3u);
    store.Reopen(); // as the next launch finds it
    ExpectStoreHolds(expected);
}

constexpr const char* kChildStore = "THRONGS_KILLED_CHILD_STORE";
constexpr const char* kChildPipe = "THRONGS_KILLED_CHILD_PIPE";

// The child plays two whole matches, starts a third and tells the parent, then plays on
// until it is killed.
[[noreturn]] void PlayUntilKilled(const std::string& storePath, int tellParent) {
    Prefs::Open(storePath);
    Engine engine;
    const MatchDriver driver(engine);
    if (!driver.PlayMatch(false) || !driver.PlayMatch(true))
        _exit(1);
    MatchDriver::Game().GameStart();
    driver.Seconds(1);
    const char midMatch = 'm';
    if (write(tellParent, &midMatch, 1) != 1)
        _exit(1);
    for (;;)
        driver.Frames(1);
}

// The child's side, in a process of its own that the test below starts; skipped in any
// other run.
TEST(MatchLoopKilledChild, PlaysUntilKilled) {
    const char* storePath = std::getenv(kChildStore);
    const char* pipe = std::getenv(kChildPipe);
    if (!storePath || !pipe)
        GTEST_SKIP() << "the child of MatchLoopKilledTest";
    PlayUntilKilled(storePath, std::atoi(pipe));
}

// A fresh process rather than a fork: whatever threads the suite started before, the
// child has none it cannot see.
pid_t StartChild(const std::string& storePath, int tellParent) {
    std::vector<std::string> environment{std::string(kChildStore) + "=" + storePath,
                                         std::string(kChildPipe) + "=" + std::to_string(tellParent)};
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=MatchLoopKilledChild.PlaysUntilKilled";
    char* argv[] = {program.data(), filter.data(), nullptr};
    pid_t child = -1;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) == 0 ? child : -1;
}

TEST(MatchLoopKilledTest, AKillMidMatchLosesNothingAlreadyStored) {
    const TempStore store;
    Prefs::Close(); // the child opens its own connection
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC); // the child keeps only the end it writes
    const pid_t child = StartChild(store.path(), pipeEnds[1]);
    ASSERT_GE(child, 0);
    close(pipeEnds[1]);
    char told = 0;
    const bool midMatch = read(pipeEnds[0], &told, 1) == 1;
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(midMatch) << "the child stopped before its third match";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    store.Reopen();
    const std::vector<EventRow> rows = ReadEventRows(store.path());
    EXPECT_EQ(Count(rows, "Game Started"), 3u);
    const Expected expected = FromReports(rows);
    EXPECT_EQ(expected.matches, 2u);
    ExpectStoreHolds(expected);
}

} // namespace
