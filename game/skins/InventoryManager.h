#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/content/ColourVisionPalette.h"
#include "game/content/PrefsKeys.h"
#include "game/content/SkinParameter.h"
#include "game/crowd/Skin.h"
#include "game/crowd/TeamId.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class GameObject;
class InventoryUnlock;
class SkinObjectPool;

// The skin catalogue as played, the skins the player has unlocked (kept in the store), the
// skin each team wears, and one pool of model instances per team whose skin has a model of
// its own. Rebuilt from the store at every scene load; bots draw new skins each time. A
// second inventory in the scene takes itself away; the first stays.
class InventoryManager final : public SceneSingleton<InventoryManager, SecondInstance::DestroysItself> {
public:
    static constexpr const char* UNLOCKED_SKIN = PrefsKeys::UNLOCKED_SKIN;
    static constexpr const char* CURRENT_SKIN = PrefsKeys::CURRENT_SKIN;

    ::SkinParameter SkinParameter;
    ColourVisionPalette ColourSafePalette;
    Ref<InventoryUnlock> Unlocker;

    // Before the game controller starts: the spawner asks for the bots' skins then.
    int ExecutionOrder() const override { return -500; }

    // The catalogue: every activated skin, in catalogue order.
    const std::vector<Skin>& GetSkinList() const { return skinList; }
    // The unlocked skins: catalogue order at creation, later unlocks appended.
    const std::vector<Skin*>& GetPlayerSkinList() const { return playerSkinList; }
    // The skins no team wears now.
    const std::vector<Skin*>& AvailableSkins() const { return availableSkins; }
    // The first catalogue skin of that id, or null.
    const Skin* GetSkin(const std::string& id) const;
    // The catalogue skin at index; the first one for an index outside the catalogue.
    const Skin& GetSkin(int index) const;
    // 0 when no catalogue skin has that id.
    int GetSkinIndex(const std::string& id) const;
    // The default skin for a team without one (team 0, or before the bots have theirs).
    const Skin& GetSkinForTeam(TeamId teamId) const;
    // How the team shows wearing `worn`: its palette entry under the colour-safe choice,
    // else the skin's own colours.
    TeamLook GetLook(TeamId teamId, const Skin& worn) const;
    // The player's colour-vision choice, kept in the profile.
    bool ColourSafe() const { return _colourSafe; }
    // Keeps the choice and shows every team in it at once.
    void SetColourSafe(bool colourSafe);

    void SetPlayerSkin(const std::string& id);
    void SetPlayerSkin(int index);
    void UnlockSkin(const std::string& id);
    void UseSkin(const std::string& id);
    void AttributeSkins();
    void AllocPoolForTeam(TeamId teamId);
    // A free model instance of the team's pool, activated; null when the team has none.
    GameObject* LoadSkinModel(TeamId teamId);
    // Back to the team's pool, or destroyed when the team has no pool now.
    void UnloadSkinModel(TeamId teamId, GameObject& obj);
    void CheckIfSkinIsUnlocked();
    // Maintenance, not called by the game: shuffles the asset's entries after the first 14.
    void RandomizeList();

    // The unlocked count at creation, minus one; not moved by later unlocks.
    int MaxIndex() const { return _maxIndex; }
    void SetMaxIndex(int value) { _maxIndex = value; }
    const std::string& DefaultSkinId() const { return defaultSkin; }
    // The team's pool, or null when its skin uses the built-in body.
    SkinObjectPool* PoolForTeam(TeamId teamId) const;

private:
    void Awake() override;
    void Start() override;

    void InitPlayerData();
    const Skin& DefaultSkin() const;
    // The position of the first skin of that id; the catalogue's size when none has it.
    size_t FindIndex(const std::string& id) const;
    Skin* FindSkin(const std::string& id);
    // A skin from availableSkins (null when none is left). Once two bots wear a model of
    // their own, draws again until a built-in-body skin comes up or `draws` reaches budget.
    Skin* DrawBotSkin(int& draws, int budget);
    void TakeFromAvailable(const Skin* skin);
    void GiveBack(Skin* skin);
    GameObject* Holder(TeamId teamId);

    std::vector<Skin> skinList;
    std::vector<Skin*> playerSkinList;
    std::vector<Skin*> availableSkins;
    std::string defaultSkin;
    std::map<TeamId, Ref<GameObject>> _poolSupports;
    std::map<TeamId, Ref<SkinObjectPool>> _poolAlloc;
    std::map<TeamId, Skin*> _skinAttribution;
    int _maxIndex = 0;
    int _currentSkin = 0;
    bool _colourSafe = false;
};
