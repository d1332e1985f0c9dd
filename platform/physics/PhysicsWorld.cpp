#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <limits>
#include <string>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/core/Console.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PlanarFrame.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneServices.h"

namespace {
std::unique_ptr<PhysicsWorld> instance;

// Every body weighs the same, as the crowd's pushing was tuned with.
constexpr float kBodyMass = 1;
// Far enough from any map for a proxy moved there to leave its place in the broad-phase tree.
const b2Vec2 kAway(1e5f, 1e5f);
// How much looser than at its best (the sum of its nodes' perimeters over the root's) the
// broad-phase tree may grow before the static proxies are reseated.
constexpr float kLooseTree = 2;

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

size_t IndexOf(Layer layer) {
    return static_cast<size_t>(layer);
}

b2Shape* FillShape(const ColliderShape& shape, b2CircleShape& circle, b2PolygonShape& box) {
    if (shape.kind == ColliderShape::Kind::Circle) {
        circle.m_p = ToBox2D(shape.center);
        circle.m_radius = shape.radius;
        return &circle;
    }
    // Box2D needs a polygon with some area; a flat box keeps a sliver of it.
    box.SetAsBox(std::max(shape.halfExtents.x, b2_linearSlop), std::max(shape.halfExtents.y, b2_linearSlop),
                 ToBox2D(shape.center), shape.angle);
    return &box;
}

void WriteShape(const ColliderShape& shape, b2Shape& target) {
    if (shape.kind == ColliderShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(target);
        circle.m_p = ToBox2D(shape.center);
        circle.m_radius = shape.radius;
    } else {
        static_cast<b2PolygonShape&>(target).SetAsBox(std::max(shape.halfExtents.x, b2_linearSlop),
                                                      std::max(shape.halfExtents.y, b2_linearSlop),
                                                      ToBox2D(shape.center), shape.angle);
    }
}

// A contact point's height: the middle of where the two colliders' z ranges meet.
float ContactHeight(const ColliderShape& sa, const ColliderShape& sb) {
    const float low = std::max(sa.zMin, sb.zMin);
    const float high = std::min(sa.zMax, sb.zMax);
    return low <= high ? low / 2 + high / 2 : 0;
}
} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!instance)
        instance = std::make_unique<PhysicsWorld>();
    return *instance;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return instance.get();
}

void PhysicsWorld::Reset() {
    instance.reset();
}

void PhysicsWorld::Renew() {
    if (!instance)
        return;
    auto fresh = std::make_unique<PhysicsWorld>();
    fresh->settings = instance->settings;
    fresh->onDispatch = std::move(instance->onDispatch);
    fresh->_collisionMasks = instance->_collisionMasks;
    instance = std::move(fresh);
}

PhysicsWorld::PhysicsWorld() {
    _collisionMasks.fill(~0u);
    _world.SetContactListener(this);
    _world.SetContactFilter(this);
    _world.SetContinuousPhysics(settings.continuousCollision);
}

PhysicsWorld::~PhysicsWorld() {
    // Components still registered forget the world; Box2D frees its bodies itself.
    for (Collider* collider : _colliders) {
        collider->_index = -1;
        collider->_rigidbody = nullptr;
        collider->_gridSlot = -1;
        collider->_crowdSlot = -1;
        collider->_pending = collider->_rebuild = false;
    }
    for (Rigidbody* body : _bodies) {
        body->_index = -1;
        body->_crowdSlot = -1;
        body->_colliders.clear();
    }
}

// ---- stepping ----

void PhysicsWorld::Simulate(float deltaTime) {
    if (_dispatching) {
        Console::Error("physics: a step asked for from a contact handler is ignored");
        return;
    }
    SyncTransforms();
    KeepTreeSound();
    _world.SetContinuousPhysics(settings.continuousCollision);
    // On the poses Box2D's own contact update starts from.
    _grid.FindBegins(_collisionMasks, _contacts);
    _crowd.Step(deltaTime, settings, _collisionMasks, _world, _contacts);
    _world.Step(deltaTime, settings.velocityIterations, settings.positionIterations);
    _grid.MarkMoved();
    _carriedOver.clear();
    WriteBack();
    Dispatch();
}

// Box2D's broad-phase tree lets moving proxies sink under the large static ones (a map's
// buildings and walls) and group those with each other across the map, and never undoes
// it: measured on the built-in map with its wanderers, a pair query came to visit about
// 1 200 tree nodes instead of about 110, and a step took three times as long. Once the
// tree has grown twice as loose as it was at its best, every static proxy is taken out and
// put back, which lets the moving ones settle soundly again. Reseating every step would
// cost a dense crowd among 200 buildings up to a third of its step.
void PhysicsWorld::KeepTreeSound() {
    const float quality = _world.GetTreeQuality();
    _soundestTree = std::min(_soundestTree, quality);
    if (quality <= kLooseTree * _soundestTree)
        return;
    ReseatStaticProxies();
    _soundestTree = std::numeric_limits<float>::infinity();
}

// The statics leave and come back between two contact updates, so no contact changes.
void PhysicsWorld::ReseatStaticProxies() {
    _statics.clear();
    for (b2Body* body = _world.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_staticBody) {
            _statics.emplace_back(body, body->GetPosition());
            body->SetTransform(kAway, body->GetAngle());
        }
    for (const auto& [body, position] : _statics)
        body->SetTransform(position, body->GetAngle());
}

void PhysicsWorld::SyncTransforms() {
    TakeUpMovedObjects();
    FlushPending();
}

void PhysicsWorld::PrepareQuery() {
    if (settings.autoSyncTransforms)
        SyncTransforms();
    else
        FlushPending();
}

void PhysicsWorld::TakeUpMovedObjects() {
    if (Transform::changes == _takenUp && !_joined)
        return; // every body and collider read as unchanged after the last pass
    _moved.clear();
    for (Rigidbody* body : _bodies)
        if (body->gameObject().transform().hasChanged) {
            Teleport(*body);
            _moved.push_back(body);
        }
    for (Collider* collider : _colliders) {
        GameObject& object = collider->gameObject();
        if (object.layer() != collider->_layer && IsBuilt(*collider)) {
            collider->_layer = object.layer();
            if (const Box2DPart& part = PartOf(*collider); part.fixture) {
                part.fixture->Refilter();
                _reshaped.push_back(part.body); // Box2D looks for the new pairs at once
            }
            if (collider->_gridSlot >= 0)
                _grid.Reshape(*collider);
            if (collider->_crowdSlot >= 0)
                _crowd.Reshape(*collider);
        }
        Transform& transform = object.transform();
        if (!transform.hasChanged)
            continue;
        transform.hasChanged = false;
        if (!IsBuilt(*collider) || collider->_rebuild)
            continue; // its build reads the new pose
        if (OwnerOf(*collider) != collider->_rigidbody) {
            MarkPending(*collider, true); // moved under another body
            continue;
        }
        if (!collider->_rigidbody) {
            _crowd.StaticsChanged();
            const b2Transform frame = ToBox2D(PlanarFrame::Of(transform));
            if (b2Body* body = PartOf(*collider).body)
                body->SetTransform(frame.p, frame.q.GetAngle());
            if (collider->_gridSlot >= 0)
                _grid.Move(*collider, StillPose(frame.p, frame.q.GetAngle()));
        }
        Reshape(*collider);
    }
    for (Rigidbody* body : _moved)
        body->gameObject().transform().hasChanged = false;
    for (b2Body* body : _reshaped)
        body->SetTransform(body->GetPosition(), body->GetAngle()); // moves the fixtures' proxies
    _reshaped.clear();
    _takenUp = Transform::changes;
    _joined = false;
}

void PhysicsWorld::Teleport(Rigidbody& body) {
    const Transform& transform = body.gameObject().transform();
    const Vector3 position = transform.position();
    const float heading = PlanarFrame::Heading(transform);
    const float angle = body._rotationMoved ? Angle(body) : heading;
    if (InCrowd(body)) {
        _crowd.Teleport(body, Vector2(position.x, position.y), angle);
    } else {
        b2Body& b = *Box2DBodyOf(body);
        b.SetTransform(b2Vec2(position.x, position.y), angle);
        b.SetAwake(true);
    }
    BodyMoved(body);
    // What the object holds now: a turn asked for through MoveRotation is still to be written back.
    body._syncedPosition = Vector2(position.x, position.y);
    body._syncedAngle = heading;
}

// Only bodies Box2D moved are written; their parents keep their world frames while they
// stand still, so a write costs no walk up the parents.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* body : _bodies) {
        const bool mayHaveMoved = body->_rotationMoved || (IsDynamic(*body) && IsAwake(*body));
        body->_rotationMoved = false;
        if (!mayHaveMoved)
            continue;
        const b2Vec2 at = Pose(*body).p;
        const Vector2 position(at.x, at.y);
        const float angle = Angle(*body);
        if (position == body->_syncedPosition && angle == body->_syncedAngle)
            continue;
        Transform& transform = body->gameObject().transform();
        if (position != body->_syncedPosition)
            transform.SetPosition(Vector3{position.x, position.y, transform.position().z});
        if (angle != body->_syncedAngle) {
            const Vector3 euler = transform.eulerAngles();
            transform.SetRotation(
                Quaternion::Euler(Vector3{euler.x, euler.y, angle * PlanarFrame::RadToDeg}));
        }
        body->_syncedPosition = position;
        body->_syncedAngle = angle;
        // The body's own move is no news to it, nor to its colliders.
        transform.hasChanged = false;
        for (Collider* collider : body->_colliders)
            collider->gameObject().transform().hasChanged = false;
    }
}

// ---- contacts ----

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture& fixtureA = *contact->GetFixtureA();
    b2Fixture& fixtureB = *contact->GetFixtureB();
    PendingContact pending;
    pending.a = &ColliderOf(fixtureA);
    pending.b = &ColliderOf(fixtureB);
    pending.trigger = fixtureA.IsSensor() || fixtureB.IsSensor();
    if (!pending.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        pending.point = FromBox2D(manifold.points[0]);
        pending.normal = FromBox2D(manifold.normal);
    }
    if (pending.a->_serial > pending.b->_serial) {
        std::swap(pending.a, pending.b);
        pending.normal = -pending.normal;
    }
    if (!_carriedOver.empty()) {
        const auto carried =
            std::find(_carriedOver.begin(), _carriedOver.end(), PairKey(*pending.a, *pending.b));
        if (carried != _carriedOver.end()) {
            _carriedOver.erase(carried);
            return;
        }
    }
    _contacts.push_back(pending);
}

std::pair<uint64_t, uint64_t> PhysicsWorld::PairKey(const Collider& a, const Collider& b) {
    return std::minmax(a._serial, b._serial);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider& a = ColliderOf(*fixtureA);
    const Collider& b = ColliderOf(*fixtureB);
    if (a._gridSlot >= 0 || b._gridSlot >= 0)
        return false; // the inert twin of a grid trigger
    const Layer layerA = a._layer;
    const Layer layerB = b._layer;
    return !LayerMask::IsLayer(layerA) || !LayerMask::IsLayer(layerB) ||
           (_collisionMasks[IndexOf(layerA)] >> IndexOf(layerB)) & 1;
}

void PhysicsWorld::Dispatch() {
    if (_contacts.empty())
        return;
    std::sort(_contacts.begin(), _contacts.end(), [](const PendingContact& x, const PendingContact& y) {
        return x.a->_serial != y.a->_serial ? x.a->_serial < y.a->_serial : x.b->_serial < y.b->_serial;
    });
    _dispatching = true;
    for (size_t i = 0; i < _contacts.size(); ++i) {
        if (onDispatch && _contacts[i].a)
            onDispatch(_contacts[i]);
        Deliver(i, true);
        Deliver(i, false);
    }
    _contacts.clear();
    _dispatching = false;
}

void PhysicsWorld::Deliver(size_t index, bool toA) {
    // Each send can disable or destroy either collider: look again before the next.
    for (const bool toBodyObject : {false, true}) {
        const PendingContact& contact = _contacts[index];
        if (!contact.a)
            return;
        Collider& receiver = toA ? *contact.a : *contact.b;
        Collider& other = toA ? *contact.b : *contact.a;
        GameObject* target = &receiver.gameObject();
        if (toBodyObject) {
            Rigidbody* body = receiver._rigidbody;
            if (!body || &body->gameObject() == target)
                return;
            target = &body->gameObject();
        }
        if (contact.trigger) {
            target->SendTriggerEnter(other);
        } else {
            const Vector2 normal = toA ? -contact.normal : contact.normal;
            const Collision collision(
                other,
                Vector3{contact.point.x, contact.point.y, ContactHeight(receiver._shape, other._shape)},
                Vector3{normal.x, normal.y, 0});
            target->SendCollisionEnter(collision);
        }
    }
}

// ---- layers ----

void PhysicsWorld::IgnoreLayerCollision(Layer layerA, Layer layerB, bool ignore) {
    if (!LayerMask::IsLayer(layerA) || !LayerMask::IsLayer(layerB)) {
        const bool firstKnown = LayerMask::IsLayer(layerA);
        Console::Error("physics: no layer " + layers.LayerToName(firstKnown ? layerB : layerA) +
                       " to pair with " + layers.LayerToName(firstKnown ? layerA : layerB));
        return;
    }
    const size_t a = IndexOf(layerA), b = IndexOf(layerB);
    if (ignore) {
        _collisionMasks[a] &= ~(1u << b);
        _collisionMasks[b] &= ~(1u << a);
    } else {
        _collisionMasks[a] |= 1u << b;
        _collisionMasks[b] |= 1u << a;
    }
    for (Collider* collider : _colliders)
        if (const Box2DPart& part = PartOf(*collider);
            part.fixture && (collider->_layer == layerA || collider->_layer == layerB)) {
            part.fixture->Refilter();
            part.body->SetTransform(part.body->GetPosition(), part.body->GetAngle());
        }
}

bool PhysicsWorld::GetIgnoreLayerCollision(Layer layerA, Layer layerB) const {
    return LayerMask::IsLayer(layerA) && LayerMask::IsLayer(layerB) &&
           !((_collisionMasks[IndexOf(layerA)] >> IndexOf(layerB)) & 1);
}

// ---- registration ----

void PhysicsWorld::Add(Collider& collider) {
    if (collider._index >= 0)
        return;
    if (collider._serial == 0)
        collider._serial = _nextSerial++;
    collider._index = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
    _parts.emplace_back();
    _joined = true;
    MarkPending(collider, true);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._index < 0)
        return;
    Detach(collider);
    SwapRemove(_colliders, _parts, collider);
    if (collider._pending) {
        std::erase(_pending, &collider);
        collider._pending = collider._rebuild = false;
    }
    if (_dispatching)
        for (PendingContact& contact : _contacts)
            if (contact.a == &collider || contact.b == &collider)
                contact.a = contact.b = nullptr;
}

void PhysicsWorld::MarkPending(Collider& collider, bool rebuild) {
    collider._rebuild = collider._rebuild || rebuild;
    if (collider._pending)
        return;
    collider._pending = true;
    _pending.push_back(&collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body._index >= 0)
        return;
    const PlanarPose frame = PlanarFrame::Of(body.gameObject().transform());
    b2Body* box2dBody = nullptr;
    if (settings.solver == PhysicsSettings::Solver::Crowd) {
        _crowd.Add(body, frame.position, frame.angle());
    } else {
        b2BodyDef def;
        def.type = body._isKinematic ? b2_kinematicBody : b2_dynamicBody;
        def.position = ToBox2D(frame.position);
        def.angle = frame.angle();
        def.linearVelocity = ToBox2D(body._velocity);
        def.angularVelocity = body._angularVelocity;
        def.linearDamping = body._drag;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
        box2dBody = _world.CreateBody(&def);
    }
    body._syncedPosition = frame.position;
    body._syncedAngle = frame.angle();
    body._index = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
    _box2dBodies.push_back(box2dBody);
    _joined = true;
    // Colliders below that joined before the body move onto it.
    for (Collider* collider : body.GetComponentsInChildren<Collider>())
        if (collider->_index >= 0)
            MarkPending(*collider, true);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body._index < 0)
        return;
    for (Collider* collider : body._colliders) {
        if (collider->_gridSlot >= 0)
            _grid.Remove(*collider);
        if (collider->_crowdSlot >= 0)
            _crowd.Remove(*collider);
        _crowd.Forget(*collider);
        PartOf(*collider) = Box2DPart{};
        collider->_rigidbody = nullptr;
        MarkPending(*collider, true);
    }
    body._colliders.clear();
    if (InCrowd(body))
        _crowd.Remove(body);
    else
        _world.DestroyBody(Box2DBodyOf(body));
    body._velocity = Vector2::zero();
    body._angularVelocity = 0;
    body._rotationMoved = false;
    SwapRemove(_bodies, _box2dBodies, body);
}

void PhysicsWorld::ApplyBodyType(Rigidbody& body) {
    if (InCrowd(body)) {
        _crowd.SetKinematic(body, body._isKinematic);
        return;
    }
    b2Body& b = *Box2DBodyOf(body);
    // Box2D drops the body's contacts when its type changes; the pairs still touching
    // are no new contact for the game.
    for (b2ContactEdge* edge = b.GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching())
            _carriedOver.push_back(PairKey(ColliderOf(*edge->contact->GetFixtureA()),
                                           ColliderOf(*edge->contact->GetFixtureB())));
    b.SetType(body._isKinematic ? b2_kinematicBody : b2_dynamicBody);
    if (body._isKinematic) {
        b.SetLinearVelocity(b2Vec2(0, 0));
        b.SetAngularVelocity(0);
    }
    b.SetTransform(b.GetPosition(), b.GetAngle()); // the pairs come back at the next step
    UpdateMass(body);
}

// ---- fixtures ----

void PhysicsWorld::FlushPending() {
    for (Collider* collider : _pending) {
        const bool rebuild = collider->_rebuild || !IsBuilt(*collider);
        collider->_pending = collider->_rebuild = false;
        if (rebuild)
            Build(*collider);
        else
            Reshape(*collider);
    }
    _pending.clear();
    for (b2Body* body : _reshaped)
        body->SetTransform(body->GetPosition(), body->GetAngle());
    _reshaped.clear();
}

void PhysicsWorld::Build(Collider& collider) {
    Detach(collider);
    // A rebuilt collider starts its contacts afresh, whatever its body went through.
    std::erase_if(_carriedOver, [&](const auto& pair) {
        return pair.first == collider._serial || pair.second == collider._serial;
    });
    Rigidbody* rigidbody = OwnerOf(collider);
    const PlanarPose pose =
        PlanarFrame::Of(rigidbody ? rigidbody->gameObject().transform() : collider.transform());
    const b2Transform frame = ToBox2D(pose);
    collider._shape = collider.ComputeShape(pose);
    collider._layer = collider.gameObject().layer();
    const bool grid = GoesToGrid(collider);
    // A crowd body's colliders stay out of Box2D: its grid triggers keep no inert twin.
    const bool crowdBody = rigidbody && InCrowd(*rigidbody);
    const bool crowd = crowdBody && !grid;
    const bool inBox2D =
        !crowdBody && (!grid || settings.gridTriggers != PhysicsSettings::GridTriggers::Grid);
    b2Body* body = rigidbody && !crowdBody ? Box2DBodyOf(*rigidbody) : nullptr;
    if (!body && inBox2D) {
        b2BodyDef def;
        def.position = frame.p;
        def.angle = frame.q.GetAngle();
        body = _world.CreateBody(&def);
        _crowd.StaticsChanged();
    }
    Box2DPart& part = PartOf(collider);
    part.body = inBox2D ? body : nullptr;
    collider._rigidbody = rigidbody;
    if (rigidbody)
        rigidbody->_colliders.push_back(&collider);
    if (inBox2D) {
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef def;
        def.shape = FillShape(collider._shape, circle, box);
        def.isSensor = collider._isTrigger;
        def.density = collider._isTrigger ? 0 : 1; // triggers add no mass
        def.friction = 0; // units slide along each other and along walls, and never spin from it
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        part.fixture = body->CreateFixture(&def);
        if (rigidbody)
            UpdateMass(*rigidbody);
    }
    if (crowd)
        _crowd.Add(collider);
    if (grid)
        _grid.Add(collider, StillPose(frame.p, frame.q.GetAngle()));
}

bool PhysicsWorld::GoesToGrid(const Collider& collider) const {
    return collider._gridTrigger && collider._isTrigger &&
           collider._shape.kind == ColliderShape::Kind::Circle &&
           settings.gridTriggers != PhysicsSettings::GridTriggers::Box2D;
}

bool PhysicsWorld::IsBuilt(const Collider& collider) const {
    return PartOf(collider).fixture || collider._gridSlot >= 0 || collider._crowdSlot >= 0;
}

void PhysicsWorld::BodyMoved(Rigidbody& body) {
    for (Collider* collider : body._colliders)
        if (collider->_gridSlot >= 0)
            _grid.Displace(*collider);
}

// ---- body state ----

Vector2 PhysicsWorld::Velocity(const Rigidbody& body) const {
    return InCrowd(body) ? _crowd.Velocity(body) : FromBox2D(Box2DBodyOf(body)->GetLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody& body, const Vector2& velocity) {
    if (InCrowd(body))
        _crowd.SetVelocity(body, velocity);
    else
        Box2DBodyOf(body)->SetLinearVelocity(ToBox2D(velocity));
}

float PhysicsWorld::AngularVelocity(const Rigidbody& body) const {
    return InCrowd(body) ? _crowd.AngularVelocity(body) : Box2DBodyOf(body)->GetAngularVelocity();
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, float angularVelocity) {
    if (InCrowd(body))
        _crowd.SetAngularVelocity(body, angularVelocity);
    else
        Box2DBodyOf(body)->SetAngularVelocity(angularVelocity);
}

void PhysicsWorld::SetDrag(Rigidbody& body, float drag) {
    if (InCrowd(body))
        _crowd.SetDrag(body, drag);
    else
        Box2DBodyOf(body)->SetLinearDamping(drag);
}

float PhysicsWorld::Angle(const Rigidbody& body) const {
    return InCrowd(body) ? _crowd.Angle(body) : Box2DBodyOf(body)->GetAngle();
}

void PhysicsWorld::MoveRotation(Rigidbody& body, float angle) {
    if (InCrowd(body)) {
        _crowd.Turn(body, angle);
    } else {
        b2Body& b = *Box2DBodyOf(body);
        b.SetTransform(b.GetPosition(), angle);
        b.SetAwake(true);
    }
    body._rotationMoved = true;
    BodyMoved(body);
}

b2Transform PhysicsWorld::Pose(const Rigidbody& body) const {
    return InCrowd(body) ? ToBox2D(_crowd.Pose(body)) : Box2DBodyOf(body)->GetTransform();
}

bool PhysicsWorld::IsAwake(const Rigidbody& body) const {
    return InCrowd(body) ? _crowd.IsAwake(body) : Box2DBodyOf(body)->IsAwake();
}

bool PhysicsWorld::IsDynamic(const Rigidbody& body) const {
    return InCrowd(body) ? !body._isKinematic : Box2DBodyOf(body)->GetType() == b2_dynamicBody;
}

// The pose Box2D gives a static body set there.
b2Transform PhysicsWorld::StillPose(const b2Vec2& position, float angle) {
    b2Transform pose;
    pose.p = position;
    pose.q.Set(angle);
    return pose;
}

Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) const {
    Rigidbody* rigidbody = collider.GetComponentInParent<Rigidbody>();
    return rigidbody && rigidbody->_index >= 0 ? rigidbody : nullptr;
}

void PhysicsWorld::Reshape(Collider& collider) {
    const Transform& frameObject = collider._rigidbody ? collider._rigidbody->gameObject().transform()
                                                       : collider.gameObject().transform();
    const ColliderShape shape = collider.ComputeShape(PlanarFrame::Of(frameObject));
    if (shape == collider._shape)
        return;
    collider._shape = shape;
    if (collider._gridSlot >= 0)
        _grid.Reshape(collider);
    if (collider._crowdSlot >= 0)
        _crowd.Reshape(collider);
    const Box2DPart& part = PartOf(collider);
    if (!part.fixture)
        return;
    if (!collider._rigidbody)
        _crowd.StaticsChanged();
    WriteShape(shape, *part.fixture->GetShape());
    _reshaped.push_back(part.body);
    if (collider._rigidbody)
        UpdateMass(*collider._rigidbody);
}

void PhysicsWorld::Detach(Collider& collider) {
    if (collider._gridSlot >= 0)
        _grid.Remove(collider);
    if (collider._crowdSlot >= 0)
        _crowd.Remove(collider);
    _crowd.Forget(collider); // its contacts start afresh, a static one's too
    Box2DPart& part = PartOf(collider);
    if (Rigidbody* rigidbody = collider._rigidbody) {
        std::erase(rigidbody->_colliders, &collider);
        if (part.fixture) {
            part.body->DestroyFixture(part.fixture);
            UpdateMass(*rigidbody);
        }
    } else if (part.body) {
        std::erase(_reshaped, part.body); // reshaped earlier in this pass, gone now
        _world.DestroyBody(part.body);
        _crowd.StaticsChanged();
    }
    part = Box2DPart{};
    collider._rigidbody = nullptr;
}

void PhysicsWorld::UpdateMass(Rigidbody& body) {
    if (InCrowd(body))
        return; // every crowd body weighs kBodyMass already
    b2Body& b = *Box2DBodyOf(body);
    if (b.GetType() != b2_dynamicBody)
        return;
    b.ResetMassData();
    b2MassData mass;
    b.GetMassData(&mass);
    if (mass.mass <= 0)
        return;
    mass.I *= kBodyMass / mass.mass;
    mass.mass = kBodyMass;
    b.SetMassData(&mass);
}

namespace {
// A launch forgets the world and its settings; a scene load starts a new world with the
// same settings.
[[maybe_unused]] const bool registered =
    SceneServices::Register({.atLaunch = &PhysicsWorld::Reset, .atSceneLoad = &PhysicsWorld::Renew});
} // namespace
