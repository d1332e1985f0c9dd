/*
 * Moves a unit between neutral and a team, keeping its body, tint, animation and collider in step.
 * A contact starts an enrolment routine on the touched unit; after a delay the routine has the
 * manager add it to the team, stops its wandering and raises the events. MinionLost goes the other
 * way: the worn model returns to its pool, the manager removes the unit and it wanders again.
 * Model pools are kept per team, so a model has to be handed back under the team it was taken for,
 * before that team is forgotten.
 */
#include "game/crowd/MinionBase.h"

#include "game/crowd/EnrollEffect.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/MinionManager.h"
#include "game/crowd/Skin.h"
#include "game/crowd/Wanderer.h"
#include "platform/anim/MeshAnimator.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

namespace {
// The built-in body lies along the unit's +y once turned onto the map.
const Vector3 kBodyEuler{-90, 0, 0};

TeamSkins& Skins() {
    return MinionManager::Get().Skins();
}

CrowdRules Rules() {
    return MinionManager::Get().Rules();
}
} // namespace

void MinionBase::Awake() {
    _rigid = GetComponent<Rigidbody>();
    if (MeshAnimator* animator = references.AnimationPlayer.get())
        animator->defaultAnimation = _isLeader ? MeshAnimator::kRun : MeshAnimator::kWalk;
}

int MinionBase::GetTeamSize() const {
    return MinionManager::Get().GetTeamSize(_teamID);
}

float MinionBase::GetVelocityMagnitude() const {
    const Rigidbody* rigid = _rigid.get();
    return rigid ? rigid->velocity().magnitude() : 0;
}

// ---- look ----

void MinionBase::SetMeshColor(const Color& color) {
    MeshRenderer* mesh = references.Mesh.get();
    if (!mesh)
        return;
    // The block is read before it is written, so that other properties already set on the renderer
    // survive the change of colour.
    MaterialPropertyBlock block;
    mesh->GetPropertyBlock(block);
    block.SetColor(color);
    mesh->SetPropertyBlock(block);
}

void MinionBase::SetTeamID(TeamId teamID, const Skin& skin) {
    // Saved before the switch: SetSkin returns the worn model to the old team's pool and takes the
    // new one from the pool of _teamID.
    _oldTeamId = _teamID;
    _teamID = teamID;
    SetSkin(skin);
    // A member's collider is solid, so rival crowds meet in OnCollisionEnter; BecomeNeutral makes
    // it a trigger again, so neutrals are picked up through OnTriggerEnter.
    if (SphereCollider* collider = references.Collider.get())
        collider->SetIsTrigger(false);
    if (teamID == TeamId::Player && Rules().OnHome())
        PlayIdleAnim();
    else
        PlayRunAnim();
}

// The model is chosen by _teamID alone, so the team must be set before this call.
void MinionBase::SetSkin(const Prefab&) {
    HandBackSkinModel(_oldTeamId);
    GameObject* model = Skins().LoadSkinModel(_teamID);
    if (!model) {
        WearDefaultSkin();
        return;
    }
    model->transform().SetParent(&transform(), false);
    // Set only while a pooled model is worn; HandBackSkinModel takes null to mean the built-in
    // body.
    _skinContainer = model;
    references.Avatar = model;
    references.Mesh = model->GetComponentInChildren<MeshRenderer>();
    references.AnimationPlayer = model->GetComponentInChildren<MeshAnimator>();
    if (GameObject* body = references.DefaultSkin.get()) {
        // The size of the body it stands in for: a leader stays larger than its members.
        model->transform().SetLocalScale(body->transform().localScale());
        // Hidden rather than destroyed, because WearDefaultSkin shows it again when the model goes
        // back.
        body->SetActive(false);
    }
    if (MeshAnimator* animator = references.AnimationPlayer.get())
        animator->defaultAnimation = _isLeader ? MeshAnimator::kRun : MeshAnimator::kWalk;
}

// The tint goes on whichever body is worn: the built-in one, or the model's main part (whose
// authored colour it is), so a unit never keeps the neutral look or a last wearer's tint.
void MinionBase::SetSkin(const Skin& skin) {
    if (skin.IsBaseMesh) {
        HandBackSkinModel(_oldTeamId);
        WearDefaultSkin();
    } else {
        SetSkin(skin.Model);
    }
    // Comes last because both branches may point references.Mesh at another renderer, and the tint
    // goes to whichever one it names then.
    SetMeshColor(Skins().LookOf(_teamID, skin).Mesh);
}

// Does nothing when no pooled model is worn. Clearing the container keeps one instance from being
// returned twice.
void MinionBase::HandBackSkinModel(TeamId teamID) {
    if (GameObject* model = _skinContainer.get())
        Skins().UnloadSkinModel(teamID, *model);
    _skinContainer = nullptr;
}

void MinionBase::WearDefaultSkin() {
    GameObject* body = references.DefaultSkin.get();
    if (!body)
        return;
    body->SetActive(true);
    references.Avatar = body;
    references.Mesh = body->GetComponentInChildren<MeshRenderer>();
    references.AnimationPlayer = body->GetComponentInChildren<MeshAnimator>();
}

void MinionBase::PlayAnim(int index, bool running) {
    if (MeshAnimator* animator = references.AnimationPlayer.get())
        animator->Play(index);
    // Set even without an animator, so IsRunning() tells which animation was last asked for.
    _running = running;
}

void MinionBase::PlayWalkAnim() {
    PlayAnim(MeshAnimator::kWalk, false);
}

void MinionBase::PlayRunAnim() {
    PlayAnim(MeshAnimator::kRun, true);
}

void MinionBase::PlayIdleAnim() {
    PlayAnim(MeshAnimator::kIdle, false);
}

// The argument picks the pool, while the colour comes from _teamID, so the unit must already wear
// its new team when this is called.
void MinionBase::PlayEnrollFX(TeamId teamID) {
    if (GameObject* effect = NextEnrollEffect(teamID == TeamId::Player))
        SpawnEnrollFX(*effect, Skins().LookForTeam(_teamID).Text);
}

void MinionBase::PlayEnrollFX(const Color& color) {
    if (GameObject* effect = NextEnrollEffect(true))
        SpawnEnrollFX(*effect, color);
}

// Null when no hook is connected or the hook yields nothing; the callers then show no burst.
GameObject* MinionBase::NextEnrollEffect(bool playersPool) {
    const auto& next = MinionManager::Get().hooks.NextEnrollEffect;
    return next ? next(playersPool) : nullptr;
}

void MinionBase::SpawnEnrollFX(GameObject& pooledEffect, const Color& color) {
    if (EnrollEffect* effect = pooledEffect.GetComponent<EnrollEffect>())
        effect->SpawnFX(color, transform().position());
    pooledEffect.transform().SetParent(&transform(), true);
}

// ---- life cycle ----

void MinionBase::Active() {
    if (SphereCollider* collider = references.Collider.get())
        collider->SetEnabled(true);
}

// The pending claim is stopped first, or it could still enrol the unit after the reset. The model
// goes back before BecomeNeutral overwrites the team, and the built-in body is put on before it so
// that the white tint and the walk land on that body. The collider stays off until Active().
// Unlike MinionLost, this does not remove the unit from its team in the manager.
void MinionBase::Reset() {
    StopRoutine(_enrollRoutine);
    _enrollRoutine = {};
    HandBackSkinModel(_teamID);
    WearDefaultSkin();
    BecomeNeutral();
    StopWandering();
    if (SphereCollider* collider = references.Collider.get())
        collider->SetEnabled(false);
    if (GameObject* body = references.Avatar.get())
        body->transform().SetLocalRotation(Quaternion::Euler(kBodyEuler));
}

void MinionBase::MinionLost() {
    if (_teamID <= TeamId::Neutral)
        return;
    // A member freed while a rival's claim is pending must not join that rival afterwards, so the
    // wait is cancelled.
    if (IsEnrolling()) {
        StopAllRoutines();
        _enrollRoutine = {};
    }
    HandBackSkinModel(_teamID);
    WearDefaultSkin();
    // Needs the old team, as does the hand-back above, so both run before BecomeNeutral changes
    // it.
    MinionManager::Get().RemoveMinion(*this, _teamID);
    BecomeNeutral();
    if (Wanderer* agent = GetComponent<Wanderer>()) {
        agent->SetEnabled(true);
        agent->SetDestination();
        MinionManager::Get().AddMinionAgent(*agent);
    }
    // The world rotation is set here, so the body lies correctly on the map whichever way the unit
    // was turned; Reset sets the local one.
    if (GameObject* body = references.Avatar.get())
        body->transform().SetRotation(Quaternion::Euler(kBodyEuler));
}

void MinionBase::BecomeNeutral() {
    if (Rigidbody* rigid = _rigid.get())
        rigid->SetVelocity(Vector3::zero());
    if (SphereCollider* collider = references.Collider.get())
        collider->SetIsTrigger(true);
    _teamID = TeamId::Neutral;
    SetMeshColor(Color::white());
    // Ends the mark set by SetVictim, which therefore lasts just while MinionLost runs.
    _isVictim = false;
    PlayWalkAnim();
}

void MinionBase::StopWandering() {
    if (Wanderer* agent = GetComponent<Wanderer>()) {
        agent->SetEnabled(false);
        MinionManager::Get().RemoveMinionAgent(*agent);
    }
}

// Passing false changes nothing, and a neutral unit cannot become a victim. The flag goes up
// before MinionLost so that it is readable during the removal.
void MinionBase::SetVictim(bool isVictim) {
    if (_teamID == TeamId::Neutral || !isVictim)
        return;
    _isVictim = true;
    MinionLost();
}

// ---- enrolment ----

bool MinionBase::IsEnrolling() const {
    // A handle can outlive its routine, so the engine is asked whether it still runs; an empty
    // handle means no claim.
    return _enrollRoutine && gameObject().engine().routines().IsRunning(_enrollRoutine);
}

void MinionBase::EnrollInTeam(TeamId teamID, float delay, TeamId oldTeamID,
                              std::shared_ptr<::MinionDatas> oldMinionDatas, std::string feedbackText,
                              bool force, float feedbackSizeCoef) {
    // While one claim is pending every other claim is ignored.
    if ((Rules().OnHome() && !force) || IsEnrolling())
        return;
    _enrollRoutine = StartRoutine(EnrollInTeamWithDelay(teamID, delay, oldTeamID, std::move(oldMinionDatas),
                                                        std::move(feedbackText), force, feedbackSizeCoef));
}

Routine MinionBase::EnrollInTeamWithDelay(TeamId teamID, float delay, TeamId oldTeamID,
                                          std::shared_ptr<::MinionDatas> oldMinionDatas,
                                          std::string feedbackText, bool force, float feedbackSizeCoef) {
    MinionManager& minions = MinionManager::Get();
    // A dead leader's team gains no neutrals, but this is tested before the wait only. A unit
    // taken from another team skips the test.
    if (oldTeamID <= TeamId::Neutral && minions.IsLeaderDead(teamID)) {
        _enrollRoutine = {};
        co_return;
    }
    // Nothing is checked again after the wait: sizes may have changed, the unit joins.
    co_await WaitForSeconds{delay};
    if (Rigidbody* rigid = _rigid.get()) {
        rigid->SetIsKinematic(false);
        rigid->SetUseGravity(false);
    }
    // With the default of 1, a unit that joins at 20 s takes no rival up to and including 21 s.
    // Picking up neutrals is not held back, since OnTriggerEnter does not look at this time.
    _summoningSickness = Time::time + Rules().SummoningSickness;
    minions.AddMinion(*this, teamID, oldTeamID, std::move(oldMinionDatas));
    StopWandering();
    if (teamID == TeamId::Player && !feedbackText.empty())
        minions.events.PlayerGainShown.Emit(*this, feedbackText, feedbackSizeCoef);
    // Forced enrolments join silently: no burst, no achievement and no conversion event.
    if (!force) {
        PlayEnrollFX(teamID);
        if (teamID == TeamId::Player && Rules().Running())
            UpdateEnrollAchievements(oldTeamID);
        if (Rules().Running())
            minions.events.UnitConverted.Emit(teamID, oldTeamID);
    }
    _enrollRoutine = {};
}

void MinionBase::UpdateEnrollAchievements(TeamId oldTeamID) {
    MinionManager& minions = MinionManager::Get();
    // None, passed for a neutral, lies below Player and so does not count as a steal.
    if (oldTeamID >= TeamId::Player)
        minions.AddStolenMinionForAchievement(TeamId::Player);
    minions.events.PlayerEnrolled.Emit(oldTeamID);
}

// ---- contacts ----

void MinionBase::OnTriggerEnter(Collider& other) {
    // The member's side makes the claim; when the neutral itself receives this call, it returns
    // here.
    if (!other.gameObject().CompareTag(GameTag::Minion) || _teamID <= TeamId::Neutral)
        return;
    MinionBase* unit = other.gameObject().GetComponent<MinionBase>();
    if (unit && unit->_teamID == TeamId::Neutral)
        unit->EnrollInTeam(_teamID, Rules().NeutralConversionDelay, TeamId::None, nullptr, "+1", false, 1.0f);
}

// Under insta-kill a touch on a repulse zone counts as a touch on the leader that is its parent.
// Otherwise the zone gives null and the contact is ignored.
MinionBase* MinionBase::ContactUnit(const Collider& other, bool instaKill) {
    const GameObject& object = other.gameObject();
    if (instaKill && object.CompareTag(GameTag::Repulse)) {
        const Transform* parent = object.transform().parent();
        return parent ? parent->gameObject().GetComponent<MinionBase>() : nullptr;
    }
    return object.CompareTag(GameTag::Minion) ? object.GetComponent<MinionBase>() : nullptr;
}

void MinionBase::OnCollisionEnter(const Collision& collision) {
    if (_isVictim)
        return;
    const CrowdRules rules = Rules();
    MinionBase* other = ContactUnit(collision.collider(), rules.InstaKill);
    if (!other || other->_teamID == _teamID)
        return;
    if (Time::time <= _summoningSickness)
        return;
    // Both sizes are read once, before anything changes. At 12 against 9 the larger side claims
    // the other unit; seen from the side with 9 nothing happens, and equal sizes claim nothing.
    const int size = GetTeamSize();
    const int otherSize = other->GetTeamSize();
    bool kills = false;
    if (other->_isLeader) {
        // A leader with members is neither taken nor killed, unless insta-kill lets a
        // larger crowd reach it.
        if (otherSize > 0 && !(rules.InstaKill && size > otherSize))
            return;
        // Cleared at once, so that a further contact treats the body as an ordinary unit and does
        // not report the same death again.
        other->_isLeader = false;
        kills = true;
    }
    if (size > otherSize)
        other->EnrollInTeam(_teamID, rules.EnnemyConversionDelay, other->_teamID, other->_minionDatas, "+1",
                            false, 1.0f);
    // Follows the claim, which thus carries the team and record the leader had before its death.
    if (kills)
        MinionManager::Get().KillLeader(*other, _teamID);
}
