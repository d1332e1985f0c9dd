#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A typed notice from one object to whoever listens. Every connection has an owner, known
// by its life flag (what the engine's objects hand out as Life()): once the owner is gone
// its listener is never called again and the connection is dropped. The signal lives in
// the object that raises it, so its connections go with that object too, at the latest
// when the scene is loaded again. Main thread only.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;
    // Names a connection for Disconnect.
    using Connection = uint64_t;

    template <class Owner> Connection Connect(const Owner& owner, Listener listener) {
        return Connect(owner.Life(), std::move(listener));
    }
    Connection Connect(std::shared_ptr<const bool> ownerAlive, Listener listener) {
        Prune();
        _slots.push_back(std::make_unique<Slot>(_next, std::move(ownerAlive), std::move(listener)));
        return _next++;
    }
    void Disconnect(Connection connection) {
        for (const auto& slot : _slots)
            if (slot->id == connection)
                slot->connected = false;
        Prune();
    }

    // Calls the listeners in the order they connected. One connected meanwhile hears the
    // next emit; one disconnected meanwhile, or whose owner died meanwhile, is skipped.
    void Emit(Args... args) {
        ++_emitting;
        for (size_t i = 0, count = _slots.size(); i < count; ++i)
            if (const Slot& slot = *_slots[i]; slot.Live())
                slot.listener(args...);
        --_emitting;
        Prune();
    }

    // Connections whose owner is alive.
    size_t ListenerCount() const {
        return static_cast<size_t>(
            std::count_if(_slots.begin(), _slots.end(), [](const auto& slot) { return slot->Live(); }));
    }

private:
    struct Slot {
        Slot(Connection id, std::shared_ptr<const bool> ownerAlive, Listener listener)
            : id(id), ownerAlive(std::move(ownerAlive)), listener(std::move(listener)) {}
        bool Live() const { return connected && ownerAlive && *ownerAlive; }

        Connection id;
        std::shared_ptr<const bool> ownerAlive;
        Listener listener;
        bool connected = true;
    };

    // A listener may connect or disconnect while it runs: slots are kept apart from the
    // list, and dropped only once no emit is under way.
    void Prune() {
        if (_emitting == 0)
            std::erase_if(_slots, [](const auto& slot) { return !slot->Live(); });
    }

    std::vector<std::unique_ptr<Slot>> _slots;
    Connection _next = 1;
    int _emitting = 0;
};
