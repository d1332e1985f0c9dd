#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/devtools/AutopilotSteering.h"
#include "game/devtools/ScreenButtons.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

class Button;
class MinionManager;

// Plays the player's part as a person would, for unattended runs and for watching: on the
// home screen closes the pop-ups of the rank-up and the unlocks as they come, leaves the
// offer of extra followers alone, waits a moment and taps Play; steers with the stick
// during the match, taps through the game-over screens and closes the advert after it. It
// looks only at what the screen shows (where crowds and pedestrians are, the buttons) and
// acts only through the input feed: the stick's two axes and pointer presses, which a match
// recording keeps. Lives on an object kept across loads.
class Autopilot final : public Component {
public:
    static constexpr float HomeWaitSeconds = 1;
    // Within that wait it opens the settings panel and closes it again, so that unattended
    // runs pass through it without starting the match any later.
    static constexpr float SettingsOpenSeconds = 0.1f;
    static constexpr float SettingsCloseSeconds = 0.6f;
    // Once the player has a skin to choose, it then opens the skin screen, looks at a locked
    // skin, picks an unlocked one it does not wear and selects it: each step this long after
    // the one before. The match starts that much later.
    static constexpr float SkinStepSeconds = 0.5f;
    // Notches of the wheel it turns at most to bring the map asked for into view.
    static constexpr int MapScrollLimit = 20;
    // A pop-up is read a moment once its button can be pressed.
    static constexpr float PopUpWaitSeconds = 0.5f;
    // The game-over screen settles (its pop-up in, its button enabled) before a tap.
    static constexpr float GameOverWaitSeconds = 4;
    static constexpr float AdvertTapSeconds = 0.5f;
    // How often the way to run is chosen again.
    static constexpr float DecisionSeconds = 0.2f;
    // How far around the leader pedestrians are looked for (they must be on screen too).
    static constexpr float SightRadius = 40;
    // How far ahead a building makes it turn.
    static constexpr float LookAhead = 7;
    static constexpr int TapFrames = 3; // a press held about a tenth of a second

    // How long the map visit waits for the map to choose to arrive before it plays on.
    static constexpr float MapArrivalSeconds = 5;

    AutopilotSteering::Style style = AutopilotSteering::Style::Careful;
    // A map of the catalogue that the run's first home screen changes to on the map screen,
    // after the settings visit; empty: the map is left as it is.
    std::string mapToChoose;

    // Before the joystick and everything that reads the axes.
    int ExecutionOrder() const override { return -2000; }

private:
    void Update() override;

    void OnSceneLoaded();
    void NoteWhatShows();
    static void Note(bool& seen, bool showing, const char* what);
    bool HoldingTap();
    bool CloseAdvert();
    void OnHome();
    // Taps once the target has been pressable that long.
    void TapAfter(const ScreenButtons::Target& target, float seconds);
    // The settings visit: the home screen's wait runs on through its taps.
    bool VisitSettings(const std::vector<ScreenButtons::Target>& targets);
    void TapWithinWait(const ScreenButtons::Target& target);
    // The skin screen's visit, one tap a step; false once it is over or not to be made.
    bool VisitSkins(const std::vector<ScreenButtons::Target>& targets);
    // The map screen's visit, one tap a step; false once it is over or not to be made.
    bool VisitMaps(const std::vector<ScreenButtons::Target>& targets);
    bool MapStep(const std::vector<ScreenButtons::Target>& targets);
    bool SkinStep(const std::vector<ScreenButtons::Target>& targets);
    void PressGameOverButton();
    void Steer();
    Vector2 ChooseHeading(const MinionManager& crowds) const;
    static void SetStick(const Vector2& axes);
    void Tap(const Button& button, const Vector2& point);

    int _seenLoads = -1;
    float _waited = 0;
    float _advertShown = 0;
    float _sinceDecision = DecisionSeconds;
    Vector2 _heading{0, 1};
    std::optional<Vector2> _tapPoint;
    int _tapFramesLeft = 0;
    // The held press counts toward the wait (a tap of the settings visit).
    bool _tapWithinWait = false;
    bool _settingsVisited = false;
    bool _inSettings = false;
    enum class SkinVisit { NotYet, Opened, Previewed, Picked, Done };
    SkinVisit _skinVisit = SkinVisit::NotYet;
    // Once a run: the next scene loads start on the map chosen.
    enum class MapVisit { NotYet, Opened, Pressed, Done };
    MapVisit _mapVisit = MapVisit::NotYet;
    int _mapScrolls = 0;
    bool _seesLockedSkin = false;
    bool _seesKillRibbon = false;
    bool _seesKilledPopUp = false;
    bool _seesSkinBanner = false;
    bool _seesRankUp = false;
};
