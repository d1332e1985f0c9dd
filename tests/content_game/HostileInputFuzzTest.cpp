/*
 * Feeds seeded random input to three gates and checks what each lets through: map templates,
 * encoded match recordings and bundle sources. The map test proves the spawn rules again, the slow
 * way, on each accepted map. The recording test damages the body of a good encoding, seals it anew
 * and wants either a RecordingError or usable values. The bundle test mixes good and bad sources,
 * then waits for each outcome. All three draw from one generator.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "../content/BundleTestArchive.h"
#include "../content/LoopbackServer.h"
#include "game/content/MapTemplateCheck.h"
#include "game/devtools/MatchRecording.h"
#include "game/devtools/RecordingError.h"
#include "platform/content/BundleService.h"
#include "platform/core/ByteReader.h"
#include "platform/core/ByteWriter.h"
#include "platform/core/Checksum.h"

// Seeded, so that a failure plays again; sized to run in a few seconds. Loopback only.
namespace {

constexpr unsigned kSeed = 33;
// Seeded once for the process, not per test, so a run number repeats only with the same tests run
// before it. The standard fixes the generator's numbers but not those of the distributions, so
// another standard library may give other input.
std::mt19937 random(kSeed);

float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}
int Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}
bool Chance(double p) {
    return std::bernoulli_distribution(p)(random);
}

// ---- maps: spawn points on one spot, too close or too many, objects past the bound ----

MapTemplate RandomMap() {
    MapTemplate map;
    map.size = Chance(0.2) ? Uniform(10, 4000) : Uniform(100, 400);
    const float half = map.size / 2;
    const int spawners = Chance(0.1) ? Between(60, 80) : Between(0, 14);
    for (int i = 0; i < spawners; ++i) {
        // Copies an earlier spawner whole, which puts two on one spot. Each pass adds exactly one,
        // so i - 1 is the last valid index.
        if (i > 0 && Chance(0.2)) {
            map.spawners.push_back(map.spawners[static_cast<size_t>(Between(0, i - 1))]);
            continue;
        }
        const float along = Uniform(-half, half);
        // Edge 1 or 2 fixes x two units inside its lowest or highest value, 3 or 0 does the same
        // for y, and the other coordinate stays free. With half at 100, edge 1 gives x = -98.
        const int edge = Between(0, 3);
        const float x = edge == 1 ? -half + 2 : edge == 2 ? half - 2 : along;
        const float y = edge == 0 ? half - 2 : edge == 3 ? -half + 2 : along;
        map.spawners.push_back({x, y, static_cast<DIRECTION>(Chance(0.9) ? edge : Between(0, 3))});
    }
    for (int i = Between(0, 120); i > 0; --i)
        map.buildings.push_back({{Uniform(-half, half), Uniform(-half, half), Uniform(0.01f, map.size / 8),
                                  Uniform(0.01f, map.size / 8)},
                                 5,
                                 {}});
    for (int i = Between(0, 40); i > 0; --i) {
        const float side = Uniform(0.2f, 20);
        map.trees.push_back({{Uniform(-half, half), Uniform(-half, half), side, side}, 3});
    }
    for (int i = Between(0, 10); i > 0; --i)
        map.botSpawns.push_back({Uniform(-half, half), Uniform(-half, half), 5});
    // In about 3 of 100 maps these points alone number kMostMapObjects, so one building or tree
    // more takes the sum past it.
    const int points = Chance(0.03) ? static_cast<int>(kMostMapObjects) : Between(0, 60);
    for (int i = 0; i < points; ++i)
        map.interestPoints.push_back({Uniform(-half, half), Uniform(-half, half)});
    return map;
}

// The area's x and y are its centre, and the comparison is strict: a building at x 10 with sizeX 4
// holds 11.9 but not 12, so a point on a wall counts as outside.
bool InsideAny(const std::vector<MapTemplate::Building>& buildings, float x, float y) {
    for (const MapTemplate::Building& b : buildings)
        if (std::fabs(x - b.area.x) < b.area.sizeX / 2 && std::fabs(y - b.area.y) < b.area.sizeY / 2)
            return true;
    return false;
}

TEST(HostileInputFuzz, EveryMapIsEitherPlayableOrRefusedWithReasons) {
    int refused = 0;
    for (int run = 0; run < 400; ++run) {
        const MapTemplate map = RandomMap();
        const std::vector<MapProblem> problems = CheckMapTemplate(map);
        ASSERT_LE(problems.size(), kMostMapProblems);
        for (const MapProblem& problem : problems)
            ASSERT_FALSE(problem.reason.empty());
        if (!problems.empty()) {
            ++refused;
            continue;
        }
        // Passed: what the spawner relies on holds, checked the slow way.
        ASSERT_FALSE(map.spawners.empty()) << run;
        ASSERT_LE(map.spawners.size(), kMostSpawnPoints) << run;
        for (size_t i = 0; i < map.spawners.size(); ++i) {
            ASSERT_FALSE(InsideAny(map.buildings, map.spawners[i].x, map.spawners[i].y)) << run;
            for (size_t j = 0; j < i; ++j)
                ASSERT_GE(
                    std::hypot(map.spawners[i].x - map.spawners[j].x, map.spawners[i].y - map.spawners[j].y),
                    kSpawnPointSpacing)
                    << run;
        }
    }
    // Both verdicts have to occur; with all maps refused, or none, one half of this test would
    // have checked nothing.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 400);
}

// ---- recordings: any byte changed or cut, the checksum sealed again ----

std::string SampleRecording() {
    MatchRecording recording;
    recording.programVersion = "1.0";
    recording.screenWidth = 540;
    recording.screenHeight = 960;
    recording.profile = {{"XP", 12}, {"ZOOM", 0.5f}, {"NAME", std::string("Ada")}};
    recording.clockReadings = {1766588400123456789};
    recording.bundleTakes = {{3, "file://bundles/Harbour.v1", true}};
    for (int i = 0; i < 200; ++i) {
        // The periods 7, 11 and 30 vary what a frame holds: 0, 77 and 154 carry both event lists,
        // and 7 of the 200 have a fingerprint set.
        MatchRecording::Frame frame{1.0f / 30, 1.0f / 30, {}, {}, {}};
        if (i % 7 == 0)
            frame.beforeUpdates = {InputEvent::NewFrame(), InputEvent::Pointer({Uniform(0, 540), 300}, true)};
        if (i % 11 == 0)
            frame.inUpdates = {InputEvent::Stick({0.6f, -0.8f})};
        if (i % 30 == 0)
            frame.fingerprint = static_cast<uint32_t>(i);
        recording.frames.push_back(std::move(frame));
    }
    return recording.Encode();
}

// The body's bytes between the 14 of the header and the 4 of the checksum, sealed again.
std::string Resealed(const std::string& file, std::string body) {
    ByteWriter out;
    // Keeps the first 10 header bytes and writes the length anew, so a cut or grown body still
    // agrees with its header. The sum covers header, length and body, and is taken before it is
    // appended itself; a refusal then has to come from the contents.
    out.Raw(std::string_view(file).substr(0, 10));
    out.U32(static_cast<uint32_t>(body.size()));
    out.Raw(body);
    out.U32(Checksum::Crc32(out.bytes()));
    return out.Take();
}

// A NaN fails each comparison, so the ranges refuse it without a test of its own. deltaTime may be
// 0, unscaledDeltaTime may not. An ASSERT here returns from this function only, so the calling
// test goes on to its next run.
void ExpectUsable(const MatchRecording& recording) {
    for (const MatchRecording::Frame& frame : recording.frames) {
        ASSERT_TRUE(frame.deltaTime >= 0 && frame.deltaTime <= 1);
        ASSERT_TRUE(frame.unscaledDeltaTime > 0 && frame.unscaledDeltaTime <= 1);
        for (const auto* events : {&frame.beforeUpdates, &frame.inUpdates})
            for (const InputEvent& event : *events)
                ASSERT_TRUE(std::isfinite(event.position.x) && std::isfinite(event.position.y));
    }
    for (const Prefs::Entry& entry : recording.profile)
        if (const float* real = std::get_if<float>(&entry.value)) {
            ASSERT_TRUE(std::isfinite(*real));
        }
}

TEST(HostileInputFuzz, EveryDamagedRecordingIsRefusedOrHoldsOnlyUsableValues) {
    const std::string good = SampleRecording();
    const std::string body = good.substr(14, good.size() - 18);
    // Not each of these has to be refused: 0 is allowed as a deltaTime, and 1e-9 lies inside both
    // ranges. The draw below counts on eight entries.
    const float absurd[] = {NAN, INFINITY, -INFINITY, -1, 150, 1e30f, 0, 1e-9f};
    int refused = 0;
    for (int run = 0; run < 600; ++run) {
        std::string changed = body;
        switch (Between(0, 3)) {
        case 0: // a byte
            changed[static_cast<size_t>(Between(0, static_cast<int>(changed.size()) - 1))] =
                static_cast<char>(Between(0, 255));
            break;
        case 1: { // a float where one may stand
            const float value = absurd[Between(0, 7)];
            // Starts at least 4 bytes before the end, so the replacement fits without growing the
            // body. The position need not be the start of a float, so the value may straddle two
            // fields.
            const auto at = static_cast<size_t>(Between(0, static_cast<int>(changed.size()) - 4));
            changed.replace(at, 4, reinterpret_cast<const char*>(&value), 4);
            break;
        }
        case 2: // cut short
            changed.resize(static_cast<size_t>(Between(0, static_cast<int>(changed.size()) - 1)));
            break;
        default: // grown
            changed.insert(
                static_cast<size_t>(Between(0, static_cast<int>(changed.size()))),
                std::string(static_cast<size_t>(Between(1, 8)), static_cast<char>(Between(0, 255))));
        }
        try {
            ExpectUsable(MatchRecording::Decode(Resealed(good, changed), "fuzz.thr"));
        } catch (const RecordingError& error) {
            ++refused;
            ASSERT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
    // Some damage is harmless, such as a byte replaced by itself, so not every run need be
    // refused, but more than half must be.
    EXPECT_GT(refused, 300);
}

// ---- bundle servers: stalled, pipes, devices, oversized copies, bad and good ----

TEST(HostileInputFuzz, NoBundleSourceHoldsTheGameUpOrGivesAnUncheckedBundle) {
    LoopbackServer server;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("throngs-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch / "cache");
    const std::string fifo = (scratch / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    BundleService::Settings settings;
    settings.cacheDirectory = (scratch / "cache").string();
    settings.limits.maxBytes = 64 << 10;
    BundleService::Configure(settings);

    const std::string good = MakeBundleArchive({{"M.json", "{}", ""}});
    // Count must stay last: it is the number of kinds, and the draw below goes up to Count - 1.
    enum Kind { Good, Stalled, Missing, Garbage, Oversized, Pipe, Device, Bare, OversizedCache, Count };
    std::vector<std::pair<Kind, std::shared_ptr<BundleRequest>>> requests;
    for (int run = 0; run < 60; ++run) {
        const Kind kind = static_cast<Kind>(Between(0, Count - 1));
        const std::string name = "b" + std::to_string(run) + ".v1";
        std::string source = server.Address(name);
        switch (kind) {
        case Good:
        case OversizedCache:
            server.Serve(name, good);
            break;
        case Stalled:
            server.Serve(name, good);
            server.Hold(name);
            break;
        case Missing:
            break;
        case Garbage:
            server.Serve(name, std::string(static_cast<size_t>(Between(0, 5000)), 'g'));
            break;
        case Oversized:
            server.Serve(name, std::string(settings.limits.maxBytes + 1, 'x'));
            break;
        case Pipe:
            source = "file://" + fifo;
            break;
        case Device:
            source = "file:///dev/zero";
            break;
        case Bare:
            source = "null";
            break;
        case Count:
            break;
        }
        if (kind == OversizedCache) { // a first fetch fills the cache; a huge file replaces it
            const auto first = BundleService::Send(source, 1, 0);
            first->Wait();
            std::error_code error; // another transfer's file may come and go meanwhile
            // Grows whatever the cache holds, files of earlier runs included, to 52,428,800 bytes,
            // 800 times the limit. The request sent next must still end with a bundle.
            for (const auto& entry : std::filesystem::directory_iterator(scratch / "cache", error))
                std::filesystem::resize_file(entry.path(), 50u << 20, error);
        }
        const auto request = BundleService::Send(source, 1, 0);
        // Asking never waits: a stalled one is simply not there yet.
        if (kind == Stalled) {
            EXPECT_FALSE(BundleService::Take(*request)) << run;
        }
        requests.emplace_back(kind, request);
    }
    // Has to come before the waits: the stalled requests are expected to end with a bundle, which
    // needs their held reply.
    server.Release("");
    for (const auto& [kind, request] : requests) {
        request->Wait();
        const bool expected = kind == Good || kind == Stalled || kind == OversizedCache;
        EXPECT_EQ(request->assetBundle() != nullptr, expected) << kind << " " << request->error();
    }
    // The settings outlive this test and name a cache inside scratch, so the service stops and
    // goes back to defaults before the folder is deleted.
    BundleService::Shutdown();
    BundleService::Configure({});
    std::filesystem::remove_all(scratch);
}

} // namespace
