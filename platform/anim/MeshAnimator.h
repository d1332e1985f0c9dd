#pragma once
#include <vector>

#include "platform/anim/MeshAnimation.h"
#include "platform/scene/Component.h"

// The animation player of a body. Entries 0, 1 and 2 are walk, run and idle. Playback time
// follows game time; the renderer reads the pose (limb swing, body bob) of the current
// entry and moves every mesh under this object accordingly.
class MeshAnimator final : public Component {
public:
    static constexpr int kWalk = 0;
    static constexpr int kRun = 1;
    static constexpr int kIdle = 2;

    MeshAnimator();

    std::vector<MeshAnimation> animations; // walk, run, idle by default
    int defaultAnimation = kWalk;          // played whenever the object is enabled

    // Switches to an entry; playing the entry already playing keeps its stride going.
    // An index outside the list is ignored.
    void Play(int index);
    int currentAnimation() const { return _current; }
    float playbackTime() const; // seconds into the current entry

    // The pose now: limb swing in degrees (signed, swinging back and forth) and body rise.
    float SwingDegrees() const;
    float BobHeight() const;

private:
    void OnEnable() override;
    const MeshAnimation* Current() const; // null when the list has no such entry
    float Phase() const;                  // 0..1 through the current cycle

    int _current = kWalk;
    float _startTime = 0;
    float _phaseOffset = 0; // so that a crowd does not step in lockstep
};
