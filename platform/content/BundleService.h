#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/content/BundleRequest.h"
#include "platform/content/BundleTransfer.h"

// Fetches asset bundles off the main thread: from the cache when it holds the address at
// that version, else over the network, checked by CRC-32 (0: no check) and unpacked
// before anything is cached or handed over. Asking again for a bundle still on its way
// gives the same request; a bundle that failed is asked for again only after a few more
// asks (1, 2, 4 ... up to 16), so that a dead server costs nothing at every scene load.
class BundleService {
public:
    struct Settings {
        // No cache when empty.
        std::string cacheDirectory;
        // What a relative file:// address is read from (the content folder).
        std::string baseDirectory;
        BundleTransfer::Limits limits;
        // 0: the game takes each bundle at the first frame it has arrived by. Above 0 (seeded
        // headless runs): at the frame after asking, waiting that many seconds at most for
        // it, so that the run does not depend on the transfer's pace within that bound.
        float awaitSeconds = 0;
    };

    // What the game takes of a request: its bundle, or none and why.
    struct Outcome {
        std::shared_ptr<AssetBundle> bundle;
        std::string error;
    };
    // A recorded or replayed run paces the takes: `decide` answers, for a request, nothing
    // (not at this frame), true (take it, waiting for it) or false (take it as not arrived);
    // `heard` is told each take and whether the bundle had arrived.
    struct Pace {
        std::function<std::optional<bool>(const BundleRequest&)> decide;
        std::function<void(const BundleRequest&, bool arrived)> heard;
    };

    // Also forgets the failures so far.
    static void Configure(const Settings& settings);
    static const Settings& settings();

    static std::shared_ptr<BundleRequest> Send(const std::string& address, std::uint32_t version,
                                               std::uint32_t crc);
    // Called once a frame from the frame after sending: nothing while the game does not
    // take the request yet, else its outcome.
    static std::optional<Outcome> Take(const BundleRequest& request);
    static void SetPace(Pace pace);

    // Waits for every transfer still running (tests).
    static void Shutdown();
    // Stops every transfer still running and waits for them (the end of the run).
    static void Cancel();

    // file://name is read from the base folder; any other address is left as it is.
    static std::string Resolve(const std::string& address, const std::string& baseDirectory);
};
