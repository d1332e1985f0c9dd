/*
 * Runs each transfer on a thread of its own and lets the game collect the result later. Send
 * either joins a request already running, answers at once from recent failures, or starts Work,
 * which tries the cache, then fetches, and finishes the request. Take is then polled until it
 * gives an outcome. The settings, pace, running threads and failures live in the one Transfers
 * object; its mutex must not be held while joining a thread that may still need it.
 */
#include "platform/content/BundleService.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/content/BundleCache.h"

namespace {

// Failures in a row of an address at a version, and the asks still to be answered from them.
struct Failures {
    int inARow = 0;
    int asksToSkip = 0;
};

constexpr int kMostAsksSkipped = 16;

// The checksum is not part of the key, so asks that differ only in it share their failures.
std::string Key(const std::string& address, std::uint32_t version) {
    return address + "#" + std::to_string(version);
}

struct Transfers {
    std::mutex mutex;
    BundleService::Settings settings;
    BundleService::Pace pace;
    std::vector<std::pair<std::shared_ptr<BundleRequest>, std::thread>> running;
    std::map<std::string, Failures> failures;
    std::atomic<bool> cancelling{false};

    // Destroying a thread that is still joinable would end the program.
    ~Transfers() { JoinAll(); }

    void JoinAll() {
        std::vector<std::pair<std::shared_ptr<BundleRequest>, std::thread>> joined;
        {
            // Takes the list under the lock but joins without it: a worker locks the same mutex in
            // NoteOutcome, and joining while holding it would deadlock.
            const std::lock_guard lock(mutex);
            joined.swap(running);
        }
        for (auto& [request, thread] : joined)
            thread.join();
    }

    // Threads of transfers already over, so that they do not pile up over many matches.
    void JoinFinished() {
        // The caller holds the mutex. Joining under it works here because Work notes its outcome
        // before finishing the request, so a done request's thread no longer needs the lock.
        for (auto it = running.begin(); it != running.end();) {
            if (it->first->isDone()) {
                it->second.join();
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Transfers& State() {
    static Transfers transfers;
    return transfers;
}

void NoteOutcome(const BundleRequest& request, bool failed) {
    Transfers& state = State();
    const std::lock_guard lock(state.mutex);
    const std::string key = Key(request.address(), request.version());
    if (!failed) {
        state.failures.erase(key);
        return;
    }
    Failures& failures = state.failures[key];
    // Uses the count before this failure: 1, 2, 4, 8, then 16 asks skipped from the fifth failure
    // on. Capping the shift at 4 keeps it from overflowing in a long row.
    failures.asksToSkip = std::min(1 << std::min(failures.inARow, 4), kMostAsksSkipped);
    ++failures.inARow;
}

void Work(const std::shared_ptr<BundleRequest>& request, const BundleService::Settings& settings) {
    const BundleCache cache(settings.cacheDirectory);
    std::string error;
    if (const auto cached = cache.Load(request->address(), request->version(), settings.limits.maxBytes)) {
        if (auto bundle = AssetBundle::Open(*cached, request->crc(), request->address(),
                                            settings.limits.maxBytes, error)) {
            // A cache hit leaves the failure count as it was.
            request->Finish(std::move(bundle), "");
            return;
        }
        // A damaged cached copy is fetched again.
    }
    const std::string source = BundleService::Resolve(request->address(), settings.baseDirectory);
    const auto bytes = BundleTransfer::Fetch(source, settings.limits, error, &State().cancelling);
    std::shared_ptr<AssetBundle> bundle;
    if (bytes)
        bundle =
            AssetBundle::Open(*bytes, request->crc(), request->address(), settings.limits.maxBytes, error);
    // Reached only by bytes that passed the check and unpacked. The result is ignored, since the
    // bundle is already in memory.
    if (bundle)
        cache.Store(request->address(), request->version(), *bytes);
    // Comes before Finish, so that once the request shows as done, the next Send already sees this
    // failure.
    NoteOutcome(*request, !bundle);
    request->Finish(std::move(bundle), bundle ? "" : error);
}

} // namespace

void BundleService::Configure(const Settings& settings) {
    Transfers& state = State();
    const std::lock_guard lock(state.mutex);
    state.settings = settings;
    state.failures.clear();
}

const BundleService::Settings& BundleService::settings() {
    return State().settings;
}

std::string BundleService::Resolve(const std::string& address, const std::string& baseDirectory) {
    constexpr std::string_view scheme = "file://";
    if (!address.starts_with(scheme) || address.size() == scheme.size() || address[scheme.size()] == '/')
        return address;
    const std::filesystem::path base = std::filesystem::absolute(baseDirectory.empty() ? "." : baseDirectory);
    return std::string(scheme) + (base / address.substr(scheme.size())).string();
}

std::shared_ptr<BundleRequest> BundleService::Send(const std::string& address, std::uint32_t version,
                                                   std::uint32_t crc) {
    Transfers& state = State();
    const std::lock_guard lock(state.mutex);
    state.JoinFinished();
    for (const auto& [running, thread] : state.running)
        if (running->address() == address && running->version() == version && running->crc() == crc)
            return running;
    auto request = std::make_shared<BundleRequest>(address, version, crc);
    if (const auto found = state.failures.find(Key(address, version));
        found != state.failures.end() && found->second.asksToSkip > 0) {
        // Answered on the spot, with no thread and no entry in `running`. After a first failure
        // one ask ends here and the next one fetches.
        --found->second.asksToSkip;
        request->Finish(nullptr, "failed " + std::to_string(found->second.inARow) +
                                     " times; asked for again in a later load");
        return request;
    }
    // The thread gets its own copy of the settings, so a later Configure does not affect a
    // transfer under way.
    state.running.emplace_back(request, std::thread(Work, request, state.settings));
    return request;
}

void BundleService::SetPace(Pace pace) {
    Transfers& state = State();
    const std::lock_guard lock(state.mutex);
    state.pace = std::move(pace);
}

std::optional<BundleService::Outcome> BundleService::Take(const BundleRequest& request) {
    const Pace& pace = State().pace;
    const float awaitSeconds = settings().awaitSeconds;
    bool arrived = true;
    // A pace that decides overrides awaitSeconds, and its "true" waits without a time limit.
    if (pace.decide) {
        const std::optional<bool> decided = pace.decide(request);
        if (!decided)
            return std::nullopt;
        arrived = *decided;
        if (arrived)
            request.Wait();
    } else if (awaitSeconds > 0) {
        arrived = request.WaitFor(awaitSeconds);
    } else if (!request.isDone()) {
        return std::nullopt;
    }
    // Told only of real takes: the frames that return nothing have already left above.
    if (pace.heard)
        pace.heard(request, arrived);
    if (!arrived) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(awaitSeconds));
        // The transfer itself goes on; if it succeeds later, its own outcome wipes this failure
        // out.
        NoteOutcome(request, true);
        return Outcome{nullptr, std::string("no answer within ") + seconds + " s; taken without it"};
    }
    return Outcome{request.assetBundle(), request.error()};
}

void BundleService::Shutdown() {
    State().JoinAll();
}

void BundleService::Cancel() {
    Transfers& state = State();
    // Raised before joining, for the workers' fetches to see, and lowered only once all are
    // joined, so that later transfers can run. The mutex is not taken here because JoinAll locks
    // it itself.
    state.cancelling = true;
    state.JoinAll();
    state.cancelling = false;
}
