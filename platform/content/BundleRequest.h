#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "platform/content/AssetBundle.h"

// One bundle asked of the bundle service. A worker fills it in; the main thread polls
// isDone() once a frame (or waits for it) and reads the bundle only then.
class BundleRequest {
public:
    BundleRequest(std::string address, std::uint32_t version, std::uint32_t crc)
        : _address(std::move(address)), _version(version), _crc(crc) {}

    const std::string& address() const { return _address; }
    std::uint32_t version() const { return _version; }
    std::uint32_t crc() const { return _crc; }

    bool isDone() const { return _done.load(std::memory_order_acquire); }
    void Wait() const;
    // Waits at most that long; whether it is done.
    bool WaitFor(float seconds) const;
    // Once done: the bundle, or null with error() saying why.
    std::shared_ptr<AssetBundle> assetBundle() const { return isDone() ? _bundle : nullptr; }
    const std::string& error() const { return _error; }

    // The worker's side, called once.
    void Finish(std::shared_ptr<AssetBundle> bundle, std::string error);

private:
    std::string _address;
    std::uint32_t _version;
    std::uint32_t _crc;
    std::shared_ptr<AssetBundle> _bundle;
    std::string _error;
    std::atomic<bool> _done{false};
    mutable std::mutex _mutex;
    mutable std::condition_variable _finished;
};
