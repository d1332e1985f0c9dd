#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/devtools/Autopilot.h"
#include "game/devtools/RunMonitor.h"
#include "game/scene/GameSceneAssembly.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "tests/progress/TempStore.h"

// One headless match as `throngs --headless --autoplay --seed N --matches 1` plays it on a
// fresh store, with every contact dispatched on the way written down, so that the reach
// triggers answered by the grid can be held against Box2D's sensors, and one solver's match
// against the other's.
struct ReachMatch {
    using GridTriggers = PhysicsSettings::GridTriggers;
    // Frame, the pair's two colliders by registration, and whether it is a trigger pair.
    using Contact = std::array<uint64_t, 4>;

    std::vector<Contact> reachBegins; // pairs of two reach triggers
    std::vector<Contact> contacts;    // every other contact
    MatchRecord result;
    int frames = 0;

    static ReachMatch Play(unsigned seed, int matchSeconds, GridTriggers answer,
                           PhysicsSettings::Solver solver = PhysicsSettings::Solver::Box2D) {
        constexpr float kFrame = 1.0f / 30.0f;
        constexpr int kFrameLimit = 30 * 60 * 5;
        ReachMatch match;
        PublisherSdk::Reset();
        Random::InitState(seed);
        const TempStore store;
        {
            Engine engine;
            PhysicsWorld& world = PhysicsWorld::Get();
            world.settings.gridTriggers = answer;
            world.settings.solver = solver;
            world.onDispatch = [&match](const PendingContact& contact) {
                const Contact entry{static_cast<uint64_t>(Time::frameCount), contact.a->serial(),
                                    contact.b->serial(), contact.trigger};
                const bool reach = contact.a->gridTrigger() && contact.b->gridTrigger();
                (reach ? match.reachBegins : match.contacts).push_back(entry);
            };
            RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
            engine.LoadSceneNow(0);
            GameObject* tools = GameObject::Create("Devtools");
            Object::DontDestroyOnLoad(tools);
            const auto* monitor = tools->AddComponent<RunMonitor>(RunMonitor::Plan{1, matchSeconds, false});
            tools->AddComponent<Autopilot>();
            for (; match.frames < kFrameLimit && !monitor->done(); ++match.frames)
                engine.Frame(kFrame);
            match.result = monitor->lastMatch();
            PhysicsWorld::Get().onDispatch = nullptr;
        }
        PublisherSdk::Reset();
        return match;
    }

    // The standings as one line, for messages.
    std::string Standings() const {
        std::string line;
        for (const MatchRecord::Standing& row : result.standings)
            line += std::to_string(row.team) + ":" + std::to_string(row.size) + (row.dead ? "x " : " ");
        return line;
    }
};
