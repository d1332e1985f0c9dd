#pragma once
#include <source_location>
#include <string>

#include "platform/core/Assertion.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// What a second live instance of a controller does when it wakes.
enum class SecondInstance {
    Replaces,       // it takes the slot over from the first
    DestroysItself, // the first keeps the slot; the newcomer's object goes and its Awake never runs
};

// Base of a scene controller with one live instance (GameManager, MinionManager, ...). The
// static Instance is set here and nowhere else: when the component wakes, before its own
// Awake runs, and cleared after its OnDestroy. Callers use Get() where the controller must
// exist (a missing one is a broken invariant and stops the program) and Find() where the
// scene may legitimately lack it. Base is the component class the controller extends.
template <class T, SecondInstance second = SecondInstance::Replaces, class Base = Component>
class SceneSingleton : public Base {
public:
    static T& Get(const std::source_location caller = std::source_location::current()) {
        if (!Instance)
            Assertion::Abort(caller.file_name(), static_cast<int>(caller.line()),
                             std::string("no live controller: ") +
                                 std::source_location::current().function_name());
        return *Instance;
    }
    static T* Find() { return Instance; }

private:
    void RunAwake() final {
        if (second == SecondInstance::DestroysItself && Instance) {
            Base::Destroy(&this->gameObject());
            return;
        }
        Instance = static_cast<T*>(this);
        this->Awake();
    }

    void RunOnDestroy() final {
        if (second == SecondInstance::DestroysItself && Instance != this)
            return; // a newcomer that never woke
        this->OnDestroy();
        if (Instance == this)
            Instance = nullptr;
    }

    static inline T* Instance = nullptr;
};
