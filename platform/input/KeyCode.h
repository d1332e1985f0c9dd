#pragma once

// The keys the game and its tools read. The window loop maps the keyboard onto these.
enum class KeyCode {
    None,
    Escape,
    Return,
    Backspace,
    Space,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    W,
    A,
    S,
    D,
    M,
    N,
    F3,
    GamepadStart, // the gamepad's Start button
    Count         // number of codes, not a key
};
