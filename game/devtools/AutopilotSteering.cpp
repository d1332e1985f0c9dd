/*
 * Turns one sighting into a single direction by summing weighted pulls. Heading first lets a
 * charging style aim at one leader, then tries fleeing, seeking and returning to the centre in
 * that order, and the first sum that is not zero wins. It keeps no state between calls, so the
 * same sight and style give the same answer.
 */
#include "game/devtools/AutopilotSteering.h"

#include <algorithm>
#include <cmath>

namespace {
// Nearer things weigh more: a unit vector toward `to` divided by the distance.
Vector2 Pull(const Vector2& from, const Vector2& to) {
    // An offset of (3, 4) gives (0.12, 0.16), of length 1/5. The floor of 1 avoids dividing by
    // zero when both points coincide.
    const Vector2 offset = to - from;
    const float squared = std::max(offset.sqrMagnitude(), 1.0f);
    return offset / squared;
}

// The nearest leader of a crowd that passes the test, or nothing.
template <class Pick>
const AutopilotSteering::Crowd* Nearest(const AutopilotSteering::Sight& sight, Pick pick) {
    const AutopilotSteering::Crowd* nearest = nullptr;
    for (const AutopilotSteering::Crowd& crowd : sight.crowds)
        if (pick(crowd) && (!nearest || Vector2::Distance(sight.self, crowd.leader) <
                                            Vector2::Distance(sight.self, nearest->leader)))
            nearest = &crowd;
    return nearest;
}

// The way to the chosen crowd's leader; zero, to play carefully, when there is none.
Vector2 ChargeHeading(const AutopilotSteering::Sight& sight, AutopilotSteering::Style style) {
    using Crowd = AutopilotSteering::Crowd;
    const Crowd* target = nullptr;
    if (style == AutopilotSteering::Style::Hunter) {
        target = Nearest(sight, [&](const Crowd& crowd) { return crowd.size < sight.selfSize; });
    } else {
        target = Nearest(sight, [&](const Crowd& crowd) { return crowd.size > sight.selfSize; });
        if (!target)
            target = Nearest(sight, [](const Crowd&) { return true; });
    }
    return target ? (target->leader - sight.self).normalized() : Vector2::zero();
}
} // namespace

// Grows with the square root: 25 members give 6, 100 give 12. A negative size counts as 0.
float AutopilotSteering::Spread(int size) {
    return std::sqrt(static_cast<float>(std::max(size, 0))) * 1.2f;
}

Vector2 AutopilotSteering::Heading(const Sight& sight, Style style) {
    if (style != Style::Careful)
        if (const Vector2 heading = ChargeHeading(sight, style); heading != Vector2::zero())
            return heading;
    Vector2 flee;
    Vector2 seek;
    for (const Crowd& crowd : sight.crowds) {
        const float distance = Vector2::Distance(sight.self, crowd.leader);
        // With 25 members against 100, the danger reaches 14 + 12 + 6 = 32. Crowds of equal size
        // neither repel nor attract.
        if (crowd.size > sight.selfSize &&
            distance < DangerDistance + Spread(crowd.size) + Spread(sight.selfSize))
            flee -= Pull(sight.self, crowd.leader);
        else if (crowd.size < sight.selfSize && distance < ChaseDistance)
            seek += Pull(sight.self, crowd.leader) * static_cast<float>(crowd.size + 1);
    }
    // Any flight outranks food; opposite threats that cancel out exactly fall through to seeking.
    if (flee != Vector2::zero())
        return flee.normalized();
    for (const Vector2& neutral : sight.neutrals)
        seek += Pull(sight.self, neutral);
    if (seek != Vector2::zero())
        return seek.normalized();
    if (Vector2::Distance(sight.self, sight.mapCentre) > WanderRadius)
        return (sight.mapCentre - sight.self).normalized();
    return Vector2::zero();
}
