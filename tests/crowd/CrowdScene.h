#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "game/content/Tuning.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/scene/CrowdListeners.h"
#include "game/scene/UnitTemplates.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "tests/crowd/PlainTeamSkins.h"
#include "tests/crowd/TeamIdPrinter.h"
#include "tests/flow/FlowControllers.h"

// A headless scene of the crowd alone, without a spawner: the game controller whose rules
// and tuning it follows and the registry, with plain team skins; no camera, display,
// inventory or achievement store, and nobody listening to its events. Leaders, members and
// neutrals are placed by hand. The start-up routine has run (home screen shown) before a
// test places anything.
class CrowdScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    Engine engine;
    std::shared_ptr<Material> bodies = std::make_shared<Material>();

    void SetUp() override {
        Prefs::DeleteAll();
        Random::InitState(7);
        engine.RegisterScene(0, [this] { BuildScene(); });
        engine.LoadSceneNow(0);
        Frames(30);
    }

    // What each scene load builds; a fixture that adds to the crowd builds more here.
    virtual void BuildScene() { BuildCrowd(); }

    void BuildCrowd() {
        UnitTemplates::SetUpCollisionLayers();
        TuningParameters tuning;
        // Zoom grows linearly with the crowd: 0.03 degrees of field of view per member.
        tuning.DezoomCurve.AddKey({0, 0, 1, 1});
        tuning.DezoomCurve.AddKey({1, 1, 1, 1});
        GameManager* game = &CreateFlowControllers(tuning);
        game->references.GameCanvas = GameObject::Create("GameCanvas");
        game->references.HomeCanvas = GameObject::Create("HomeCanvas");
        game->references.LoadingScreen = GameObject::Create("LoadingScreen");
        auto* minions = GameObject::Create("MinionManager")->AddComponent<MinionManager>();
        minions->references = {"Ada,Bo,Cy", "甲,乙"};
        minions->SetTeamSkins(std::make_unique<PlainTeamSkins>());
        CrowdListeners::ConnectMatch(*minions, *game);
    }

    static GameManager& Game() { return GameManager::Get(); }
    static MinionManager& Minions() { return MinionManager::Get(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Leaders are registered in team order, 1 first.
    MinionLeader& Leader(float x, float y) {
        GameObject* object =
            Object::Instantiate(UnitTemplates::Leader(bodies), {x, y, -0.5f}, Quaternion::identity());
        MinionLeader& leader = *object->GetComponent<MinionLeader>();
        Minions().AddLeader(leader, TeamId::FromSlot(Minions().GetNbTeam()));
        return leader;
    }

    MinionBase& Neutral(float x, float y) {
        GameObject* object =
            Object::Instantiate(UnitTemplates::Minion(bodies), {x, y, -0.5f}, Quaternion::identity());
        object->SetActive(true);
        auto& minion = *object->GetComponent<MinionBase>();
        minion.Active();
        return minion;
    }

    // Members enrolled at once, in rows of five behind the leader; they join at the next
    // frame and may take others over once the recent-join delay is past.
    std::vector<MinionBase*> Crowd(const MinionLeader& leader, int count) {
        std::vector<MinionBase*> members;
        const Vector3 at = leader.transform().position();
        for (int i = 0; i < count; ++i) {
            MinionBase& unit = Neutral(at.x + static_cast<float>(i % 5) * 2.2f - 4.4f,
                                       at.y - 3 - static_cast<float>(i / 5) * 2.2f);
            unit.EnrollInTeam(leader.GetTeamID(), 0, TeamId::None, nullptr, "", true, 1);
            members.push_back(&unit);
        }
        Frames(1);
        return members;
    }

    // Game time for the recent-join delay to pass.
    void PastSummoningSickness() { Seconds(Tuning::Get().SummoningSickness + 0.1f); }

    // Moves a unit at once; the physics takes the move up at its next step.
    static void Place(MinionBase& unit, float x, float y) { unit.transform().SetPosition({x, y, -0.5f}); }

    static Rigidbody& Body(MinionBase& unit) { return *unit.GetRigidbody(); }
};
