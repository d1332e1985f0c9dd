#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/content/SoundCue.h"
#include "game/crowd/Skin.h"
#include "game/maps/MapAsset.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class MinionBase;
struct PlayerRankInfos;

// The home screen over the populated map: the player's name, best score, experience bar
// with the rank medal, the skin arrows and Play, the offer of extra starting followers;
// after a match the bar's progress, the rank-up pop-up, then one pop-up per skin or map
// unlocked since the last visit. Its texts and buttons take the colours of the player's
// skin. Rebuilt with every scene.
class HomeManager final : public SceneSingleton<HomeManager> {
public:
    struct EditorReferences {
        Ref<GameObject> Container;
        Ref<Text> PlayButtonText;
        Ref<Text> PlayButtonTextShadow;
        Ref<InputField> PseudoInputField;
        Ref<Text> SkinButtonText;
        Ref<Image> SkinButtonImage;
        Ref<Text> MapButtonText;
        Ref<Image> MapButtonImage;
        Ref<Button> NextSkinButton;
        Ref<Button> PreviousSkinButton;
        Ref<Text> LogoIoImage;
        Ref<Text> LogoIoShadow;
        Ref<Text> BestScore;
        Ref<GameObject> PrivacyButton;
        Ref<Image> MedalImage;
        Ref<Image> MedalImageShadow;
        Ref<Image> XpBar;
        Ref<Image> XpBarShadow;
        Ref<Text> XpText;
        Ref<GameObject> RankUpObject;
        Ref<RectTransform> RankUpPopup;
        Ref<Image> FadeImage;
        Ref<Image> RankUpMedal;
        Ref<Image> RankUpNextMedal;
        Ref<Button> RankUpButton;
        Ref<Text> RankUpReward;
        Ref<RectTransform> RVPanel;
        Ref<Text> RVReward; // how many followers the offer gives
        Ref<GameObject> SkinUnlockObject;
        Ref<RectTransform> SkinUnlockPopup;
        Ref<Image> SkinUnlockFadeImage;
        Ref<Image> SkinUnlockImage;
        Ref<Button> SkinUnlockButton;
        Ref<Text> SkinUnlockName;
        Ref<GameObject> MapUnlockObject;
        Ref<RectTransform> MapUnlockPopup;
        Ref<Image> MapUnlockFadeImage;
        Ref<Image> MapUnlockImage;
        Ref<Button> MapUnlockButton;
        Ref<Text> MapRewardext;
    };

    // What the screen hands to parts that live elsewhere; the scene assembly wires them,
    // and an unwired one does nothing.
    struct Hooks {
        // The skins unlocked since the last visit, in unlock order, taken off their queue.
        std::function<std::vector<Skin>()> SkinsToUnlock;
        // The maps unlocked by rank since their unlock was last noticed.
        std::function<std::vector<MapAsset>()> MapsToUnlock;
        // Each name the player finishes typing: true for the access code, which opens the
        // developers' menu (and puts back the name, KeepCommittedName) and is not kept.
        std::function<bool(const std::string&)> CheckCheatCode;
        std::function<void()> OpenSettings;
        // What the game keeps and where (the settings panel's privacy page).
        std::function<void()> OpenPrivacy;
        std::function<void()> OpenSkins;
        // The home screen is filled: the skin screen builds its grid.
        std::function<void()> InitializeSkins;
        std::function<void()> OpenMaps;
        // A panel drawn over the home screen is open (the settings pop-up, the map screen);
        // the skin screen hides the home screen's container instead.
        std::function<bool()> PanelOpen;
        // The screen's announcements (rank-up, unlocks).
        std::function<void(SoundCue)> Announce;
        // The offer's rewarded video, for extra starting followers.
        std::function<void()> WatchForFollowers;
        // Play is pressed: the match starts.
        std::function<void()> Play;
    };

    EditorReferences references;
    Hooks hooks;

    bool WillRankUp() const { return _willRankUp; }
    // A pop-up shows, or is on its way (the rank-up closing into the unlocks): the panels
    // opened from the home screen wait for it rather than open under it.
    bool PopUpPending() const { return _willRankUp || _rankUpClosing || _isUnlockingSkin; }
    // Opens a panel over the home screen, unless a pop-up is pending.
    void OpenPanel(const std::function<void()>& open) const;
    void SetWillRankUp(bool value) { _willRankUp = value; }

    // Best score and consent banner.
    void Refresh();
    void CheckSkinUnlock();
    void CheckMapUnlock();
    // Unlocked while the home screen shows.
    void ShowSkinUnlock(const Skin& skin);
    void ShowMapUnlock(const MapAsset& map);
    void ShowUnlockPopUp(const Skin& skin);
    void ShowMapUnlockPopUp(const MapAsset& map);
    // The skin and map screens hide the rest of the home screen while they are open.
    void ShowHomeContainer();
    void HideHomeContainer();
    void ShowPrivacyButton(bool show);
    // The player's skin on the home screen and on the player's crowd.
    void SetSkin();
    // The player's colours on the home screen only.
    void SetColors();
    // The bar for that experience total, at once.
    void SetXp(int totalXp);
    // The bar animated from what it shows to that total; true when this is a rank-up that
    // hands out reward followers.
    bool UpdateXp(int totalXp);
    void ShowRankUp(int rank);

    // The name is stored when its edit ends, not on every key: the access code typed in the
    // field would otherwise reach the profile in the clear, one prefix at a time.
    void CALLBACK_INPUTFIELD_OnPseudoEnded(const std::string& text);
    // The testers' menu opens: the name finished before the access code stays, and the
    // edit is over (a replay, which never sees the code typed, ends it here).
    void KeepCommittedName();
    void CALLBACK_BUTTON_Play();
    void CALLBACK_BUTTON_OnNextSkinClicked();
    void CALLBACK_BUTTON_OnPreviousSkinClicked();
    void CALLBACK_BUTTON_RV_Additional();
    void CALLBACK_BUTTON_HideRankUp();
    void CALLBACK_BUTTON_UnlockPopUpComplete();
    void CALLBACK_BUTTON_MapUnlockPopUpComplete();

private:
    void Announce(SoundCue cue) const;
    void Awake() override;
    void Start() override;
    void Update() override;

    Routine StartSequence();
    Routine RewardedVideoPoll();
    Routine DelayShowSkins();
    bool PanelOpen() const;
    // Opens the first pop-up waiting, skins before maps.
    void ShowFirstWaiting();
    static Routine PlayIdle(Ref<MinionBase> minion);

    void SelectSkin(int index);
    void ShowName(const std::string& name);
    void ShowRank(const PlayerRankInfos& rank);
    void ShowBar(const PlayerRankInfos& rank, float fill);
    void ShowXpText(int xp, int span);
    // The pop-up grows in over a darkening screen; `opened` runs once it stands.
    void OpenPopUp(GameObject& container, RectTransform& popUp, Image& fade, Button& button,
                   std::function<void()> opened);
    void ClosePopUp(RectTransform& popUp, Image& fade, Button& button, std::function<void()> closed);

    RoutineHandle _rewardedVideoPoll;
    std::vector<Skin> _skinWaitList;
    std::vector<MapAsset> _mapWaitList;
    bool _isUnlockingSkin = false;
    bool _rankUpClosing = false;
    // An unlock came while a panel was open: it shows once the panel has closed.
    bool _heldForPanel = false;
    bool _willRankUp = false;
};
