#pragma once
#include <functional>
#include <string>

class GameObject;

// A template of an object tree: a builder that creates the tree and wires its internal
// references. Instantiating runs the builder again; nothing is cloned. A builder that
// leaves its root inactive gives inactive instances.
struct Prefab {
    std::string name;
    std::function<GameObject*()> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};
