/*
 * Passes a bundle from a worker to whoever waits: Finish stores the result under the lock, then
 * wakes Wait and WaitFor.
 */
#include "platform/content/BundleRequest.h"

#include <chrono>

void BundleRequest::Wait() const {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return isDone(); });
}

bool BundleRequest::WaitFor(float seconds) const {
    std::unique_lock lock(_mutex);
    return _finished.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return isDone(); });
}

void BundleRequest::Finish(std::shared_ptr<AssetBundle> bundle, std::string error) {
    {
        const std::lock_guard lock(_mutex);
        _bundle = std::move(bundle);
        _error = std::move(error);
        // Set last, with release order, so that a thread seeing isDone() without the lock also
        // sees the bundle and error.
        _done.store(true, std::memory_order_release);
    }
    _finished.notify_all();
}
