#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/sdk/PublisherSdk.h"
#include "tests/flow/MatchDriver.h"
#include "tests/progress/TempStore.h"
#include "tests/sdk/EventRows.h"

// The game scene as the program builds it, on a store file of its own, stopped on the
// first home screen.
class GameSceneRun : public ::testing::Test {
protected:
    // The SDK's state is static: each test starts from a launch's.
    struct FreshLaunch {
        FreshLaunch() {
            PublisherSdk::Reset();
            Random::InitState(11);
        }
        ~FreshLaunch() { PublisherSdk::Reset(); }
    } launch;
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
