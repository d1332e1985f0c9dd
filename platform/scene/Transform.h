#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and the
// object's place among its siblings.
class Transform {
public:
    // A transform's pose in the world, as its children see it: worked out once, it serves
    // for many children without walking up the parents for each.
    struct Frame {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;

        Vector3 TransformPoint(const Vector3& local) const;
        Vector3 InverseTransformPoint(const Vector3& world) const;
    };

    explicit Transform(GameObject& owner) : _gameObject(owner) { ++changes; }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _gameObject; }

    // Hierarchy.
    Transform* parent() const { return _parent; }
    Transform* root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    // Local pose.
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& value);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Scale in the world, ignoring the skew that rotated parents can give.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // position(), rotation() and lossyScale() at once; kept until this transform or one of
    // its parents changes.
    const Frame& WorldFrame() const;
    Vector3 TransformPoint(const Vector3& local) const { return WorldFrame().TransformPoint(local); }
    Vector3 InverseTransformPoint(const Vector3& world) const {
        return WorldFrame().InverseTransformPoint(world);
    }
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    void Translate(const Vector3& worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(const Vector3& localEulerDegrees) {
        SetLocalRotation(_localRotation * Quaternion::Euler(localEulerDegrees));
    }

    // Set whenever this transform or one of its ancestors moves; whoever mirrors the
    // pose elsewhere (physics) clears it after reading.
    bool hasChanged = true;
    // Counts the times a transform began to read as changed (a new one does), or an
    // object's layer changed: while it stands still, a mirror has nothing new to take up.
    static inline uint64_t changes = 0;

private:
    friend class Engine;

    void MarkChanged();

    GameObject& _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale{1, 1, 1};
    mutable Frame _world;
    mutable bool _worldKnown = false;
};
