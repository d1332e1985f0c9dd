#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"

// The look of a button, the same on every screen: the fill of its picture and the colour of
// its texts, chosen so that the texts read on the fill. Layouts name one ("style"); the
// screens built in code take theirs from here.
struct ButtonStyle {
    std::string name;
    Color fill;
    // The texts' colour; none where the screen gives them the player's colour at run time.
    std::optional<Color> text;

    // The main action of a panel (close, select, continue, resume).
    static const ButtonStyle& Primary();
    // The other actions and the switches of a panel.
    static const ButtonStyle& Secondary();
    // The way back out of a screen.
    static const ButtonStyle& Quiet();
    // A reward taken or a choice already made.
    static const ButtonStyle& Confirm();
    // An action that loses something (leaving a match).
    static const ButtonStyle& Danger();
    // The home screen's buttons, whose texts take the player's colour.
    static const ButtonStyle& Player();

    static const std::vector<ButtonStyle>& All();
    // The style of that name, or null.
    static const ButtonStyle* Find(const std::string& name);
};
