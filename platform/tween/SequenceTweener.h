#pragma once
#include <functional>
#include <vector>

#include "platform/tween/TweenId.h"
#include "platform/tween/Tweener.h"

// A timeline of tweens and callbacks at fixed times, played linearly as one animation. Children
// are shown at their local time whenever the playhead moves; callbacks fire each time
// the playhead passes them going forward.
class SequenceTweener final : public Tweener {
public:
    // `span` is the child's whole local length, delay included.
    void Append(TweenId tween, double span);
    void Join(TweenId tween, double span);
    void Insert(double atTime, TweenId tween, double span);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double atTime, std::function<void()> callback);
    void PrependInterval(double seconds);

    bool IsTargetAlive() const override;
    void ReleaseChildren() override;

protected:
    double CycleDuration() const override { return _duration; }
    void ShowCycle(int64_t cycle, double time) override;
    void ShowStart() override;

private:
    struct Item {
        double start;
        double span;
        TweenId tween; // none for a callback
        std::function<void()> callback;
        bool reached = false; // the playhead has been at or past start since the last rewind
        double local = 0;     // the local time last shown
    };

    void AddItem(Item item);
    double TimelineAt(int64_t cycle, double time) const {
        return IsBackward(cycle) ? _duration - time : time;
    }
    void MoveTo(double timeline);
    void MoveForward(double timeline);
    void MoveBackward(double timeline);
    void Show(Item& item);
    void RewindItems();

    std::vector<Item> _items; // by start time, then insertion order
    double _duration = 0;
    double _lastTweenStart = 0; // where Join puts a tween
    int64_t _cycle = 0;
    double _timeline = 0;
};
