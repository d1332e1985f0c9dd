#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

// The listeners of a control's event (a click, a new value), called in the order added.
// A listener bound to a scene object is skipped once that object is destroyed.
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { _listeners.push_back({std::move(listener), nullptr}); }
    void AddListener(const Object& target, Listener listener) {
        _listeners.push_back({std::move(listener), target.Life()});
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t listenerCount() const { return _listeners.size(); }

    // Listeners added or removed while it runs take effect from the next call.
    void Invoke(Args... args) const {
        const std::vector<Entry> listeners = _listeners;
        for (const Entry& entry : listeners)
            if (!entry.target || *entry.target)
                entry.listener(args...);
    }

private:
    struct Entry {
        Listener listener;
        Object::LifeToken target;
    };
    std::vector<Entry> _listeners;
};
