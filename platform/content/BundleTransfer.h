#pragma once
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

// One transfer of a bundle's bytes over http, https or file://, on the calling thread.
class BundleTransfer {
public:
    struct Limits {
        std::size_t maxBytes = 32u << 20;
        long connectSeconds = 10;
        long totalSeconds = 60;
    };

    // The body, or nothing with `error` set: another scheme, a server error status, a
    // body over the limit, a time-out.
    // `cancel`, when set, stops the transfer at once (the end of the run).
    static std::optional<std::string> Fetch(const std::string& address, const Limits& limits,
                                            std::string& error, const std::atomic<bool>* cancel = nullptr);
    // Why an address cannot be fetched (no http://, https:// or file:// at its start, a
    // control character in it), or empty.
    static std::string AddressProblem(const std::string& address);
};
