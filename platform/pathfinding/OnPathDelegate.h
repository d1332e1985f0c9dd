#pragma once
#include <functional>

#include "platform/pathfinding/Path.h"

// Receives a finished path; it may move the waypoints out.
using OnPathDelegate = std::function<void(Path&)>;
