#pragma once
#include <atomic>
#include <string>
#include <typeinfo>

// What the engine's frame is doing, readable from any thread: a watchdog names it when a
// frame runs far too long. The main thread notes each phase and, in the update passes,
// the class of the component it runs; noting is a plain store.
class EngineActivity {
public:
    static void Enter(const char* phase) {
        _component.store(nullptr, std::memory_order_relaxed);
        _phase.store(phase, std::memory_order_relaxed);
    }
    static void Running(const std::type_info& component) {
        _component.store(&component, std::memory_order_relaxed);
    }
    // "the updates, in SpawnManager"; "the scene load".
    static std::string Describe();

private:
    static inline std::atomic<const char*> _phase{"the start"};
    static inline std::atomic<const std::type_info*> _component{nullptr};
};
