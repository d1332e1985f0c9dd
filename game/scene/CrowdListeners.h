#pragma once

class CameraZoom;
class GameManager;
class GameSounds;
class MinionManager;
class UIManager;

// What the scene assembly connects to the crowd's events besides the achievement counters.
namespace CrowdListeners {
// What the crowd reads of the match and hands back to it: its rules, the count of the
// leaders' deaths, the spawner's units for a kill's reward and the pooled enrol bursts.
void ConnectMatch(MinionManager& minions, GameManager& game);
// The live ranking and crown, the floating text over each unit the player's crowd gains,
// and the notice of each leader the player kills.
void ConnectHud(MinionManager& minions, UIManager& ui);
// The camera zooms out as the player's crowd grows.
void ConnectCameraZoom(MinionManager& minions, CameraZoom& zoom);
// The player's gains and the leaders' deaths are heard.
void ConnectSounds(MinionManager& minions, GameSounds& sounds);
} // namespace CrowdListeners
