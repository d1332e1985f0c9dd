#pragma once

// The map edge a leader spawn point lies on; the values index the spawner's angle tables.
enum class DIRECTION { TOP = 0, LEFT = 1, RIGHT = 2, BOTTOM = 3 };
