#pragma once
#include <array>
#include <chrono>

// How long the named parts of the crowd controller's pass took in the current frame, for
// the run statistics. Off unless a run asks for statistics; reading the clock never
// changes what the game does. Main thread only.
class FrameStats {
public:
    enum class Part { Physics, Steering, CutoffMain };
    static constexpr int PartCount = 3;
    using Durations = std::array<double, PartCount>; // milliseconds

    // Adds the time from its creation to its end to a part of the frame.
    class Scope {
    public:
        explicit Scope(Part part);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Part _part;
        bool _timing;
        std::chrono::steady_clock::time_point _start;
    };

    static void SetEnabled(bool enabled);
    static bool enabled();
    static void Add(Part part, double milliseconds);
    // What was added since the last call; the next frame starts from zero.
    static Durations TakeFrame();
};
