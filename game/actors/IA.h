#pragma once
#include <vector>

#include "game/crowd/GameLayer.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MinionBase;
class Rigidbody;

// Drives a bot leader: it always runs forward and turns toward a direction chosen by a
// periodic look around, a look ahead every tenth frame, and a bounce off buildings.
class IA final : public Component {
public:
    static constexpr int kCheckAheadPeriod = 10;

    // The bot's look-ahead slot, 0..9: bots look ahead on different frames.
    int checkAheadFrameId = 0;

    // Picks a neutral minion to collect, a smaller crowd to hunt or a larger one to flee
    // from; with nothing neutral in sight, wanders. onObstacleCollision skips fleeing.
    void SetCurrentDirection(bool onObstacleCollision);
    // Sweeps a ray (or the sight box) ahead and reacts to the crowds and minions it meets.
    void CheckAhead();

    const Vector3& CurrentDirection() const { return _currentDirection; }
    float DirectionTime() const { return _directionTime; }
    float DirectionTimeSwitch() const { return _directionTimeSwitch; }
    int FrameCount() const { return _frameCount; }
    float BoxSize() const { return _boxSize; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Steer();
    void SetDirection(const Vector3& direction, float timeSwitch);
    // Fills the three lists; false when no neutral is within the widest radius.
    bool LookAround(const Vector3& position, int ownSize);
    static float SearchRadius(int step);
    // The first search step whose radius reaches that far.
    static int FirstStepReaching(float distance);
    static Vector3 PickPosition(const std::vector<Vector3>& positions);
    static float ReadProgressiveBoxSize();

    Vector3 _currentDirection = Vector3::zero();
    Ref<Rigidbody> _rigid;
    float _directionTime = 0;
    float _directionTimeSwitch = 0;
    LayerMask _minionLayer{GameLayer::Minion};
    Ref<MinionBase> _owner;
    int _frameCount = 0;
    float _boxSize = 0.1f;

    // A unit in sight, the first search step that reaches it, and its list.
    struct Sighting {
        Vector3 position;
        int firstStep;
        std::vector<Vector3>* list;
    };

    // Kept between decisions so that they allocate nothing once grown.
    std::vector<Sighting> _sighted;
    std::vector<Vector3> _neutralList;
    std::vector<Vector3> _preyList;
    std::vector<Vector3> _fleeList;
};
