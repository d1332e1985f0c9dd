#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"

// Writes every contact message its object receives, as "object:Collision:other" or
// "object:Trigger:other", into a shared log; keeps the last collision's point and normal.
class ContactLog final : public Component {
public:
    explicit ContactLog(std::vector<std::string>& log) : _log(log) {}

    std::function<void(Collider& other)> onContact; // runs after the entry is written
    Vector3 lastPoint{0, 0, 0};
    Vector3 lastNormal{0, 0, 0};

private:
    void OnCollisionEnter(const Collision& collision) override {
        lastPoint = collision.point();
        lastNormal = collision.normal();
        Write("Collision", collision.collider());
    }
    void OnTriggerEnter(Collider& other) override { Write("Trigger", other); }

    void Write(const std::string& kind, Collider& other) {
        _log.push_back(gameObject().name() + ":" + kind + ":" + other.gameObject().name());
        if (onContact)
            onContact(other);
    }

    std::vector<std::string>& _log;
};
