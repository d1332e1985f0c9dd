#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/PrefsKeys.h"
#include "game/devtools/Autopilot.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/MatchRecorder.h"
#include "game/devtools/MatchReplayer.h"
#include "game/devtools/RunMonitor.h"
#include "game/flow/GameManager.h"
#include "game/progress/HomeManager.h"
#include "game/progress/PlayerData.h"
#include "game/scene/GameSceneAssembly.h"
#include "platform/input/InputFeed.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/core/TempFolder.h"
#include "tests/progress/TempStore.h"

// What a failed comparison of recorded inputs shows.
void PrintTo(const InputEvent& event, std::ostream* out) {
    *out << "kind " << static_cast<int>(event.kind) << " code " << event.code << " \"" << event.text << '"';
}

namespace {
// The access code the shipped content holds.
const std::string kCode = "Kqzr5746";
constexpr float kStep = 1.0f / 30;
constexpr int kMatchSeconds = 3;
// Far more than a short match, its end screens and the reload take.
constexpr int kFrameLimit = 3000;

const std::string kContent = std::string(THRONGS_SOURCE_DIR) + "/content";

GameObject& Tools() {
    GameObject* tools = GameObject::Create("Devtools");
    Object::DontDestroyOnLoad(tools);
    return *tools;
}

Vector2 Centre(const Component& control) {
    const Rect rect = control.ExpectComponent<RectTransform>()->screenRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

Vector2 FieldCentre() {
    return Centre(*HomeManager::Get().references.PseudoInputField);
}

// A point of the screen where no graphic takes a press: the map around the interface.
Vector2 Nowhere() {
    for (float y = 10; y < static_cast<float>(Screen::height); y += 20)
        for (float x = 10; x < static_cast<float>(Screen::width); x += 20)
            if (!EventSystem::Raycast({x, y}))
                return {x, y};
    ADD_FAILURE() << "the interface covers the whole screen";
    return {0, 0};
}

// How the player ends the edit of the name field.
enum class Ending { Enter, PressElsewhere };

// A player at the window's keyboard: each input fed between two frames, as the window feeds it.
class Player {
public:
    explicit Player(Engine& engine) : _engine(engine) {}

    void Feed(const InputEvent& event) const {
        InputFeed::Apply(event);
        _engine.Frame(kStep);
    }
    void Click(const Vector2& point) const {
        Feed(InputEvent::Pointer(point, true));
        Feed(InputEvent::Pointer(point, false));
    }
    // Key by key, as the window sends them; a pasted text comes in one piece.
    void Type(const std::string& text, bool pasted = false) const {
        if (pasted)
            return Feed(InputEvent::Text(text));
        for (const char letter : text)
            Feed(InputEvent::Text(std::string(1, letter)));
    }
    void Seconds(float seconds) const {
        for (int frames = static_cast<int>(seconds / kStep); frames > 0; --frames)
            _engine.Frame(kStep);
    }
    // A new player's first home screen shows the maps open to them: tapped away.
    void CloseGreeting() const {
        const HomeManager::EditorReferences& home = HomeManager::Get().references;
        for (int i = 0; i < 5 && home.MapUnlockObject->activeInHierarchy(); ++i) {
            Seconds(1);
            Click(Centre(*home.MapUnlockButton));
        }
        Seconds(1);
    }
    void Key(EventSystem::Key key) const { Feed(InputEvent::FieldKey(static_cast<int>(key))); }
    // Clicks into the name field and empties it.
    void EditName() const {
        Click(FieldCentre());
        const std::string length = HomeManager::Get().references.PseudoInputField->text();
        for (size_t i = 0; i < length.size(); ++i)
            Key(EventSystem::Key::Backspace);
    }
    void End(Ending ending) const {
        if (ending == Ending::Enter)
            Key(EventSystem::Key::Enter);
        else
            Click(Nowhere());
    }

private:
    Engine& _engine;
};

// The game scene as the program builds it: a match recorded while the player types on its
// home screen, then played again in a fresh engine.
class TestersMenuRecordingTest : public ::testing::TestWithParam<Ending> {
protected:
    // Types on the first home screen, then lets the autopilot play a short match to the
    // reload after it.
    void Record(const std::function<void(const Player&)>& typing) {
        Engine engine;
        engine.SetSeed(5);
        GameObject& tools = Tools();
        auto* recorder = tools.AddComponent<MatchRecorder>(
            MatchRecorder::Settings{"1.0+test", 1, kMatchSeconds, "", path, ""});
        RegisterGameScenes(engine, kContent);
        engine.LoadSceneNow(0);
        auto* monitor = tools.AddComponent<RunMonitor>(RunMonitor::Plan{1, kMatchSeconds, false});
        for (int i = 0; i < kFrameLimit && GameManager::Get().references.LoadingScreen->activeSelf(); ++i)
            engine.Frame(kStep);
        typing(Player(engine));
        menuOpened = DebugManager::Get().TestModeEnabled();
        nameAfterTyping = PlayerData::Get().PlayerName();
        tools.AddComponent<Autopilot>();
        for (int i = 0; i < kFrameLimit && !monitor->done(); ++i)
            engine.Frame(kStep);
        ASSERT_TRUE(monitor->done());
        played = monitor->lastMatch();
        EXPECT_TRUE(recorder->Finish());
    }

    // Plays the file again with no access code at all: the menu opens where it did.
    std::string Replay() {
        Prefs::Close();
        Engine engine;
        const MatchRecording recording = MatchRecording::Load(path);
        GameObject& tools = Tools();
        auto* replayer = tools.AddComponent<MatchReplayer>(recording, "match.thr");
        RegisterGameScenes(engine, kContent);
        engine.LoadSceneNow(0);
        DebugManager::Get().SetAccessCode("");
        auto* monitor = tools.AddComponent<RunMonitor>(RunMonitor::Plan{1, recording.matchSeconds, false});
        while (const std::optional<FrameTimes> times = replayer->NextFrame()) {
            engine.Frame(times->deltaTime, times->unscaledDeltaTime);
            if (const DebugManager* menu = DebugManager::Find(); menu && menu->TestModeEnabled())
                replayMenuOpened = true;
        }
        if (monitor->done())
            replayed = monitor->lastMatch();
        return replayer->problem();
    }

    // The typed text and field keys the recording holds, in order.
    std::vector<InputEvent> Typed() const {
        std::vector<InputEvent> typed;
        for (const MatchRecording::Frame& frame : MatchRecording::Load(path).frames)
            for (const auto* events : {&frame.beforeUpdates, &frame.inUpdates})
                for (const InputEvent& event : *events)
                    if (event.kind == InputEvent::Kind::Text || event.kind == InputEvent::Kind::FieldKey ||
                        event.kind == InputEvent::Kind::TestersMenu)
                        typed.push_back(event);
        return typed;
    }

    static std::string Bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void ExpectSameMatch(const MatchRecord& a, const MatchRecord& b) {
        EXPECT_EQ(a.frames, b.frames);
        EXPECT_EQ(a.place, b.place);
        EXPECT_EQ(a.xp, b.xp);
        ASSERT_EQ(a.standings.size(), b.standings.size());
        for (size_t i = 0; i < a.standings.size(); ++i) {
            EXPECT_EQ(a.standings[i].name, b.standings[i].name);
            EXPECT_EQ(a.standings[i].size, b.standings[i].size);
            EXPECT_EQ(a.standings[i].dead, b.standings[i].dead);
        }
    }

    TempStore store;
    const TempFolder folder{"throngs-testers-menu"};
    const std::string path = (folder / "match.thr").string();
    bool menuOpened = false, replayMenuOpened = false;
    std::string nameAfterTyping;
    MatchRecord played, replayed;
};

TEST_P(TestersMenuRecordingTest, TheAccessCodeTypedIsRecordedAsTheMenusOpeningAndReplaysWithoutIt) {
    const Ending ending = GetParam();
    Record([ending](const Player& player) {
        // A name typed as usual, then the code: a slip mended, the rest pasted.
        player.CloseGreeting();
        player.EditName();
        player.Type("Ann");
        player.Key(EventSystem::Key::Enter);
        player.EditName();
        player.Type("Kx");
        player.Key(EventSystem::Key::Backspace);
        player.Type(kCode.substr(1), true);
        player.End(ending);
    });
    ASSERT_TRUE(menuOpened);
    EXPECT_EQ(nameAfterTyping, "Ann") << "the code is no name";

    EXPECT_EQ(Bytes(path).find(kCode.substr(1)), std::string::npos) << "the code is not in the file";
    // "Ann" and Enter, typed over the placeholder a new player's field shows.
    std::vector<InputEvent> kept;
    for (const char* letter : {"A", "n", "n"})
        kept.push_back(InputEvent::Text(letter));
    kept.push_back(InputEvent::FieldKey(static_cast<int>(EventSystem::Key::Enter)));
    kept.push_back(InputEvent::TestersMenu());
    EXPECT_EQ(Typed(), kept) << "the name typed as usual is kept, the code's edit is not";

    EXPECT_EQ(Replay(), "");
    EXPECT_TRUE(replayMenuOpened);
    ExpectSameMatch(played, replayed);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::PLAYER_PREFS_PLAYER_NAME), "Ann");
}

INSTANTIATE_TEST_SUITE_P(EndedBy, TestersMenuRecordingTest,
                         ::testing::Values(Ending::Enter, Ending::PressElsewhere),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return info.param == Ending::Enter ? "Enter" : "PressElsewhere";
                         });
} // namespace
