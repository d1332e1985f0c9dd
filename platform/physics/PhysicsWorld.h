#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PendingContact.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/TriggerGrid.h"

class Collider;
class Rigidbody;

// The one Box2D world of the running engine: the bodies and colliders of the scene, the
// exchange of poses with their objects, the step and the dispatch of the contacts that
// began in it. Created on first use; Reset() forgets it with its settings.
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
    const TriggerGrid& grid() const { return _grid; }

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

private:
    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    void TakeUpMovedObjects();
    void FlushPending();
    void KeepTreeSound();
    void ReseatStaticProxies();
    void Teleport(Rigidbody& body);
    static Rigidbody* OwnerOf(const Collider& collider);
    bool GoesToGrid(const Collider& collider) const;
    static bool IsBuilt(const Collider& collider);
    static b2Transform StillPose(const b2Vec2& position, float angle);
    static std::pair<uint64_t, uint64_t> PairKey(const Collider& a, const Collider& b);
    void Reshape(Collider& collider);
    void Build(Collider& collider);
    void Detach(Collider& collider);
    void UpdateMass(Rigidbody& body);
    void WriteBack();
    void Dispatch();
    void Deliver(size_t index, bool toA);

    template <class T> static void SwapRemove(std::vector<T*>& list, T& item) {
        T* last = list.back();
        list[static_cast<size_t>(item._index)] = last;
        last->_index = item._index;
        list.pop_back();
        item._index = -1;
    }

    b2World _world{b2Vec2(0, 0)};
    TriggerGrid _grid;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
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
