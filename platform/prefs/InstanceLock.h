#pragma once
#include <string>

// An advisory lock on a file beside the store, held while the store is open, so that a
// second game on the same data folder learns that the first one is there. Where the
// lock file cannot be made (a read-only folder) there is no guard; nothing can be
// written there either.
class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock() { Release(); }

    // False when another process holds the lock.
    bool Acquire(const std::string& path);
    void Release();

private:
    int _fd = -1;
};
