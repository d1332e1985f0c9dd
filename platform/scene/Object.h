#pragma once
#include <memory>

class GameObject;
class Transform;
struct Prefab;
struct Vector3;
struct Quaternion;

// Base of everything the scene owns. Handles keep the life token, not the object,
// so a destroyed object reads as "none" through every handle that still names it.
class Object {
public:
    using LifeToken = std::shared_ptr<const bool>;

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_alive = false; }

    bool IsAlive() const { return *_alive; }
    LifeToken Life() const { return _alive; }

    // Scene services of the running engine (defined with the engine).
    // Destroy takes effect at the end of the frame, DestroyImmediate at once; both
    // accept a GameObject (with its subtree) or a Component, and ignore null.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    // Keeps a root object (and its subtree) across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // Runs the prefab's builder and places the new root under parent at a world pose.
    static GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

protected:
    // The engine calls this when the object stops existing for the game, which can be
    // before its memory is released.
    void MarkDestroyed() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
