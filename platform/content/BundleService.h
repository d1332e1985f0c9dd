#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/content/BundleRequest.h"
#include "platform/content/BundleTransfer.h"

// Fetches asset bundles off the main thread: from the cache when it holds the address at
// that version, else over the network, checked by CRC-32 (0: no check) and unpacked
// before anything is cached or handed over.
class BundleService {
public:
    struct Settings {
        // No cache when empty.
        std::string cacheDirectory;
        // What a relative file:// address is read from (the content folder).
        std::string baseDirectory;
        BundleTransfer::Limits limits;
        // Seeded runs take each bundle at the frame after asking, whatever the transfer's
        // pace, so that they replay.
        bool awaitEachRequest = false;
    };

    static void Configure(const Settings& settings);
    static const Settings& settings();

    static std::shared_ptr<BundleRequest> Send(const std::string& address, std::uint32_t version,
                                               std::uint32_t crc);
    // Waits for every transfer still running (process exit, tests).
    static void Shutdown();

    // file://name is read from the base folder; any other address is left as it is.
    static std::string Resolve(const std::string& address, const std::string& baseDirectory);
};
