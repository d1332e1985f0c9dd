#pragma once
#include <cstdint>
#include <source_location>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/Object.h"

class GameObject;
class Transform;
class Collision;
class Collider;

// Base of every behaviour attached to a GameObject. The engine calls the hooks:
// Awake when the object first becomes active, OnEnable/OnDisable as the component
// goes live or stops being live, Start before its first Update, Update and LateUpdate
// each frame, OnDestroy when destroyed (if it ever woke).
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _live; }

    // Lookups on the object (defined in GameObject.h).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> T* ExpectComponent(std::source_location site = std::source_location::current()) const;
    template <class T> T& RequireComponent(std::source_location site = std::source_location::current()) const;

    // Runs the routine at once up to its first wait; it ends when this component is
    // destroyed or its object deactivated (not when the component is disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Components of a lower order update first; equal orders go by creation.
    virtual int ExecutionOrder() const { return 0; }
    // Updated while the engine is paused too (the pause panel, the match's recorder).
    virtual bool UpdatesWhilePaused() const { return false; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base hooks tell the engine that the class has none: its passes then leave the
    // component out.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;

    // How the engine runs Awake and OnDestroy; SceneSingleton wraps them to take and give
    // back its instance slot.
    virtual void RunAwake() { Awake(); }
    virtual void RunOnDestroy() { OnDestroy(); }

    GameObject* _gameObject = nullptr;
    uint64_t _sequence = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};
