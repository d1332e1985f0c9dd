#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/devtools/AutopilotSteering.h"
#include "platform/physics/PhysicsSettings.h"

// What the command line asks of one run.
struct Options {
    bool headless = false;
    int frames = -1;            // stop after that many frames; -1 runs until the game ends
    float watchdogSeconds = 30; // a headless frame running longer ends the run (exit 3)
    std::optional<unsigned> seed;
    std::string dataDir;    // empty: the user's data directory
    std::string contentDir; // empty: DefaultContentDir()
    std::string map;        // a map of the catalogue to play on; empty: the player's choice
    bool checkContent = false;
    std::string captureSkinIconsDir; // render each skin's icon into it and stop; empty: no capture
    bool verbose = false;
    bool help = false;
    PhysicsSettings::Solver physics = PhysicsSettings{}.solver;
    float crowdStiffness = PhysicsSettings{}.crowdStiffness;

    // Unattended runs.
    bool autoplay = false; // the autopilot plays the player's part
    AutopilotSteering::Style autoplayStyle = AutopilotSteering::Style::Careful;
    std::string autoplayMap;         // the map the autopilot changes to on the first home screen; empty: none
    int matches = 0;                 // stop after that many finished matches; 0: no limit
    bool statsJson = false;          // one JSON line per finished match on standard output
    std::optional<int> matchSeconds; // a shorter (or longer) match than the tuning's

    // Match recordings.
    std::string recordPath; // each match is written there as it ends; empty: none
    std::string replayPath; // the recording played instead of a player; empty: none

    // The window (refused headless).
    struct Screenshot {
        float seconds = 0;
        std::string path;
    };
    int windowWidth = 540;
    int windowHeight = 960;
    bool windowGiven = false;            // --window: that size, not the one the last run left
    std::vector<Screenshot> screenshots; // game time and PNG file, as many as asked
    std::optional<float> quitAfter;      // game seconds
    bool printFps = false;
    bool fixedStep = false; // each frame steps the game by the headless 1/30 s
    bool demo = false;      // the renderer's demonstration scene instead of the game

    // The map editor.
    std::string editMap;    // the map opened in the editor; empty: no editor
    std::string editScript; // editor commands run as the editor opens; empty: none
};

// Parses argv; on a bad or unknown argument returns nothing and sets error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
// The list of options, from the table the parser reads.
const std::string& Usage();
// The manual page (roff, section 6), from the same table.
std::string ManPage();
