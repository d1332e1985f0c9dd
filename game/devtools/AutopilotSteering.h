#pragma once
#include <vector>

#include "platform/core/Vector2.h"

// How the autopilot picks its way from what it sees, in the map plane: away from the
// crowds that could take its members, else toward the neutral pedestrians and the smaller
// crowds near it, else back toward the middle of the map.
class AutopilotSteering {
public:
    // Careful plays to win. For tests of what few careful matches show: a hunter runs at
    // the leaders of smaller crowds anywhere on the map (kills), a reckless one at the
    // nearest larger crowd, or any crowd when none is larger (the player's death).
    enum class Style { Careful, Hunter, Reckless };

    struct Crowd {
        Vector2 leader;
        int size = 0;
    };
    struct Sight {
        Vector2 self;
        int selfSize = 0;
        std::vector<Crowd> crowds; // the other living crowds
        std::vector<Vector2> neutrals;
        Vector2 mapCentre;
    };

    // A crowd larger than ours is avoided within this distance of its leader, plus its
    // own spread.
    static constexpr float DangerDistance = 14;
    // Smaller crowds are chased within this distance.
    static constexpr float ChaseDistance = 25;
    // Nothing to go for: the middle of the map is sought from this far out.
    static constexpr float WanderRadius = 20;

    // A unit direction, or zero when nothing is worth a turn.
    static Vector2 Heading(const Sight& sight, Style style = Style::Careful);
    // How far a crowd of that size spreads around its leader.
    static float Spread(int size);
};
