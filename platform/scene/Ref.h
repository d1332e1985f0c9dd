/*
 * Pairs a plain pointer with the object's shared life token and tests the token on each access, so
 * holding a reference does not keep the object alive.
 */
#pragma once
#include "platform/scene/Object.h"
#include <cstddef>
#include <type_traits>

// A reference to a scene object (or component) that reads as null once it is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object), _life(object ? object->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return _life && *_life ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    // Needs a live object; test the reference first.
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // References to two different destroyed objects compare equal, since both read as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* _ptr = nullptr;
    Object::LifeToken _life;
};
