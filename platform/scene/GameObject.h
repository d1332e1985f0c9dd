#pragma once
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Assertion.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Tag.h"
#include "platform/scene/Transform.h"

class Engine;
class Collision;
class Collider;

// A node of the scene: name, tag, layer, active flag, a transform and components.
// Created through the engine (GameObject::Create), which owns it.
class GameObject final : public Object {
public:
    // A new object in the running engine's scene, active, under parent (or at the root).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object of that name, or null.
    static GameObject* Find(std::string_view name);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Tag tag() const { return _tag; }
    void SetTag(Tag tag) { _tag = tag; }
    bool CompareTag(Tag tag) const { return _tag == tag; }
    Layer layer() const { return _layer; }
    void SetLayer(Layer layer) {
        _layer = layer;
        // Counted even when the layer stays the same. The transform's hasChanged is left alone, so
        // code that watches that flag by itself does not notice a new layer.
        ++Transform::changes;
    }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    // The object's own switch. The searches that skip inactive objects test activeInHierarchy
    // instead.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args> T* AddComponent(Args&&... args);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Self first, then the children depth first in sibling order; inactive objects
    // (and their subtrees) are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    // A component the game put on this object itself, so that a missing one is a bug: it is
    // asserted (fatal where assertions are, otherwise one console error per call site) and
    // the caller gets null for its way out.
    template <class T> T* ExpectComponent(std::source_location site = std::source_location::current()) const;
    // The same where the caller has no way out (it hands back a reference): a missing one
    // stops the program in every build.
    template <class T> T& RequireComponent(std::source_location site = std::source_location::current()) const;

    // Contact messages, delivered to every enabled component of this object.
    void SendCollisionEnter(const Collision& collision);
    void SendTriggerEnter(Collider& other);

    // Engine bookkeeping.
    explicit GameObject(Engine& engine, std::string name);
    ~GameObject() override;
    Engine& engine() const { return _engine; }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    bool pendingDestroy = false;
    bool dontDestroyOnLoad = false;
    // Everything the object and those under it draw lies within this of its position (times
    // its scale), or 0: not told. While that sphere is out of view, the window neither
    // gathers any of it to draw nor follows its moves between steps, so that a view of a
    // few hundred units of a large crowd walks those few hundred.
    float drawnRadius = 0;

private:
    friend class Engine;
    // Transform reports a new parent through OnParentChanged and uses the root index pair when it
    // has no parent to hold its sibling order.
    friend class Transform;

    Component* Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    int RootIndex() const;
    void SetRootIndex(int index);
    template <class T> void CollectInChildren(bool includeInactive, std::vector<T*>& out) const;

    Engine& _engine;
    std::string _name;
    Tag _tag = Tag::Untagged;
    Layer _layer = Layer::Default;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    // Receives *this while the object is still being built, which works because the constructor
    // only stores the reference.
    Transform _transform{*this};
    // Declared after _transform, so on destruction the components go first, while the transform
    // still exists.
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // Attach returns the object just built as a T, so the downcast needs no runtime check.
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get()))
                return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
    return found;
}

template <class T> void GameObject::CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
    // Ends the whole branch, children included.
    if (!includeInactive && !_activeInHierarchy)
        return;
    for (const auto& c : _components)
        if (c->IsAlive())
            if (T* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
    // Each level appends to the same vector, which puts an object's own components before those of
    // its descendants without merging lists.
    for (const Transform* child : _transform.children())
        child->gameObject().CollectInChildren(includeInactive, out);
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(includeInactive, found);
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Unlike CollectInChildren, an inactive object is passed over but its children are still
    // visited, and each makes this test for itself.
    if (includeInactive || _activeInHierarchy)
        if (T* own = GetComponent<T>())
            return own;
    // Depth decides before sibling order: with children A and B, a match on a child of A is
    // returned before one on B.
    for (const Transform* child : _transform.children())
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>())
            return found;
    return nullptr;
}

template <class T> T* GameObject::ExpectComponent(std::source_location site) const {
    T* component = GetComponent<T>();
    if (!component)
        Assertion::Failed(site.file_name(), static_cast<int>(site.line()),
                          "\"" + _name + "\" lacks a component");
    return component;
}

template <class T> T& GameObject::RequireComponent(std::source_location site) const {
    T* component = GetComponent<T>();
    if (!component)
        Assertion::Abort(site.file_name(), static_cast<int>(site.line()),
                         "\"" + _name + "\" lacks a component");
    return *component;
}

// Component's lookups forward to its object; defined here, where GameObject is complete.
template <class T> T* Component::GetComponent() const {
    // _gameObject is used without a check, so this and the lookups below need a component that has
    // been attached.
    return _gameObject->GetComponent<T>();
}

template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

template <class T> T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

template <class T> T* Component::ExpectComponent(std::source_location site) const {
    return _gameObject->ExpectComponent<T>(site);
}

template <class T> T& Component::RequireComponent(std::source_location site) const {
    return _gameObject->RequireComponent<T>(site);
}
