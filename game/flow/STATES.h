#pragma once

// Where the game is in one scene load; there is no way back from GAMEOVER but a reload.
enum class STATES { HOME = 0, GAME = 1, GAMEOVER = 2 };
