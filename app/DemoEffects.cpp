/*
 * Runs the moving parts from Update: the axes push the leader, a timer fires the bursts, and the
 * text and bar follow the clock. The object pointers are used unchecked, so whoever adds the
 * component must set them before its first frame. _nextBurst drives both the burst and the text's
 * fade.
 */
#include "app/DemoEffects.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/WorldText.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kLeaderSpeed = 8; // units per second at full tilt
constexpr float kBurstPeriod = 1.5f;
} // namespace

void DemoEffects::Update() {
    const float h = Input::GetAxis("Horizontal"), v = Input::GetAxis("Vertical");
    // Compares with the last logged pair, not the last frame's, so a slow drift is logged once it
    // adds up.
    if (std::abs(h - _loggedHorizontal) > 0.05f || std::abs(v - _loggedVertical) > 0.05f) {
        char line[64];
        std::snprintf(line, sizeof line, "demo: axes %.2f %.2f", static_cast<double>(h),
                      static_cast<double>(v));
        Console::Log(line);
        _loggedHorizontal = h;
        _loggedVertical = v;
    }
    leader->Translate(Vector3{h, v, 0} * (kLeaderSpeed * Time::deltaTime));

    if (Time::time >= _nextBurst) {
        // Steps from the due time, not from now, so a late frame doesn't shift the rhythm.
        _nextBurst += kBurstPeriod;
        const float angle = Time::time * 1.7f;
        burst->transform().SetPosition({12 * std::cos(angle), 12 * std::sin(angle), -1});
        burst->Play();
        floatingText->transform().SetPosition(burst->transform().position() + Vector3{0, 0, -2});
    }
    // The "+1" rises and fades between bursts.
    const float age = kBurstPeriod - (_nextBurst - Time::time);
    floatingText->transform().Translate({0, 0, -1.5f * Time::deltaTime});
    // A burst due at 0.5 sets _nextBurst to 2.0, so age starts near 0 with full alpha and the text
    // is gone by 2.0.
    floatingText->color.a = std::max(0.0f, 1 - age / kBurstPeriod);
    bar->SetFillAmount(std::fmod(Time::time / 4, 1.0f));
}

void DemoEffects::OnApplicationFocus(bool focused) {
    Console::Log(focused ? "demo: focus gained" : "demo: focus lost");
}

void DemoEffects::OnApplicationQuit() {
    Console::Log("demo: application quit");
}
