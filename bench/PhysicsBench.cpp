/*
 * Times how long the physics step takes on a dense moving crowd, and sets the engine's cost beside
 * that of a plain Box2D world. MakeScene builds one deterministic layout, and RunBare and
 * RunEngine each turn it into bodies. Both then repeat the same frame: set the leaders'
 * velocities, steer the followers due that frame, and step with only the step on the clock.
 * StepTimes gathers one sample per frame, and the benchmarks turn the samples into medians, 99th
 * percentiles and ratios. A change to the bodies or the steering in one runner has to be made in
 * the other too, or the ratio compares different work.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <box2d/box2d.h>

#include "game/crowd/GameLayer.h"
#include "game/crowd/GameTag.h"
#include "game/scene/UnitTemplates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

// A full match's crowd: 1 500 units (ten of them leaders running in circles, the others
// steered straight at their leader, half of them rewritten each frame as the crowd
// steering does) among 200 buildings in a 340 x 340 square, for 900 frames of 1/30 s.
// The same bodies are stepped once through the engine, on either solver, and once in bare Box2D.
namespace {
constexpr int kUnits = 1500;
constexpr int kLeaders = 10;
constexpr int kBuildings = 200;
constexpr int kFrames = 900;
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kHalfMap = 170;
constexpr float kSpeed = 10;
// Used only for a follower that is ahead of its leader; one coming from behind keeps pushing
// however close it is.
constexpr float kStopDistance = 10;

// Parallel arrays: units[i] goes with radii[i], and buildings[i] with buildingHalfSizes[i]. The
// first kLeaders units are the leaders, and unit i belongs to leader i % kLeaders.
struct Scene {
    std::vector<b2Vec2> units;
    std::vector<float> radii;
    std::vector<b2Vec2> buildings;
    std::vector<b2Vec2> buildingHalfSizes;
};

// The fixed seed gives every call the same layout, so separate benchmarks measure the same crowd.
// All values come from one generator in sequence, so an added or removed draw shifts everything
// after it.
Scene MakeScene() {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> unit(0, 1);
    const auto range = [&](float low, float high) { return low + (high - low) * unit(random); };
    Scene scene;
    for (int i = 0; i < kBuildings; ++i) {
        // Centres stay 10 inside the map's edge and half sizes are below 5, so no building crosses
        // the border. Buildings may overlap each other and the units' starting points.
        scene.buildings.emplace_back(range(-kHalfMap + 10, kHalfMap - 10),
                                     range(-kHalfMap + 10, kHalfMap - 10));
        scene.buildingHalfSizes.emplace_back(range(1, 5), range(1, 5));
    }
    // Each crowd starts gathered within 25 units of its leader's starting point.
    for (int i = 0; i < kUnits; ++i) {
        // Homes lie evenly on a circle of radius 100. Unit 13 belongs to leader 3: its angle is 2π
        // · 3 / 10, or 108 degrees, which puts its home near (-30.9, 95.1).
        const float leaderAngle = 2 * b2_pi * static_cast<float>(i % kLeaders) / kLeaders;
        const b2Vec2 home(std::cos(leaderAngle) * 100, std::sin(leaderAngle) * 100);
        // A leader stands exactly on its home. The followers' minimum of 2 keeps their centres off
        // the leader's.
        const float angle = range(0, 2 * b2_pi), distance = i < kLeaders ? 0 : range(2, 25);
        scene.units.push_back(home + b2Vec2(std::cos(angle) * distance, std::sin(angle) * distance));
        scene.radii.push_back(i < kLeaders ? 1.0f : range(0.5f, 1.0f));
    }
    return scene;
}

// Leaders run around the map centre, each on its own circle and in its own sense.
b2Vec2 LeaderVelocity(int leader, const b2Vec2& position) {
    // The position turned a quarter counter-clockwise. At (100, 0) the tangent is (0, 1), so an
    // even leader gets (0, 10) and an odd one (0, -10).
    b2Vec2 tangent(-position.y, position.x);
    tangent.Normalize();
    return (leader % 2 ? -kSpeed : kSpeed) * tangent;
}

// The crowd steering law: straight at the leader, except close ahead of it.
b2Vec2 FollowerVelocity(const b2Vec2& position, const b2Vec2& leader, const b2Vec2& leaderHeading) {
    b2Vec2 toLeader = leader - position;
    // Normalize returns the length from before the call, so this one line yields both the distance
    // and the unit direction.
    const float distance = toLeader.Normalize();
    // A negative dot product means the follower is in front. With the leader at (0, 0) heading (1,
    // 0), a follower at (4, 0) gives -4 at distance 4 and stops; one at (-4, 0) gives 4 and runs
    // on at (10, 0).
    const bool aheadAndClose = b2Dot(leaderHeading, leader - position) < 0 && distance < kStopDistance;
    return aheadAndClose ? b2Vec2(0, 0) : kSpeed * toLeader;
}

// Even followers are steered on even frames and odd ones on odd frames, 745 of the 1490 each time.
// The rest keep the velocity the last step left them.
bool SteeredThisFrame(int unit, int frame) {
    return unit >= kLeaders && unit % 2 == frame % 2;
}

using Clock = std::chrono::steady_clock;

struct StepTimes {
    std::vector<double> milliseconds;

    void Add(Clock::duration elapsed) {
        milliseconds.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
    }
    double Total() const {
        double total = 0;
        for (const double ms : milliseconds)
            total += ms;
        return total;
    }
    // Nearest-rank percentile, without interpolation: of 900 samples, 0.5 picks sorted index 449
    // and 0.99 picks index 890. It needs at least one sample and a fraction above 0.
    double Percentile(double fraction) const {
        // Sorting a copy leaves the samples in frame order.
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        const auto index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size()))) - 1;
        return sorted[std::min(index, sorted.size() - 1)];
    }
};

StepTimes RunBare(const Scene& scene) {
    b2World world(b2Vec2(0, 0));
    world.SetContinuousPhysics(false);
    for (int i = 0; i < kBuildings; ++i) {
        // A b2BodyDef is static unless told otherwise, so the buildings never move.
        b2BodyDef def;
        def.position = scene.buildings[static_cast<size_t>(i)];
        b2PolygonShape box;
        box.SetAsBox(scene.buildingHalfSizes[static_cast<size_t>(i)].x,
                     scene.buildingHalfSizes[static_cast<size_t>(i)].y);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = 0;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    std::vector<b2Body*> units;
    for (int i = 0; i < kUnits; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = scene.units[static_cast<size_t>(i)];
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = scene.radii[static_cast<size_t>(i)];
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.friction = 0;
        body->CreateFixture(&fixture);
        b2MassData mass; // every body weighs 1, as in the engine
        body->GetMassData(&mass);
        // The inertia must be divided by the old mass before that mass is overwritten. A circle of
        // radius 0.5 has mass 0.785 and inertia 0.098; scaled to mass 1, its inertia becomes
        // 0.125.
        mass.I /= mass.mass;
        mass.mass = 1;
        body->SetMassData(&mass);
        units.push_back(body);
    }
    StepTimes times;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Leaders come first, so followers read the heading their leader has in this frame.
        for (int i = 0; i < kLeaders; ++i)
            units[static_cast<size_t>(i)]->SetLinearVelocity(
                LeaderVelocity(i, units[static_cast<size_t>(i)]->GetPosition()));
        for (int i = kLeaders; i < kUnits; ++i)
            if (SteeredThisFrame(i, frame)) {
                const b2Body& leader = *units[static_cast<size_t>(i % kLeaders)];
                b2Vec2 heading = leader.GetLinearVelocity();
                heading.Normalize();
                units[static_cast<size_t>(i)]->SetLinearVelocity(FollowerVelocity(
                    units[static_cast<size_t>(i)]->GetPosition(), leader.GetPosition(), heading));
            }
        // The clock starts after the steering, so only the solver's step is counted.
        const Clock::time_point start = Clock::now();
        world.Step(kFrame, 8, 3);
        times.Add(Clock::now() - start);
    }
    return times;
}

using GridTriggers = PhysicsSettings::GridTriggers;
using Solver = PhysicsSettings::Solver;

const char* NameOf(Solver solver) {
    return solver == Solver::Crowd ? "crowd solver" : "Box2D";
}

// Each unit's reach: a trigger child of radius 1 on a layer that meets only itself, as the game's.
void AddReach(GameObject& unit) {
    GameObject* reach = GameObject::Create("Trigger", &unit.transform());
    reach->SetTag(GameTag::Minion);
    reach->SetLayer(UnitTemplates::kTriggerLayer);
    auto* sphere = reach->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    sphere->SetIsTrigger(true);
    sphere->SetGridTrigger(true);
}

// Walks the whole row of the reach layer in the collision matrix, ignoring each pair except the
// layer with itself.
void KeepReachToItself() {
    const Layer reach = UnitTemplates::kTriggerLayer;
    for (int index = 0; index < LayerMask::LayerCount; ++index) {
        const Layer layer{static_cast<uint8_t>(index)};
        Physics::IgnoreLayerCollision(reach, layer, layer != reach);
    }
}

// The scene stepped through the engine by the solver, with the units' reach answered as
// asked, or without it.
StepTimes RunEngine(const Scene& scene, Solver solver, std::optional<GridTriggers> reach = std::nullopt) {
    // Declared outside the block so the samples outlive the engine, which is destroyed at the
    // block's end, before Physics::Reset.
    StepTimes times;
    {
        Engine engine;
        // The solver and trigger settings are chosen before the first body exists.
        Physics::settings().solver = solver;
        if (reach) {
            Physics::settings().gridTriggers = *reach;
            KeepReachToItself();
        }
        GameObject* map = GameObject::Create("Map");
        for (int i = 0; i < kBuildings; ++i) {
            const b2Vec2 at = scene.buildings[static_cast<size_t>(i)];
            const b2Vec2 half = scene.buildingHalfSizes[static_cast<size_t>(i)];
            GameObject* building = GameObject::Create("Building", &map->transform());
            building->SetTag(GameTag::Obstacle);
            building->SetLayer(GameLayer::Obstacle);
            building->transform().SetPosition(Vector3{at.x, at.y, 0});
            auto* box = building->AddComponent<BoxCollider>();
            // SetSize takes full extents where Box2D's SetAsBox takes halves, hence the doubling.
            box->SetSize(Vector3{2 * half.x, 2 * half.y, 4});
            // The box spans z from -4 to 0, which takes in the units' height of -0.5.
            box->SetCenter(Vector3{0, 0, -2});
        }
        // Units live under a container, as in the game.
        GameObject* content = GameObject::Create("MinionContent", &map->transform());
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < kUnits; ++i) {
            const b2Vec2 at = scene.units[static_cast<size_t>(i)];
            GameObject* unit = GameObject::Create("Minion", &content->transform());
            unit->SetTag(GameTag::Minion);
            unit->SetLayer(GameLayer::Minion);
            unit->transform().SetPosition(Vector3{at.x, at.y, -0.5f});
            bodies.push_back(unit->AddComponent<Rigidbody>());
            unit->AddComponent<SphereCollider>()->SetRadius(scene.radii[static_cast<size_t>(i)]);
            if (reach)
                AddReach(*unit);
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < kLeaders; ++i) {
                const Vector3 p = bodies[static_cast<size_t>(i)]->transform().position();
                const b2Vec2 v = LeaderVelocity(i, b2Vec2(p.x, p.y));
                bodies[static_cast<size_t>(i)]->SetVelocity(Vector3{v.x, v.y, 0});
            }
            for (int i = kLeaders; i < kUnits; ++i)
                if (SteeredThisFrame(i, frame)) {
                    const Rigidbody& leader = *bodies[static_cast<size_t>(i % kLeaders)];
                    const Vector3 l = leader.transform().position(), lv = leader.velocity();
                    b2Vec2 heading(lv.x, lv.y);
                    heading.Normalize();
                    const Vector3 p = bodies[static_cast<size_t>(i)]->transform().position();
                    const b2Vec2 v = FollowerVelocity(b2Vec2(p.x, p.y), b2Vec2(l.x, l.y), heading);
                    bodies[static_cast<size_t>(i)]->SetVelocity(Vector3{v.x, v.y, 0});
                }
            const Clock::time_point start = Clock::now();
            // Physics is stepped directly, not through Engine::Frame, so no other per-frame work
            // enters the time.
            Physics::Simulate(kFrame);
            times.Add(Clock::now() - start);
        }
    }
    Physics::Reset();
    return times;
}

// The prefix keeps two runs apart in one result: "bare_" gives bare_median_ms, an empty one plain
// median_ms.
void Report(benchmark::State& state, const char* prefix, const StepTimes& times) {
    state.counters[std::string(prefix) + "median_ms"] = times.Percentile(0.5);
    state.counters[std::string(prefix) + "p99_ms"] = times.Percentile(0.99);
}

void BM_PhysicsDenseCrowd(benchmark::State& state, Solver solver) {
    const Scene scene = MakeScene();
    for (auto _ : state) {
        const StepTimes bare = RunBare(scene);
        const StepTimes engine = RunEngine(scene, solver);
        // Manual time is in seconds and stands for one step: a total of 1800 ms over 900 frames is
        // reported as 2 ms.
        state.SetIterationTime(engine.Total() / 1000 / kFrames);
        Report(state, "", engine);
        Report(state, "bare_", bare);
        // Above 1 the engine is slower than bare Box2D. The budget is only printed; going over it
        // fails nothing.
        const double ratio = engine.Percentile(0.5) / bare.Percentile(0.5);
        state.counters["ratio"] = ratio;
        std::printf("dense crowd step on the %s: median %.3f ms, p99 %.3f ms; bare Box2D: median %.3f ms, "
                    "p99 %.3f ms; ratio %.3f (budget 1.3)\n",
                    NameOf(solver), engine.Percentile(0.5), engine.Percentile(0.99), bare.Percentile(0.5),
                    bare.Percentile(0.99), ratio);
    }
}
// One iteration already covers 900 steps in each world, so it is not repeated.
BENCHMARK_CAPTURE(BM_PhysicsDenseCrowd, box2d, Solver::Box2D)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PhysicsDenseCrowd, crowd, Solver::Crowd)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same crowd with each unit's reach, stepped by Box2D: the trigger grid against Box2D's
// sensors.
void BM_ReachGrid(benchmark::State& state) {
    const Scene scene = MakeScene();
    for (auto _ : state) {
        // Both runs use the same solver and scene, so the ratio isolates how triggers are
        // answered; below 1 the grid is faster.
        const StepTimes grid = RunEngine(scene, Solver::Box2D, GridTriggers::Grid);
        const StepTimes sensors = RunEngine(scene, Solver::Box2D, GridTriggers::Box2D);
        state.SetIterationTime(grid.Total() / 1000 / kFrames);
        Report(state, "", grid);
        Report(state, "sensors_", sensors);
        const double ratio = grid.Percentile(0.5) / sensors.Percentile(0.5);
        state.counters["ratio"] = ratio;
        std::printf(
            "dense crowd step with reach: grid median %.3f ms, p99 %.3f ms; Box2D sensors median %.3f ms, "
            "p99 %.3f ms; ratio %.3f\n",
            grid.Percentile(0.5), grid.Percentile(0.99), sensors.Percentile(0.5), sensors.Percentile(0.99),
            ratio);
    }
}
BENCHMARK(BM_ReachGrid)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The baseline alone, for a Box2D figure without the engine runs.
void BM_PhysicsDenseCrowdBareBox2D(benchmark::State& state) {
    const Scene scene = MakeScene();
    for (auto _ : state) {
        const StepTimes bare = RunBare(scene);
        state.SetIterationTime(bare.Total() / 1000 / kFrames);
        Report(state, "", bare);
    }
}
BENCHMARK(BM_PhysicsDenseCrowdBareBox2D)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
