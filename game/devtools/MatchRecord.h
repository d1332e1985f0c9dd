#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What one finished match leaves in the run statistics: its result as the game-over screen
// shows it, the size of the world, and how long its frames took.
struct MatchRecord {
    struct Standing {
        int team = 0;
        std::string name;
        int size = 0; // members, the leader not counted
        bool dead = false;
        std::string skin; // the id of the skin the team wore
        std::string map;  // the map its leader stood on as the match began
    };
    // Milliseconds over the match's frames.
    struct Timing {
        double median = 0;
        double p99 = 0;
        double max = 0;
    };

    int match = 0; // 1 for the run's first
    unsigned seed = 0;
    std::string map;                   // the map played
    std::string cohort;                // the player's A/B cohort
    std::vector<std::string> features; // the A/B features applied to the match's scene load
    int frames = 0;                    // frames played in the running state
    bool dead = false;
    int place = 0;
    int xp = 0;                      // earned in the match
    int xpTotal = 0;                 // the player's experience after it
    int rank = 0;                    // and the rank that makes
    int skinsUnlocked = 0;           // skins the match unlocked (its game-over included)
    std::vector<Standing> standings; // the final order: living crowds by size, then the dead
    // What the crowds did to each other: leaders killed, units that joined a crowd of their
    // own accord, of which members taken from another crowd, and the game seconds from the
    // start to the first such take-over (negative: none).
    struct Contacts {
        int kills = 0;
        int conversions = 0;
        int takeovers = 0;
        double firstTakeoverSeconds = -1;
    };
    Contacts contacts;
    int units = 0;         // units in play when the match ended
    size_t objects = 0;    // scene objects when the match started
    size_t skinModels = 0; // of which skin model instances: as many as the skins drawn need
    int pool = 0;          // units built and pooled copies when the match started
    int unplaced = 0;      // scattered minions the map had no room for: units not built
    size_t heapBytes = 0;  // live heap when the match started
    Timing frame;
    Timing physics;
    Timing steering;
    Timing cutoffMain;
    Timing rest; // the frame without the physics step
    double reloadMs = 0;

    // One line of JSON, durations to the microsecond.
    std::string ToJsonLine() const;
};
