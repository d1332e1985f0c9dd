/*
 * Works out world poses from local ones and keeps the parent and child links consistent. The local
 * pose is what is stored; world setters convert into the parent's space first. WorldFrame caches
 * its result, and the setters call MarkChanged to drop that cache for the whole subtree. A change
 * of parent is finally passed to the game object, which updates its root status and activation.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace {
Vector3 Scaled(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

float SafeInverse(float v) {
    // A zero scale has no inverse; answering 0 flattens that axis instead of spreading infinities
    // through the pose.
    return v == 0 ? 0 : 1 / v;
}
} // namespace

Transform* Transform::root() {
    Transform* top = this;
    while (top->_parent)
        top = top->_parent;
    return top;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from this transform's own subtree would close a loop, and walks such as root()
    // would not end.
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // Read before relinking: afterwards these would be worked out through the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    if (worldPositionStays) {
        const Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3{1, 1, 1};
        // World scale 6 under a parent of scale 2 is stored as local 3.
        _localScale = {worldScale.x * SafeInverse(parentScale.x), worldScale.y * SafeInverse(parentScale.y),
                       worldScale.z * SafeInverse(parentScale.z)};
        SetPositionAndRotation(worldPosition, worldRotation);
    }
    // Needed even when the local pose is kept, because the same local values give another world
    // pose under the new parent.
    MarkChanged();
    _gameObject.OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    if (!_parent)
        return _gameObject.RootIndex();
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) {
        _gameObject.SetRootIndex(index);
        return;
    }
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // childCount still includes this transform, so the index is one too high and the clamp in
    // SetSiblingIndex corrects it: of 3 children, 3 becomes 2 after the removal. Roots rely on the
    // same clamp with a very large index.
    SetSiblingIndex(_parent ? _parent->childCount() : 1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor)
            return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->_gameObject.name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // Siblings may share a name, so a dead end under one moves on to the next: for "a/b", a
        // second "a" is tried when the first has no "b".
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Transform::SetLocalPosition(const Vector3& value) {
    _localPosition = value;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    _localRotation = value;
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& value) {
    _localScale = value;
    MarkChanged();
}

Vector3 Transform::position() const {
    return WorldFrame().position;
}

const Transform::Frame& Transform::WorldFrame() const {
    if (_worldKnown)
        return _world;
    if (_parent) {
        // The recursion fills the caches of the ancestors too, so siblings read afterwards stop at
        // their parent.
        const Frame& parent = _parent->WorldFrame();
        _world = {parent.TransformPoint(_localPosition), parent.rotation * _localRotation,
                  Scaled(parent.scale, _localScale)};
    } else {
        _world = {_localPosition, _localRotation, _localScale};
    }
    _worldKnown = true;
    return _world;
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    return WorldFrame().rotation;
}

void Transform::SetRotation(const Quaternion& value) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const {
    return WorldFrame().scale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Frame::TransformPoint(const Vector3& local) const {
    // Scales, rotates, then moves; InverseTransformPoint undoes these in the opposite order.
    return position + rotation * Scaled(scale, local);
}

Vector3 Transform::Frame::InverseTransformPoint(const Vector3& world) const {
    const Vector3 unrotated = Quaternion::Inverse(rotation) * (world - position);
    return {unrotated.x * SafeInverse(scale.x), unrotated.y * SafeInverse(scale.y),
            unrotated.z * SafeInverse(scale.z)};
}

void Transform::MarkChanged() {
    // Repeated moves count once until a reader clears the flag.
    if (!hasChanged)
        ++changes;
    hasChanged = true;
    // Dropped even if hasChanged was already set, since a read in between may have filled the
    // cache again. The walk over the children does not stop early for the same reason.
    _worldKnown = false;
    for (Transform* child : _children)
        child->MarkChanged();
}
