/*
 * Lets tests compare the order of hooks across components, since they append to one log owned by
 * the test. A derived class that overrides a hook must call the base version to keep its line.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// A component that writes each hook it receives, as "label:Hook", into a shared log.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string label) : _log(log), _label(std::move(label)) {}

    // Lower values update first.
    int order = 0;
    int ExecutionOrder() const override { return order; }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

    void Write(const std::string& hook) { _log.push_back(_label + ":" + hook); }

    // Held by reference, so the log must outlive every Recorder that can still receive a hook,
    // OnDestroy included.
    std::vector<std::string>& _log;
    std::string _label;
};
