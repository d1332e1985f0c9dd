/*
 * Creates and destroys scene objects, calls their components' hooks and steps the game frame by
 * frame. A new component is registered, woken at once or when the outermost build scope closes,
 * and merged into the update passes. Destruction has two stages: the hooks run and the object is
 * marked dead, then FlushDestroyed frees the memory, so raw pointers in the passes hold until
 * then. A scene load destroys the roots that are not kept, resets clocks and services and runs the
 * scene's builder. The static functions of Object act on the engine in `current`.
 */
#include "platform/scene/Engine.h"

#include <algorithm>

#include "platform/core/Assertion.h"
#include "platform/core/Console.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Vector3.h"
#include "platform/scene/EngineActivity.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneServices.h"

namespace {
Engine* current = nullptr;

// The process-wide services an engine runs, as a launch finds them: clocks at zero, nothing
// pressed, no tween, no physics world, no advert or banner, no sound. Scene loads leave
// them be.
void ResetServices() {
    Time::Reset();
    SceneServices::ResetAll();
}

// Lists a parent before its children; RefreshActivation relies on that order to work out a child's
// state from its parent's new one.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        CollectTree(child->gameObject(), out);
}
} // namespace

Engine::Engine() {
    if (current)
        Console::Error("a second engine was created; the newest one runs the scene");
    current = this;
    ResetServices();
}

Engine::~Engine() {
    // Runs while `current` is still set, because OnDisable and OnDestroy hooks may reach the
    // engine through Engine::Current.
    Shutdown();
    ResetServices();
    // An older engine that ends after a newer one took over must not clear the newer one's place.
    if (current == this)
        current = nullptr;
}

Engine& Engine::Current() {
    THRONGS_REQUIRE(current, "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

// ---- objects and components ----

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    _roots.push_back(&object);
    if (parent)
        object.transform().SetParent(parent, false);
    return &object;
}

GameObject* Engine::Find(std::string_view name) const {
    // Goes in creation order, so of several objects with one name the oldest active one is found.
    // Dead objects stay in the list until FlushDestroyed, hence the IsAlive test.
    for (const auto& object : _objects)
        if (object->IsAlive() && object->activeInHierarchy() && object->name() == name)
            return object.get();
    return nullptr;
}

void Engine::Register(Component& component) {
    component._sequence = _nextSequence++;
    _newBehaviours.push_back(&component);
    // A component on an inactive object is registered all the same; RefreshActivation wakes it
    // when the object first becomes active.
    if (component.gameObject().activeInHierarchy())
        Wake(component);
}

void Engine::Wake(Component& component) {
    if (component._awake)
        return;
    // _awake stays false while the component is queued, so it can be queued twice; the second turn
    // then finds it awake and does nothing.
    if (_buildDepth > 0) {
        _toWake.emplace_back(&component);
        return;
    }
    // Set before the hook, so that an activation change inside Awake cannot run Awake again.
    // RefreshLive follows, which puts OnEnable after Awake in the plain case.
    component._awake = true;
    component.RunAwake();
    RefreshLive(component);
}

void Engine::RefreshLive(Component& component) {
    const bool live = component._awake && component._enabled && component.IsAlive() &&
                      component.gameObject().activeInHierarchy();
    if (live == component._live)
        return;
    // Stored before the hook runs: if OnEnable disables its own component, the nested call sees it
    // live and runs OnDisable once.
    component._live = live;
    if (live)
        component.OnEnable();
    else
        component.OnDisable();
}

void Engine::EndBuild() {
    // The depth is already 0 when the list is walked, so Wake runs the hooks instead of queueing
    // again. If an Awake opens and closes a scope, that inner EndBuild wakes the rest of the list
    // and clears it, which ends this loop too.
    if (--_buildDepth > 0)
        return;
    // Waking can create objects (and open scopes) of its own: take the list as it grows.
    for (size_t i = 0; i < _toWake.size(); ++i) {
        Component* component = _toWake[i].get();
        // The reference is empty if an earlier Awake destroyed the component. One whose object is
        // inactive is dropped here and wakes on activation.
        if (component && component->gameObject().activeInHierarchy())
            Wake(*component);
    }
    _toWake.clear();
}

void Engine::RefreshActivation(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // All flags of the tree are set before any hook runs, so a hook sees the final state of its
    // parents and children. Objects whose state did not change get no hooks.
    std::vector<GameObject*> changed;
    for (GameObject* object : tree) {
        const Transform* parent = object->transform().parent();
        const bool active = object->activeSelf() && (!parent || parent->gameObject().activeInHierarchy());
        if (active != object->_activeInHierarchy) {
            object->_activeInHierarchy = active;
            changed.push_back(object);
        }
    }
    for (GameObject* object : changed) {
        if (!object->IsAlive())
            continue;
        // Hooks may add components: visit only those present now.
        const size_t count = object->_components.size();
        for (size_t i = 0; i < count; ++i) {
            Component& component = *object->_components[i];
            if (!component.IsAlive())
                continue;
            if (object->_activeInHierarchy && !component._awake)
                Wake(component);
            else
                RefreshLive(component);
            // Comes after OnDisable, so a routine started in that hook ends as well.
            if (!object->_activeInHierarchy)
                _routines.StopAll(component);
        }
    }
}

void Engine::SetRoot(GameObject& object, bool isRoot) {
    // Asking for the state an object already has changes nothing, so no root is listed twice.
    const auto it = std::find(_roots.begin(), _roots.end(), &object);
    if (isRoot && it == _roots.end())
        _roots.push_back(&object);
    else if (!isRoot && it != _roots.end())
        _roots.erase(it);
}

// ---- destruction ----

void Engine::Destroy(Object* object) {
    if (!object || !object->IsAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        go->pendingDestroy = true;
    // The object stays alive and usable until FlushDestroyed. Queueing it twice does no harm, as
    // DestroyImmediate skips what is already dead.
    _toDestroy.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyTree(*go);
    else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponent(*component);
}

void Engine::DestroyComponent(Component& component) {
    // The order matters: OnDisable, then the end of the routines, then OnDestroy, and the dead
    // mark last, so that the component still counts as alive in its own hooks.
    if (component._live) {
        component._live = false;
        component.OnDisable();
    }
    _routines.StopAll(component);
    if (component._awake)
        component.RunOnDestroy();
    component.MarkDestroyed();
    _needsCompaction = true;
}

void Engine::DestroyTree(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // The whole tree goes through OnDisable before the first OnDestroy, so no OnDisable finds
    // another part of the tree already torn down by this call.
    for (GameObject* object : tree)
        for (const auto& component : object->_components)
            if (component->_live) {
                component->_live = false;
                component->OnDisable();
            }
    for (GameObject* object : tree)
        for (size_t i = 0; i < object->_components.size(); ++i)
            if (object->_components[i]->IsAlive())
                DestroyComponent(*object->_components[i]);
    if (!root.IsAlive())
        return; // a hook destroyed it already
    // Only the root is unlinked. Links inside the tree die with it, but a surviving parent or the
    // root list would be left pointing at freed memory.
    if (Transform* parent = root.transform().parent())
        std::erase(parent->_children, &root.transform());
    else
        SetRoot(root, false);
    root.transform()._parent = nullptr;
    root.transform().MarkChanged();
    for (GameObject* object : tree)
        object->MarkDestroyed();
    _needsCompaction = true;
}

void Engine::FlushDestroyed() {
    // Objects destroyed by OnDestroy hooks land in the list while it is walked.
    for (size_t i = 0; i < _toDestroy.size(); ++i)
        DestroyImmediate(_toDestroy[i].get());
    _toDestroy.clear();
    if (!_needsCompaction)
        return;
    // The raw pointer lists are pruned first, since `dead` reads through them; only then are the
    // components and the objects that own them freed.
    const auto dead = [](const Component* c) { return !c->IsAlive(); };
    std::erase_if(_behaviours, dead);
    std::erase_if(_updates, dead);
    std::erase_if(_lateUpdates, dead);
    std::erase_if(_newBehaviours, dead);
    for (const auto& object : _objects)
        std::erase_if(object->_components, [](const auto& c) { return !c->IsAlive(); });
    std::erase_if(_objects, [](const auto& o) { return !o->IsAlive(); });
    _needsCompaction = false;
}

// ---- frame ----

void Engine::Frame(float deltaTime, float unscaledDeltaTime) {
    // A negative real time, the default, means the same as the game's. Frame(0.02, 0.05) moves the
    // game clock by 0.02 and the unscaled one by 0.05.
    Time::unscaledDeltaTime = unscaledDeltaTime < 0 ? deltaTime : unscaledDeltaTime;
    Time::unscaledTime += Time::unscaledDeltaTime;
    ++Time::frameCount;
    if (_paused) {
        PausedFrame();
        return;
    }
    Time::deltaTime = deltaTime;
    Time::time += deltaTime;
    Time::timeSinceLevelLoad += deltaTime;
    Time::runTime += deltaTime;

    EngineActivity::Enter("the input");
    if (onInput)
        onInput();
    EngineActivity::Enter("the updates");
    RunUpdates();
    EngineActivity::Enter("the routines");
    _routines.ResumeTimed();
    EngineActivity::Enter("the tweens");
    SceneServices::StepAfterTimedRoutines(deltaTime);
    EngineActivity::Enter("the late updates");
    RunLateUpdates();
    EngineActivity::Enter("the drawing");
    if (onDraw)
        onDraw();
    EngineActivity::Enter("the end-of-frame routines");
    _routines.ResumeEndOfFrame();
    EngineActivity::Enter("the destruction");
    FlushDestroyed();
    EngineActivity::Enter("the scene load");
    // The request is cleared before the load, so a LoadScene call made while the new scene is
    // built survives and is served at the end of the next frame.
    if (_pendingScene >= 0)
        LoadSceneNow(std::exchange(_pendingScene, -1));
    EngineActivity::Enter("between frames");
}

// Steps neither routines nor tweens. Time::time stands still, so a wait for seconds keeps its
// remainder, and waits for a frame or its end hold until a running frame.
void Engine::PausedFrame() {
    Time::deltaTime = 0;
    Time::runTime += Time::unscaledDeltaTime;
    if (onInput)
        onInput();
    RunUpdates(true);
    RunLateUpdates(true);
    if (onDraw)
        onDraw();
    FlushDestroyed();
    if (_pendingScene >= 0)
        LoadSceneNow(std::exchange(_pendingScene, -1));
}

void Engine::MergeNewComponents() {
    if (_newBehaviours.empty())
        return;
    // An order of -10 with sequence 7 goes before order 0 with sequence 3; at equal orders
    // sequence 3 goes before 7. ExecutionOrder must keep giving the same value for a component, or
    // the lists merged below are no longer sorted.
    const auto before = [](const Component* a, const Component* b) {
        const int orderA = a->ExecutionOrder(), orderB = b->ExecutionOrder();
        return orderA != orderB ? orderA < orderB : a->_sequence < b->_sequence;
    };
    std::stable_sort(_newBehaviours.begin(), _newBehaviours.end(), before);
    for (std::vector<Component*>* pass : {&_behaviours, &_updates, &_lateUpdates}) {
        // Both halves are sorted, so a merge is enough. Every new component joins all three lists;
        // the two hook passes drop it after its first call to a base hook.
        const size_t middle = pass->size();
        pass->insert(pass->end(), _newBehaviours.begin(), _newBehaviours.end());
        std::inplace_merge(pass->begin(), pass->begin() + static_cast<std::ptrdiff_t>(middle), pass->end(),
                           before);
    }
    _newBehaviours.clear();
}

void Engine::RunUpdates(bool pausedOnly) {
    MergeNewComponents();
    // Components added during the pass join at the next one.
    const size_t count = _updates.size();
    bool anyWithout = false;
    for (size_t i = 0; i < count; ++i) {
        Component* component = _updates[i];
        if (!component->_live || (pausedOnly && !component->UpdatesWhilePaused()))
            continue;
        // Start waits for the first pass that finds the component live, so one created disabled
        // gets it only once enabled.
        if (!component->_started) {
            component->_started = true;
            EngineActivity::Running(typeid(*component));
            component->Start();
            // Start may have disabled or destroyed its own component, which then must not be
            // updated.
            if (!component->_live)
                continue;
        }
        EngineActivity::Running(typeid(*component));
        component->Update();
        anyWithout = anyWithout || !component->_hasUpdate;
    }
    // Erased after the loop, as removing during it would shift the indexes. The component stays in
    // _behaviours and still gets application messages.
    if (anyWithout)
        std::erase_if(_updates, [](const Component* c) { return !c->_hasUpdate; });
}

void Engine::RunLateUpdates(bool pausedOnly) {
    MergeNewComponents();
    const size_t count = _lateUpdates.size();
    bool anyWithout = false;
    for (size_t i = 0; i < count; ++i) {
        Component* component = _lateUpdates[i];
        // A component that went live after the update pass has not started yet and is left out, so
        // LateUpdate never comes before Start.
        if (component->_live && component->_started && (!pausedOnly || component->UpdatesWhilePaused())) {
            EngineActivity::Running(typeid(*component));
            component->LateUpdate();
            anyWithout = anyWithout || !component->_hasLateUpdate;
        }
    }
    if (anyWithout)
        std::erase_if(_lateUpdates, [](const Component* c) { return !c->_hasLateUpdate; });
}

// ---- scenes and application ----

void Engine::RegisterScene(int index, SceneBuilder builder) {
    _scenes[index] = std::move(builder);
}

void Engine::LoadSceneNow(int index) {
    _paused = false; // a scene starts running
    const auto scene = _scenes.find(index);
    // An unknown index leaves the objects of the current scene in place and does not count as a
    // load.
    if (scene == _scenes.end()) {
        Console::Error("no scene of index " + std::to_string(index));
        return;
    }
    // A copy, because destroying a root takes it off _roots. A hook may destroy a root further on;
    // its memory lasts until FlushDestroyed, so IsAlive can still be asked.
    const std::vector<GameObject*> roots = _roots;
    for (GameObject* root : roots)
        if (root->IsAlive() && !root->dontDestroyOnLoad)
            DestroyImmediate(root);
    FlushDestroyed();
    ++_sceneLoads;
    ResetSceneServices();
    if (onSceneLoad)
        onSceneLoad();
    // Closes as the function returns, after the builder, so the new scene is complete before its
    // first Awake.
    BuildScope scope(*this);
    scene->second();
}

void Engine::ResetSceneServices() {
    // Must come before the clock is zeroed. With the clock at 12 and a routine due at 14, the
    // shift makes it due at 2, still two seconds away.
    _routines.ShiftTimedWaits(-Time::time);
    Time::time = Time::timeSinceLevelLoad = 0;
    SceneServices::RenewForScene();
    if (_seed) {
        // LoadSceneNow has already counted this load, so the first scene derives its seed with 1.
        // Without a seed the generator simply runs on.
        _sceneSeed = Random::DeriveSeed(*_seed, static_cast<uint32_t>(_sceneLoads));
        Random::InitState(*_sceneSeed);
    }
}

// Walks _behaviours, not the update passes, so components without an Update are reached. Merging
// first takes in those just registered; those added by a handler miss this message.
template <class Fn> void Engine::ForEachLive(Fn fn) {
    MergeNewComponents();
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (_behaviours[i]->_live)
            fn(*_behaviours[i]);
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void Engine::Shutdown() {
    const std::vector<GameObject*> roots = _roots;
    for (GameObject* root : roots)
        DestroyImmediate(root);
    FlushDestroyed();
}

// ---- the static scene services ----

void Object::Destroy(Object* object) {
    Engine::Current().Destroy(object);
}

void Object::DestroyImmediate(Object* object) {
    Engine::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // A load looks at the mark on roots alone, so it goes on the root and keeps the whole tree.
    GameObject& root = object->transform().root()->gameObject();
    if (&root != object)
        Console::Warning("kept across loads: " + root.name() + " (the root of " + object->name() + ")");
    root.dontDestroyOnLoad = true;
}

GameObject* Object::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    if (!prefab) {
        Console::Error("instantiate: empty prefab " + prefab.name);
        return nullptr;
    }
    // Holds back every Awake until the prefab has its parent and position. They run as this
    // function returns, before the caller can use the object, or later still if an outer scope is
    // open.
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = prefab.build();
    if (!root)
        return nullptr;
    root->transform().SetParent(parent, false);
    root->transform().SetPositionAndRotation(position, rotation);
    return root;
}
