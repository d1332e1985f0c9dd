/*
 * Holds the scene object's non-template code: creation and lookup go to the current engine, while
 * activation, attachment and parent changes update the object first and then tell its own engine.
 * Contact messages fan out over the component list, and root ordering edits the engine's list of
 * roots directly.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Engine.h"

GameObject::GameObject(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return Engine::Current().Find(name);
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf || !IsAlive())
        return;
    _activeSelf = active;
    _engine.RefreshActivation(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = component.get();
    // Set before Register, because a component's own lookups go through this pointer.
    attached->_gameObject = this;
    _components.push_back(std::move(component));
    _engine.Register(*attached);
    return attached;
}

void GameObject::SendCollisionEnter(const Collision& collision) {
    // The count is fixed before the loop and elements are reached by index, so a handler may
    // attach components: the newcomers miss this message, and a reallocated vector does no harm.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
        if (_components[i]->_live)
            _components[i]->OnCollisionEnter(collision);
}

void GameObject::SendTriggerEnter(Collider& other) {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i)
        if (_components[i]->_live)
            _components[i]->OnTriggerEnter(other);
}

void GameObject::OnParentChanged() {
    _engine.SetRoot(*this, _transform.parent() == nullptr);
    _engine.RefreshActivation(*this);
}

int GameObject::RootIndex() const {
    const auto& roots = _engine.roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetRootIndex(int index) {
    auto& roots = _engine._roots;
    std::erase(roots, this);
    // The index counts places after the removal: with roots A, B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}
