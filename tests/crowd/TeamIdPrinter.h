#pragma once
#include <ostream>

#include "game/crowd/TeamId.h"

// How a test's failure message shows a team.
inline void PrintTo(TeamId team, std::ostream* out) {
    *out << "team " << team.id();
}
