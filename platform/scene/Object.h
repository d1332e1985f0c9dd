#pragma once
#include <memory>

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

protected:
    // The engine calls this when the object stops existing for the game, which can be
    // before its memory is released.
    void MarkDestroyed() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
