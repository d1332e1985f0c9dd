#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "tests/flow/MatchDriver.h"
#include "tests/progress/TempStore.h"
#include "tests/sdk/EventRows.h"

// The game scene as the program builds it, on a store file of its own, stopped on the
// first home screen.
class GameSceneRun : public ::testing::Test {
protected:
    // Seeded before the engine builds the scene.
    struct Seed {
        Seed() { Random::InitState(11); }
    } seed;
    TempStore store;
    Engine engine;
    MatchDriver driver{engine};

    static GameManager& Game() { return MatchDriver::Game(); }
    static MinionManager& Minions() { return MatchDriver::Minions(); }

    std::vector<EventRow> Rows(const std::string& name) const {
        std::vector<EventRow> rows = ReadEventRows(store.path());
        std::erase_if(rows, [&name](const EventRow& row) { return row.name != name; });
        return rows;
    }
};
