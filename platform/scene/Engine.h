#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routines/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The running world: owns every scene object, runs the frame, loads scenes.
// One engine exists at a time (the game's, or a test's); GameObject::Create and the
// static scene services of Object act on it. Creating and destroying an engine puts the
// services it runs (time, input, the interface's events, tweens, physics, the publisher
// SDK) back to their state at launch. A scene load starts the scene as a launch would, so
// that a match depends on its seed, the content and the player's inputs alone: the game
// clock at zero, nothing pressed, no interface press or focus, a new physics world with the
// same settings (kept objects carry no colliders), no banner or advert, and with a seed the
// random generator reseeded. Tweens and routines of kept objects go on.
class Engine {
public:
    using SceneBuilder = std::function<void()>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; asking with none running is a broken invariant.
    static Engine& Current();
    static bool Exists();

    // One frame: updates, timed routines, tweens, late updates, drawing, end-of-frame
    // routines, deferred destruction, then a pending scene load.
    void Frame(float deltaTime, float unscaledDeltaTime = -1);
    std::function<void()> onInput; // before the updates
    std::function<void()> onDraw;  // between the late updates and the end of the frame

    // A paused game stands still: its clocks stop (a frame's game time is 0; the run's
    // time goes on by the real one), and a frame runs only the updates of the components
    // that work while paused, then drawing, deferred destruction and a pending load.
    void SetPaused(bool paused) { _paused = paused; }
    bool paused() const { return _paused; }
    // The game asks to end the run; the loops stop after the frame.
    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    // Scenes are built by assembly functions; loading destroys every object not kept
    // across loads and runs the assembly again.
    void RegisterScene(int index, SceneBuilder builder);
    void LoadScene(int index) { _pendingScene = index; } // at the end of the frame
    void LoadSceneNow(int index);
    int sceneLoads() const { return _sceneLoads; }
    // Load k reseeds the random generator with Random::DeriveSeed(seed, k): the first
    // scene plays the seed itself, and every scene can be played again from its own seed.
    void SetSeed(uint32_t seed) { _seed = seed; }
    // The seed the running scene was loaded with; none without SetSeed.
    std::optional<uint32_t> sceneSeed() const { return _sceneSeed; }
    // After the old scene is gone and the services are reset, before the new one is built.
    std::function<void()> onSceneLoad;

    // Application messages to every live component.
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // Destroys everything, kept objects included (the end of the program).
    void Shutdown();

    GameObject* CreateObject(std::string name, Transform* parent);
    GameObject* Find(std::string_view name) const;
    const std::vector<GameObject*>& roots() const { return _roots; }
    size_t objectCount() const { return _objects.size(); }
    RoutineScheduler& routines() { return _routines; }

    void Destroy(Object* object);
    void DestroyImmediate(Object* object);

    // While a build scope is open, components wake only when the outermost scope
    // closes, in creation order: builders wire references before any Awake runs.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine) : _engine(engine) { ++_engine._buildDepth; }
        ~BuildScope() { _engine.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& _engine;
    };

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& component);
    void Wake(Component& component);
    void RefreshLive(Component& component);
    void RefreshActivation(GameObject& root);
    void DestroyComponent(Component& component);
    void DestroyTree(GameObject& root);
    void EndBuild();
    void ResetSceneServices();
    // pausedOnly: only the components that work while paused.
    void RunUpdates(bool pausedOnly = false);
    void RunLateUpdates(bool pausedOnly = false);
    void PausedFrame();
    void MergeNewComponents();
    void FlushDestroyed();
    void SetRoot(GameObject& object, bool isRoot);
    template <class Fn> void ForEachLive(Fn fn);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _behaviours; // update order
    // The same order, left with the components that have the hook (or have not started):
    std::vector<Component*> _updates;
    std::vector<Component*> _lateUpdates;
    std::vector<Component*> _newBehaviours;
    std::vector<Ref<Component>> _toWake;
    std::vector<Ref<Object>> _toDestroy;
    std::map<int, SceneBuilder> _scenes;
    RoutineScheduler _routines;
    uint64_t _nextSequence = 1;
    int _buildDepth = 0;
    int _pendingScene = -1;
    int _sceneLoads = 0;
    std::optional<uint32_t> _seed;
    std::optional<uint32_t> _sceneSeed;
    bool _needsCompaction = false;
    bool _paused = false;
    bool _quitRequested = false;
};
