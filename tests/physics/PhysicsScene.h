#pragma once
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "tests/physics/ContactLog.h"

// A headless engine with a fresh physics world, and builders for the map's pieces.
class PhysicsScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    // Layers and tags numbered as a game numbers its own.
    static constexpr Layer kUnitLayer{1};
    static constexpr Layer kBuildingLayer{2};
    static constexpr Layer kSeeThroughLayer{3};
    static constexpr Layer kTeamLayer{4};
    static constexpr Layer kOtherTeamLayer{5};
    static constexpr Tag kUnitTag{Tag::FirstGameTag};
    static constexpr Tag kBuildingTag{static_cast<uint8_t>(Tag::FirstGameTag) + 1};
    static constexpr Tag kRepulseTag{static_cast<uint8_t>(Tag::FirstGameTag) + 2};

    Engine engine;
    std::vector<std::string> log;

    // A unit as the crowd has them: a body with a sphere, with the unit tag and layer,
    // standing at z = -0.5, logging its contacts.
    GameObject* Unit(const std::string& name, float x, float y, float radius = 0.5f, bool trigger = false) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(kUnitTag);
        object->SetLayer(kUnitLayer);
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
        object->SetTag(kBuildingTag);
        object->SetLayer(kBuildingLayer);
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
