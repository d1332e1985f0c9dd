#include "game/actors/Player.h"

#include "game/actors/Maths.h"
#include "game/content/Tuning.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/spawn/SpawnManager.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

void Player::Awake() {
    _rigid = GetComponent<Rigidbody>();
    _owner = GetComponent<MinionBase>();
    _lastMove = {0, 1, 0};
}

void Player::Update() {
    Rigidbody* rigid = _rigid.get();
    MinionBase* owner = _owner.get();
    if (!rigid || !owner)
        return;
    const CrowdRules rules = MinionManager::Get().Rules();
    // Any deflection is a full-speed command: only the direction counts.
    Vector3 move = Vector3{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"), 0}.normalized();
    bool turn = true;
    if (move == Vector3::zero() || !rules.Running()) {
        if (!_started) {
            owner->PlayIdleAnim();
            return;
        }
        // Once started the leader never stops: it keeps the last direction.
        move = _lastMove;
        turn = !Tuning::Get().SmoothRotation;
    } else if (!_started) {
        if (started)
            started();
        _started = true;
        ReleaseCrowd();
    }
    if (turn)
        Turn(move);
    rigid->SetVelocity(transform().up() * rules.PlayerSpeed);
    _lastMove = move;
    owner->PlayRunAnim();
}

// The start-up held the player's crowd still for the home screen.
void Player::ReleaseCrowd() {
    for (const auto& data : MinionManager::Get().GetMinionsDatas(TeamId::Player)) {
        if (Rigidbody* rigid = data->rigid.get()) {
            rigid->SetIsKinematic(false);
            rigid->SetDrag(0);
        }
        if (MinionBase* minion = data->minion.get())
            minion->PlayRunAnim();
    }
}

void Player::Turn(const Vector3& move) {
    // Corrected for the rig's angle, so that up on the stick is up on the screen.
    const SpawnManager* spawner = SpawnManager::Find();
    const float rigAngle = spawner ? spawner->CamRotation() : 0;
    const Quaternion wanted = Quaternion::Euler(0, 0, Maths::Vector2ToAngle(move.x, move.y) + rigAngle);
    const float fraction = Time::deltaTime * Tuning::Get().BaseRotationSpeed;
    _rigid->MoveRotation(Quaternion::Lerp(transform().rotation(), wanted, fraction));
}
