#include "game/actors/IA.h"

#include <algorithm>
#include <cmath>

#include "game/actors/Maths.h"
#include "game/content/PrefsKeys.h"
#include "game/content/Tuning.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {
// The look around widens from 10 to 105 units, 5 at a time.
constexpr float kFirstSearchRadius = 10;
constexpr float kSearchRadiusStep = 5;
constexpr int kSearchSteps = 20;
// The radii actually queried, by step: most decisions stop at the first.
constexpr int kQuerySteps[] = {0, 4, kSearchSteps - 1};
constexpr float kMinWanderTime = 2;
constexpr float kMaxWanderTime = 6;
constexpr float kLookAheadLength = 15;
constexpr float kLookAheadDelay = 3;
constexpr float kBounceDelay = 1;
constexpr int kFrameCountWrap = 1000;
// The sight box's half width spans 0.1 to 15 over the curve's 0..1.
constexpr float kMinBoxSize = 0.1f;
constexpr float kBoxSizeRange = 14.9f;

// The map-plane part of from -> to.
Vector3 Planar(const Vector3& from, const Vector3& to) {
    return {to.x - from.x, to.y - from.y, 0};
}
} // namespace

void IA::Awake() {
    _rigid = GetComponent<Rigidbody>();
    _owner = GetComponent<MinionBase>();
}

void IA::Start() {
    checkAheadFrameId = Random::Range(0, kCheckAheadPeriod);
    SetCurrentDirection(false);
    if (Tuning::Get().ProgressiveIA)
        _boxSize = ReadProgressiveBoxSize();
}

void IA::Update() {
    // On the home screen the bot stands: nothing moves and no timer runs.
    if (MinionManager::Get().Rules().OnHome())
        return;
    Steer();
    _directionTime += Time::deltaTime;
    if (_directionTime > _directionTimeSwitch)
        SetCurrentDirection(false);
    if (checkAheadFrameId == _frameCount % kCheckAheadPeriod)
        CheckAhead();
    _frameCount = (_frameCount + 1) % kFrameCountWrap;
}

void IA::Steer() {
    const Tuning& tuning = Tuning::Get();
    Transform& self = transform();
    const Quaternion target =
        Quaternion::Euler(0, 0, Maths::Vector2ToAngle(_currentDirection.x, _currentDirection.y));
    self.SetRotation(Quaternion::Lerp(self.rotation(), target, Time::deltaTime * tuning.BaseRotationSpeed));
    if (Rigidbody* rigid = _rigid.get())
        rigid->SetVelocity(self.up() * tuning.BaseSpeed);
}

void IA::SetDirection(const Vector3& direction, float timeSwitch) {
    _currentDirection = direction;
    _directionTime = 0;
    _directionTimeSwitch = timeSwitch;
}

void IA::SetCurrentDirection(bool onObstacleCollision) {
    const Tuning& tuning = Tuning::Get();
    const Vector3 position = transform().position();
    const int ownSize = _owner ? _owner->GetTeamSize() : 0;
    if (LookAround(position, ownSize)) {
        if (!onObstacleCollision && !_fleeList.empty() && Random::Value() <= tuning.DeffensiveCoeff) {
            const Vector3 away = Planar(PickPosition(_fleeList), position);
            SetDirection(away.normalized(), away.magnitude() + 1);
            return;
        }
        const bool hunt = !_preyList.empty() && Random::Value() <= tuning.AggressiveCoeff;
        const Vector3 toward = Planar(position, PickPosition(hunt ? _preyList : _neutralList));
        SetDirection(toward.normalized(), toward.magnitude() + 1);
        return;
    }
    // Nothing to collect in sight: wander, whatever crowds are near.
    const float u = Random::Range(-1.0f, 1.0f);
    const float v = Random::Range(-1.0f, 1.0f);
    SetDirection({u, v, 0}, Random::Range(kMinWanderTime, kMaxWanderTime));
}

bool IA::LookAround(const Vector3& position, int ownSize) {
    // The search widens over 20 radii and stops at the first that reaches a neutral; each
    // unit is listed once per radius that reaches it, so nearer units weigh more. A few
    // queries of growing size find the same lists far cheaper than one per radius.
    for (const int lastStep : kQuerySteps) {
        _sighted.clear();
        int firstNeutralStep = kSearchSteps;
        for (const Collider* collider :
             Physics::OverlapSphere(position, SearchRadius(lastStep), _minionLayer)) {
            const MinionBase* unit = collider->GetComponent<MinionBase>();
            // The bot itself is no target: fleeing from its own position has no direction.
            if (!unit || unit == _owner.get())
                continue;
            const Vector3 at = unit->transform().position();
            // The query found it within its radius, whatever the rounding says.
            const int step = std::min(
                lastStep, FirstStepReaching(Planar(position, at).magnitude() - collider->shape().radius));
            const TeamId team = unit->GetTeamID();
            if (team == TeamId::Neutral)
                firstNeutralStep = std::min(firstNeutralStep, step);
            _sighted.push_back({at, step,
                                team == TeamId::Neutral         ? &_neutralList
                                : unit->GetTeamSize() < ownSize ? &_preyList
                                                                : &_fleeList});
        }
        if (firstNeutralStep > lastStep)
            continue;
        _neutralList.clear();
        _preyList.clear();
        _fleeList.clear();
        for (const Sighting& seen : _sighted)
            for (int step = seen.firstStep; step <= firstNeutralStep; ++step)
                seen.list->push_back(seen.position);
        return true;
    }
    return false;
}

float IA::SearchRadius(int step) {
    return kFirstSearchRadius + kSearchRadiusStep * static_cast<float>(step);
}

int IA::FirstStepReaching(float distance) {
    return std::max(0, static_cast<int>(std::ceil((distance - kFirstSearchRadius) / kSearchRadiusStep)));
}

Vector3 IA::PickPosition(const std::vector<Vector3>& positions) {
    return positions[static_cast<size_t>(Random::Range(0, static_cast<int>(positions.size())))];
}

void IA::CheckAhead() {
    const bool sightBox = Tuning::Get().ProgressiveIA;
    const Transform& self = transform();
    const Vector3 position = self.position();
    const Vector3 heading = self.up();
    const std::vector<RaycastHit> hits =
        sightBox ? Physics::BoxCastAll(position, {_boxSize, 1, 0}, heading, self.rotation(), kLookAheadLength)
                 : Physics::RaycastAll(position, heading, kLookAheadLength);
    const TeamId ownTeam = _owner ? _owner->GetTeamID() : TeamId::Neutral;
    const int ownSize = _owner ? _owner->GetTeamSize() : 0;
    // Every hit reacts in turn, so the last one met decides.
    for (const RaycastHit& hit : hits) {
        const GameObject& object = hit.collider->gameObject();
        if (!object.CompareTag(GameTag::Minion))
            continue;
        // A unit's reach trigger carries no unit: its body is met as well and answers for it.
        const MinionBase* unit = object.GetComponent<MinionBase>();
        if (!unit)
            continue;
        const TeamId team = unit->GetTeamID();
        if (team > TeamId::Neutral) {
            if (team == ownTeam)
                continue;
            if (unit->GetTeamSize() > ownSize) {
                SetDirection(-_currentDirection, kLookAheadDelay);
                continue;
            }
        }
        const Vector3 target = sightBox ? object.transform().position() : hit.point;
        SetDirection(Planar(position, target).normalized(), kLookAheadDelay);
    }
}

void IA::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider().gameObject().CompareTag(GameTag::Obstacle))
        return;
    const Vector3& normal = collision.normal();
    SetDirection(_currentDirection - normal * (2 * Vector3::Dot(_currentDirection, normal)), kBounceDelay);
}

float IA::ReadProgressiveBoxSize() {
    const Tuning& tuning = Tuning::Get();
    // Recent results weigh most: slot 1 counts 5 times, slot 5 once.
    constexpr int kSlots = PrefsKeys::HISTORY_SCORE_COUNT;
    constexpr int kMaxScore = kSlots * (kSlots + 1) / 2;
    int score = 0;
    // A stored outcome is 1, 0 or -1; anything else is a damaged store, read as its sign.
    for (int slot = 1; slot <= kSlots; ++slot)
        score += (kSlots + 1 - slot) * std::clamp(Prefs::GetInt(PrefsKeys::HistoryScore(slot), 0), -1, 1);
    const int gameCount = Prefs::GetInt(PrefsKeys::QUILLBOX_GAME_COUNT, 0);
    // A feature asking for no matches at all would divide by zero: full weight at once.
    const int fullWeightGames = std::max(1, tuning.ProgressiveIANbGame);
    const float x = (static_cast<float>(score + kMaxScore) / (2 * kMaxScore)) *
                    (static_cast<float>(gameCount) / static_cast<float>(fullWeightGames));
    return tuning.ProgressiveIANCurve.Evaluate(x) * kBoxSizeRange + kMinBoxSize;
}
