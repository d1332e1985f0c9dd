#pragma once

class SpawnManager;
class TimerManager;

// What the match's controllers below the display ask of the match around them.
namespace MatchWiring {
// Ranks and their rewards, the camera, the leaders' markers and crowns, the arrivals' texts.
void ConnectSpawner(SpawnManager& spawner);
// The clock and the pop-up of the seconds left on the heads-up display.
void ConnectTimer(TimerManager& timer);
} // namespace MatchWiring
