#include "platform/anim/MeshAnimator.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

namespace {
// Spreads the animators' phases evenly without touching the game's random generator, whose
// draws must stay the same with or without bodies on screen.
float NextPhaseOffset() {
    static float offset = 0;
    offset = std::fmod(offset + 0.618034f, 1.0f);
    return offset;
}
} // namespace

MeshAnimator::MeshAnimator()
    : animations{{"walk", 0.9f, 28, 0.06f}, {"run", 0.5f, 50, 0.14f}, {"idle", 2.4f, 3, 0.02f}},
      _phaseOffset(NextPhaseOffset()) {}

void MeshAnimator::Play(int index) {
    if (index < 0 || index >= static_cast<int>(animations.size()) || index == _current)
        return;
    _current = index;
    _startTime = Time::time;
}

float MeshAnimator::playbackTime() const {
    return Time::time - _startTime;
}

const MeshAnimation* MeshAnimator::Current() const {
    if (_current < 0 || _current >= static_cast<int>(animations.size()))
        return nullptr;
    return &animations[static_cast<size_t>(_current)];
}

float MeshAnimator::Phase() const {
    const MeshAnimation* animation = Current();
    if (!animation || animation->cycleSeconds <= 0)
        return 0;
    const float phase = std::fmod(playbackTime() / animation->cycleSeconds + _phaseOffset, 1.0f);
    return phase < 0 ? phase + 1 : phase;
}

float MeshAnimator::SwingDegrees() const {
    const MeshAnimation* animation = Current();
    return animation ? animation->swingDegrees * std::sin(2 * std::numbers::pi_v<float> * Phase()) : 0;
}

float MeshAnimator::BobHeight() const {
    // Two steps per stride: the body rises at each foot's push.
    const MeshAnimation* animation = Current();
    return animation ? animation->bobHeight * std::abs(std::sin(2 * std::numbers::pi_v<float> * Phase())) : 0;
}

void MeshAnimator::OnEnable() {
    _current = -1;
    Play(defaultAnimation);
}
