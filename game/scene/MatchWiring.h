#pragma once

class GameManager;
class HomeManager;
class SpawnManager;
class TimerManager;
class UIManager;

// What the match's controllers below the display ask of the match around them.
namespace MatchWiring {
// Ranks and their rewards, the camera, the leaders' markers and crowns, the arrivals' texts.
void ConnectSpawner(SpawnManager& spawner);
// The clock and the pop-up of the seconds left on the heads-up display.
void ConnectTimer(TimerManager& timer);
// The home screen's Play starts the match.
void ConnectPlay(HomeManager& home, GameManager& game);
// The ranking at the match's start, the end screens and the place they give the player.
void ConnectScreens(GameManager& game, UIManager& ui);
} // namespace MatchWiring
