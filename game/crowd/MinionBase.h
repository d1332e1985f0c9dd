#pragma once
#include <memory>
#include <string>

#include "game/crowd/MinionDatas.h"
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
struct SkinModel;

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

    int GetTeamID() const { return _teamID; }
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
    void SetTeamID(int teamID, const Skin& skin);
    void SetSkin(const SkinModel& model);
    void SetSkin(const Skin& skin);
    void PlayWalkAnim();
    void PlayRunAnim();
    void PlayIdleAnim();
    void PlayEnrollFX(int teamID);
    void PlayEnrollFX(const Color& color);

    void Active();
    void Reset();
    void MinionLost();
    void SetVictim(bool isVictim);
    void EnrollInTeam(int teamID, float delay, int oldTeamID, std::shared_ptr<::MinionDatas> oldMinionDatas,
                      std::string feedbackText, bool force, float feedbackSizeCoef);
    // An enrolment routine is running for this unit.
    bool IsEnrolling() const;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    Routine EnrollInTeamWithDelay(int teamID, float delay, int oldTeamID,
                                  std::shared_ptr<::MinionDatas> oldMinionDatas, std::string feedbackText,
                                  bool force, float feedbackSizeCoef);
    void UpdateEnrollAchievements(int oldTeamID);
    void PlayAnim(int index, bool running);
    void HandBackSkinModel(int teamID);
    void WearDefaultSkin();
    void BecomeNeutral();
    void StopWandering();
    void SpawnEnrollFX(GameObject* pooledEffect, const Color& color);
    static MinionBase* ContactUnit(const Collider& other, bool instaKill);

    Ref<GameObject> _skinContainer;
    Ref<Rigidbody> _rigid;
    int _teamID = 0;
    RoutineHandle _enrollRoutine;
    bool _isLeader = false;
    bool _isVictim = false;
    std::shared_ptr<::MinionDatas> _minionDatas;
    float _summoningSickness = 0;
    bool _running = false;
    int _oldTeamId = 0;
};
