#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "platform/physics/Collider.h"
#include "platform/physics/CrowdSolver.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PendingContact.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerGrid.h"

// The physics world of the running engine: the bodies and colliders of the scene, the
// exchange of poses with their objects, the step and the dispatch of the contacts that
// began in it. Box2D holds the static world and answers the queries; each body is stepped
// by Box2D or by the crowd solver, as the settings said when it joined.
// Private to platform/physics (and its tests and benchmarks): game code sees none of the
// Box2D types here. Created on first use; Reset() forgets it with its settings.
class PhysicsWorld final : private b2ContactListener, private b2ContactFilter {
public:
    static PhysicsWorld& Get();
    static PhysicsWorld* Existing();
    static void Reset();
    // A new world with the settings, collision matrix and contact hook of the one there is.
    static void Renew();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsSettings settings;
    LayerTable layers;
    // Sees each contact as its dispatch starts, for tests and benchmarks that hold two runs
    // side by side.
    std::function<void(const PendingContact&)> onDispatch;

    // Takes up moved objects, steps, writes moved bodies back to their objects, then
    // delivers the contacts that began, in a stable order.
    void Simulate(float deltaTime);
    // Takes up every object moved since the last exchange, and pending collider changes.
    void SyncTransforms();
    // What a query needs before it runs.
    void PrepareQuery();
    const b2World& world() const { return _world; }
    // Hands every grid trigger that Box2D does not hold and whose circle may meet the box to
    // fn(collider, shape, pose).
    template <class Fn> void ForEachGridTrigger(const b2AABB& box, Fn&& fn) {
        if (settings.gridTriggers == PhysicsSettings::GridTriggers::Grid)
            _grid.ForEachNear(box, fn);
    }
    // Hands every collider of the crowd solver whose circle may meet the box to fn.
    template <class Fn> void ForEachCrowdCircle(const b2AABB& box, Fn&& fn) { _crowd.ForEachNear(box, fn); }
    const TriggerGrid& grid() const { return _grid; }
    const CrowdSolver& crowd() const { return _crowd; }

    void IgnoreLayerCollision(Layer layerA, Layer layerB, bool ignore);
    bool GetIgnoreLayerCollision(Layer layerA, Layer layerB) const;

    // Registration, by the components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider's fixture is rebuilt (rebuild) or reshaped in place before the next
    // step or query.
    void MarkPending(Collider& collider, bool rebuild);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void ApplyBodyType(Rigidbody& body);
    // A body moved by hand between steps (teleported, MoveRotation).
    void BodyMoved(Rigidbody& body);

    // A body's state, whichever solver steps it.
    Vector2 Velocity(const Rigidbody& body) const;
    void SetVelocity(Rigidbody& body, const Vector2& velocity);
    float AngularVelocity(const Rigidbody& body) const;
    void SetAngularVelocity(Rigidbody& body, float angularVelocity);
    void SetDrag(Rigidbody& body, float drag);
    float Angle(const Rigidbody& body) const;
    void MoveRotation(Rigidbody& body, float angle);
    b2Transform Pose(const Rigidbody& body) const;
    bool IsAwake(const Rigidbody& body) const;
    bool IsDynamic(const Rigidbody& body) const;

private:
    // What Box2D holds of a collider: its body (the rigidbody's, or the static one the
    // collider owns) and its fixture (none for a grid trigger, but in a comparison with Box2D).
    struct Box2DPart {
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
    };

    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    void TakeUpMovedObjects();
    void FlushPending();
    void KeepTreeSound();
    void ReseatStaticProxies();
    void Teleport(Rigidbody& body);
    Rigidbody* OwnerOf(const Collider& collider) const;
    bool GoesToGrid(const Collider& collider) const;
    bool IsBuilt(const Collider& collider) const;
    static b2Transform StillPose(const b2Vec2& position, float angle);
    Box2DPart& PartOf(const Collider& collider) { return _parts[static_cast<size_t>(collider._index)]; }
    const Box2DPart& PartOf(const Collider& collider) const {
        return _parts[static_cast<size_t>(collider._index)];
    }
    b2Body* Box2DBodyOf(const Rigidbody& body) const {
        return _box2dBodies[static_cast<size_t>(body._index)];
    }
    bool InCrowd(const Rigidbody& body) const { return body._crowdSlot >= 0; }
    static std::pair<uint64_t, uint64_t> PairKey(const Collider& a, const Collider& b);
    void Reshape(Collider& collider);
    void Build(Collider& collider);
    void Detach(Collider& collider);
    void UpdateMass(Rigidbody& body);
    void WriteBack();
    void Dispatch();
    void Deliver(size_t index, bool toA);

    // Takes the item out of its list, and its entry out of the list kept beside it.
    template <class T, class Part>
    static void SwapRemove(std::vector<T*>& list, std::vector<Part>& beside, T& item) {
        const auto index = static_cast<size_t>(item._index);
        T* last = list.back();
        list[index] = last;
        beside[index] = beside.back();
        last->_index = item._index;
        list.pop_back();
        beside.pop_back();
        item._index = -1;
    }

    b2World _world{b2Vec2(0, 0)};
    TriggerGrid _grid{*this};
    CrowdSolver _crowd;
    std::vector<Collider*> _colliders;
    std::vector<Box2DPart> _parts; // beside _colliders
    std::vector<Rigidbody*> _bodies;
    std::vector<b2Body*> _box2dBodies; // beside _bodies; none for a body of the crowd solver
    std::vector<Collider*> _pending;
    std::vector<Rigidbody*> _moved;                   // scratch of TakeUpMovedObjects
    std::vector<b2Body*> _reshaped;                   // bodies whose fixtures changed in place
    std::vector<std::pair<b2Body*, b2Vec2>> _statics; // scratch of ReseatStaticProxies
    std::vector<PendingContact> _contacts;
    std::vector<std::pair<uint64_t, uint64_t>> _carriedOver; // touching pairs of a body whose type changed
    std::array<uint32_t, LayerMask::LayerCount> _collisionMasks;
    float _soundestTree = 0; // the broad-phase tree's best quality since the statics were reseated
    uint64_t _nextSerial = 1;
    uint64_t _takenUp = 0; // Transform::changes as the last take-up left it
    bool _joined = false;  // a body or collider joined since, whose object may read as changed
    bool _dispatching = false;
};
