#pragma once
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "tests/physics/ContactLog.h"

// A headless engine with a fresh physics world, and builders for the map's pieces.
class PhysicsScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    Engine engine;
    std::vector<std::string> log;

    // A unit as the crowd has them: a body with a sphere, tagged and layered "Minion",
    // standing at z = -0.5, logging its contacts.
    GameObject* Unit(const std::string& name, float x, float y, float radius = 0.5f, bool trigger = false) {
        GameObject* object = GameObject::Create(name);
        object->SetTag("Minion");
        object->SetLayer(LayerMask::NameToLayer("Minion"));
        object->transform().SetPosition(Vector3{x, y, -0.5f});
        object->AddComponent<Rigidbody>();
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        object->AddComponent<ContactLog>(log);
        return object;
    }

    // A building standing on the ground: its box spans z 0 to -height.
    GameObject* Building(const std::string& name, float x, float y, float width, float depth, float height) {
        GameObject* object = GameObject::Create(name);
        object->SetTag("Obstacle");
        object->SetLayer(LayerMask::NameToLayer("Obstacle"));
        object->transform().SetPosition(Vector3{x, y, 0});
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(Vector3{width, depth, height});
        box->SetCenter(Vector3{0, 0, -height / 2});
        return object;
    }

    static Rigidbody& BodyOf(GameObject* object) { return *object->GetComponent<Rigidbody>(); }
    static SphereCollider& SphereOf(GameObject* object) { return *object->GetComponent<SphereCollider>(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Physics::Simulate(kFrame);
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};
