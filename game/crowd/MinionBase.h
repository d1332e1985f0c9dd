#pragma once
#include <memory>
#include <string>

#include "game/crowd/MinionDatas.h"
#include "game/crowd/TeamId.h"
#include "platform/core/Color.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class MeshAnimator;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
struct Skin;
struct Prefab;

// Every unit of the map: neutral pedestrian, crowd member or a leader's own body. Holds
// its team and look, and the contact rules by which units change team.
class MinionBase final : public Component {
public:
    struct EditorReferences {
        Ref<MeshRenderer> Mesh;
        Ref<SphereCollider> Collider;
        Ref<MeshAnimator> AnimationPlayer;
        Ref<GameObject> Avatar;
        Ref<GameObject> DefaultSkin;
    };

    EditorReferences references;

    TeamId GetTeamID() const { return _teamID; }
    int GetTeamSize() const;
    Rigidbody* GetRigidbody() const { return _rigid.get(); }
    float GetVelocityMagnitude() const;
    bool IsRunning() const { return _running; }
    bool IsLeader() const { return _isLeader; }
    void SetIsLeader(bool value) { _isLeader = value; }
    bool IsVictim() const { return _isVictim; }
    void SetIsVictim(bool value) { _isVictim = value; }
    const std::shared_ptr<::MinionDatas>& MinionDatas() const { return _minionDatas; }
    void SetMinionDatas(std::shared_ptr<::MinionDatas> value) { _minionDatas = std::move(value); }

    void SetMeshColor(const Color& color);
    void SetColor(const Color& color) { SetMeshColor(color); }
    // Joins the team with the look of its skin; a worn model instance goes back to the pool
    // of the previous team.
    void SetTeamID(TeamId teamID, const Skin& skin);
    // Wears an instance from the team's pool of that model (the built-in body when the
    // team has none).
    void SetSkin(const Prefab& model);
    void SetSkin(const Skin& skin);
    void PlayWalkAnim();
    void PlayRunAnim();
    void PlayIdleAnim();
    void PlayEnrollFX(TeamId teamID);
    void PlayEnrollFX(const Color& color);

    void Active();
    void Reset();
    void MinionLost();
    void SetVictim(bool isVictim);
    // oldTeamID is None for a neutral unit, the team it is taken from otherwise.
    void EnrollInTeam(TeamId teamID, float delay, TeamId oldTeamID,
                      std::shared_ptr<::MinionDatas> oldMinionDatas, std::string feedbackText, bool force,
                      float feedbackSizeCoef);
    // An enrolment routine is running for this unit.
    bool IsEnrolling() const;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    Routine EnrollInTeamWithDelay(TeamId teamID, float delay, TeamId oldTeamID,
                                  std::shared_ptr<::MinionDatas> oldMinionDatas, std::string feedbackText,
                                  bool force, float feedbackSizeCoef);
    void UpdateEnrollAchievements(TeamId oldTeamID);
    void PlayAnim(int index, bool running);
    void HandBackSkinModel(TeamId teamID);
    void WearDefaultSkin();
    void BecomeNeutral();
    void StopWandering();
    static GameObject* NextEnrollEffect(bool playersPool);
    void SpawnEnrollFX(GameObject& pooledEffect, const Color& color);
    static MinionBase* ContactUnit(const Collider& other, bool instaKill);

    Ref<GameObject> _skinContainer;
    Ref<Rigidbody> _rigid;
    TeamId _teamID = TeamId::Neutral;
    RoutineHandle _enrollRoutine;
    bool _isLeader = false;
    bool _isVictim = false;
    std::shared_ptr<::MinionDatas> _minionDatas;
    float _summoningSickness = 0;
    bool _running = false;
    TeamId _oldTeamId = TeamId::Neutral;
};
