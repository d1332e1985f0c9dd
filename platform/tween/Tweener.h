#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

// One animation on a timeline: a delay, then a number of cycles of CycleDuration().
// Positions are local times with the delay included. The manager drives the roots; a
// sequence drives its children. Subclasses say what a point of a cycle looks like.
class Tweener {
public:
    Tweener() = default;
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Shows the animation at `position`; fires OnUpdate, and OnComplete on reaching the end.
    void Goto(double position);
    // Jumps to the end value (for endless loops, where it is next reached); OnComplete fires once.
    void Complete();
    // Back to the start value with nothing fired, ready to play again.
    void Rewind();
    virtual bool IsTargetAlive() const { return !_target || *_target; }

    // Shapes value tweens; a sequence plays its timeline linearly.
    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(float seconds) { _delay = seconds > 0 ? seconds : 0; }
    void SetLoops(int count, LoopType type);
    void SetTarget(Object::LifeToken target) { _target = std::move(target); }
    void OnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void OnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }

    // The delay plus every cycle; infinite for endless loops.
    double Span() const;
    double Elapsed() const;
    double Duration() const { return Span() - _delay; }
    double position() const { return _position; }
    bool started() const { return _started; }
    bool completed() const { return _completed; }
    bool killed() const { return _killed; }
    bool nested() const { return _nested; }
    bool IsEndless() const { return _loops < 0 && CycleDuration() > 0; }

    void MarkKilled() { _killed = true; }
    void MarkNested() { _nested = true; }
    // Children are released with their sequence.
    virtual void ReleaseChildren() {}

protected:
    virtual double CycleDuration() const = 0;
    // Called once, when the animation first passes its delay (a tween reads its start value).
    virtual void Begin() {}
    // Shows the point `time` seconds into cycle `cycle` (0 ≤ time ≤ CycleDuration()).
    virtual void ShowCycle(int64_t cycle, double time) = 0;
    // Shows the state before the first cycle.
    virtual void ShowStart() = 0;

    Ease ease() const { return _ease; }
    LoopType loopType() const { return _loopType; }
    // Yoyo cycles of odd index run from the end back to the start.
    bool IsBackward(int64_t cycle) const { return _loopType == LoopType::Yoyo && cycle % 2 == 1; }

private:
    struct CyclePoint {
        int64_t cycle;
        double time;
    };

    CyclePoint CycleAt(double played) const;
    double CompletionPosition() const;
    int64_t FiniteLoops() const { return _loops < 1 ? 1 : _loops; }
    void Finish();

    Ease _ease = Ease::OutQuad;
    float _delay = 0;
    int _loops = 1; // -1: endless
    LoopType _loopType = LoopType::Restart;
    Object::LifeToken _target;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;

    double _position = 0;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _nested = false;
};
