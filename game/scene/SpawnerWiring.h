#pragma once

class SpawnManager;

// What the spawner asks of the match around it: ranks and their rewards, the camera, the
// leaders' markers and crowns, the arrivals' texts.
namespace SpawnerWiring {
void Connect(SpawnManager& spawner);
} // namespace SpawnerWiring
