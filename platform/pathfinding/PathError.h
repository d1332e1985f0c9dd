#pragma once

// Why a path request gave no path.
enum class PathError {
    None,
    NoGraph, // asked before the first scan
    StartOffGrid,
    EndOffGrid,
    StartBlocked, // no walkable cell near the start
    EndBlocked,   // no walkable cell near the end
    Unreachable,  // start and end lie in regions no path joins
};
