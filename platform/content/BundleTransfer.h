#pragma once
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
    static std::optional<std::string> Fetch(const std::string& address, const Limits& limits,
                                            std::string& error);
    // Why an address cannot be fetched (no http://, https:// or file:// at its start, a
    // control character in it), or empty.
    static std::string AddressProblem(const std::string& address);
};
