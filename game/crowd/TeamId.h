#pragma once
#include <compare>

#include "platform/core/Assertion.h"

// A team: 0 the neutral pedestrians, 1 the player's crowd, 2 and up the bots' crowds, at
// most MaxTeams in a match. Team t has slot t - 1 of the registry's lists. An id is made
// from an int only on purpose and its slot is asked for by name, so neither passes for
// the other unseen.
class TeamId {
public:
    static constexpr int MaxTeams = 10;

    // No team at all: what a unit that joins from the neutral pool leaves.
    static const TeamId None;
    static const TeamId Neutral;
    static const TeamId Player;

    constexpr explicit TeamId(int id) : _id(id) {}
    // The team of a slot, 0 to MaxTeams - 1; another slot is a broken invariant (None in
    // a release build).
    static TeamId FromSlot(int slot) {
        if (!THRONGS_ASSERT(slot >= 0 && slot < MaxTeams, "no team has this slot"))
            return None;
        return TeamId(slot + 1);
    }

    constexpr int id() const { return _id; }
    // Only teams 1 to MaxTeams have one: asking it of another stops the program, since no
    // slot is safe to hand back.
    int slot() const {
        THRONGS_REQUIRE(HasSlot(), "a team without a slot");
        return _id - 1;
    }
    constexpr bool HasSlot() const { return _id >= 1 && _id <= MaxTeams; }

    constexpr auto operator<=>(const TeamId&) const = default;

private:
    int _id;
};

inline constexpr TeamId TeamId::None{-1};
inline constexpr TeamId TeamId::Neutral{0};
inline constexpr TeamId TeamId::Player{1};
