#include "platform/content/BundleService.h"

#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/content/BundleCache.h"

namespace {

struct Transfers {
    std::mutex mutex;
    BundleService::Settings settings;
    std::vector<std::pair<std::shared_ptr<BundleRequest>, std::thread>> running;

    ~Transfers() { JoinAll(); }

    void JoinAll() {
        std::vector<std::pair<std::shared_ptr<BundleRequest>, std::thread>> joined;
        {
            const std::lock_guard lock(mutex);
            joined.swap(running);
        }
        for (auto& [request, thread] : joined)
            thread.join();
    }

    // Threads of transfers already over, so that they do not pile up over many matches.
    void JoinFinished() {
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

void Work(const std::shared_ptr<BundleRequest>& request, const BundleService::Settings& settings) {
    const BundleCache cache(settings.cacheDirectory);
    std::string error;
    if (const auto cached = cache.Load(request->address(), request->version(), settings.limits.maxBytes)) {
        if (auto bundle = AssetBundle::Open(*cached, request->crc(), request->address(),
                                            settings.limits.maxBytes, error)) {
            request->Finish(std::move(bundle), "");
            return;
        }
        // A damaged cached copy is fetched again.
    }
    const std::string source = BundleService::Resolve(request->address(), settings.baseDirectory);
    const auto bytes = BundleTransfer::Fetch(source, settings.limits, error);
    std::shared_ptr<AssetBundle> bundle;
    if (bytes)
        bundle =
            AssetBundle::Open(*bytes, request->crc(), request->address(), settings.limits.maxBytes, error);
    if (bundle)
        cache.Store(request->address(), request->version(), *bytes);
    request->Finish(std::move(bundle), bundle ? "" : error);
}

} // namespace

void BundleService::Configure(const Settings& settings) {
    Transfers& state = State();
    const std::lock_guard lock(state.mutex);
    state.settings = settings;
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
    auto request = std::make_shared<BundleRequest>(address, version, crc);
    Transfers& state = State();
    const std::lock_guard lock(state.mutex);
    state.JoinFinished();
    state.running.emplace_back(request, std::thread(Work, request, state.settings));
    return request;
}

void BundleService::Shutdown() {
    State().JoinAll();
}
