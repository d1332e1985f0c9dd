#include <benchmark/benchmark.h>

#include "bench/CrowdControllers.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/scene/UnitTemplates.h"
#include "game/skins/InventoryManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"

// The crowd controller's frame pass in a full match: ten crowds of 150 members (1 500 in
// all) following leaders that run around the map centre, each on its own circle. Larger
// crowds spread over a larger map at the same density, so that the cost per unit shows
// how the frame grows with the crowd.
namespace {
constexpr int kTeams = 10;
constexpr int kMembersPerTeam = 150;
constexpr float kCircleRadius = 100;
constexpr float kCrowdRadius = 25;
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kLeaderSpeed = 10;
constexpr int kWarmUpFrames = 60;

using Clock = std::chrono::steady_clock;
using Solver = PhysicsSettings::Solver;

class CrowdMatch {
public:
    explicit CrowdMatch(Solver solver, int membersPerTeam = kMembersPerTeam) {
        Prefs::DeleteAll();
        Random::InitState(2024);
        Physics::settings().solver = solver;
        auto bodies = std::make_shared<Material>();
        {
            Engine::BuildScope scope(_engine);
            CrowdControllers::Create();
        }
        _engine.Frame(kFrame);
        GameManager::Get().GameStart();
        const float spread = std::sqrt(static_cast<float>(membersPerTeam) / kMembersPerTeam);
        for (int slot = 0; slot < kTeams; ++slot) {
            const TeamId team = TeamId::FromSlot(slot);
            const float angle = 2 * 3.14159265f * static_cast<float>(team.id()) / kTeams;
            const Vector3 home{std::cos(angle) * kCircleRadius * spread,
                               std::sin(angle) * kCircleRadius * spread, -0.5f};
            GameObject* leader =
                Object::Instantiate(UnitTemplates::Leader(bodies), home, Quaternion::identity());
            MinionManager::Get().AddLeader(*leader->GetComponent<MinionLeader>(), team);
            _leaders.push_back(leader->GetComponent<Rigidbody>());
            for (int i = 0; i < membersPerTeam; ++i) {
                const Vector2 at = Random::InsideUnitCircle() * (kCrowdRadius * spread);
                CrowdControllers::EnrolledMember(bodies, home + Vector3{at.x, at.y, 0}, team);
            }
        }
        for (int frame = 0; frame < kWarmUpFrames; ++frame)
            Frame();
    }
    ~CrowdMatch() {
        _engine.Shutdown();
        Physics::Reset();
    }

    // The crowd controller's own pass, as its update runs it.
    void Frame() {
        DriveLeaders();
        _engine.Frame(kFrame);
    }

    void DriveLeaders() {
        for (size_t i = 0; i < _leaders.size(); ++i) {
            Rigidbody& body = *_leaders[i];
            const Vector3 at = body.transform().position();
            // Perpendicular to the position: at (100, 0) an even index heads for (0, 10),
            // anticlockwise, and an odd one for (0, -10). It must be renewed every frame, or the
            // leader would leave its circle in a straight line.
            Vector3 tangent = Vector3{-at.y, at.x, 0}.normalized() * (i % 2 ? -kLeaderSpeed : kLeaderSpeed);
            body.SetVelocity(tangent);
            // Keeps the forward axis and turns the up axis to the direction of travel.
            body.transform().SetRotation(Quaternion::LookRotation(Vector3::forward(), tangent));
        }
    }

    Engine _engine;
    // Borrowed pointers in slot order; the index parity picks the running direction.
    std::vector<Rigidbody*> _leaders;
};

double Milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// The pass outside the physics step: what the frame pass does once the world has stepped
// (walking the wanderers and steering every crowd), timed alone.
void BM_CrowdPassOutsidePhysics(benchmark::State& state) {
    CrowdMatch match(Solver::Box2D);
    MinionManager& minions = MinionManager::Get();
    double physics = 0;
    for (auto _ : state) {
        match.DriveLeaders();
        const Clock::time_point start = Clock::now();
        Physics::Simulate(kFrame);
        const Clock::time_point stepped = Clock::now();
        minions.SetMinionsVelocityAndCheckVictim();
        const Clock::time_point end = Clock::now();
        physics += Milliseconds(stepped - start);
        state.SetIterationTime(std::chrono::duration<double>(end - stepped).count());
        Time::time += kFrame;
    }
    state.counters["physics_ms"] = physics / static_cast<double>(state.iterations());
    state.counters["members"] = static_cast<double>(kTeams * kMembersPerTeam);
}
BENCHMARK(BM_CrowdPassOutsidePhysics)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(900);

// A whole engine frame of the same match, physics step included, with 1 500 to 12 000
// members in all, on either solver (scripts/bench prints the cost per member).
void BM_CrowdEngineFrame(benchmark::State& state, Solver solver) {
    const int members = static_cast<int>(state.range(0));
    CrowdMatch match(solver, members / kTeams);
    for (auto _ : state)
        match.Frame();
    state.counters["members"] = members;
}

// The crowd sizes every solver is measured at.
void CrowdSizes(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMicrosecond)->Arg(1500)->Arg(3000)->Arg(6000)->Arg(12000)->Iterations(300);
}
BENCHMARK_CAPTURE(BM_CrowdEngineFrame, box2d, Solver::Box2D)->Apply(CrowdSizes);
BENCHMARK_CAPTURE(BM_CrowdEngineFrame, crowd, Solver::Crowd)->Apply(CrowdSizes);
} // namespace
