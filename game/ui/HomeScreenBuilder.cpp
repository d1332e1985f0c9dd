/*
 * Builds the home screen on its own canvas and ties it to the home controller in both directions.
 * Buttons are given listeners that call the controller, chosen by the callback names in the
 * layout, while the controller's references are filled with pointers to the texts, images and
 * pop-ups it will change. The tree is built before the references, because these are found by path
 * in the finished objects. The name field is completed in code, as its input component isn't part
 * of the built tree.
 */
#include "game/ui/HomeScreenBuilder.h"
#include "game/ui/SaveNotice.h"

#include <functional>
#include <map>
#include <string>

#include "game/content/PrefsKeys.h"
#include "game/content/UiLayoutPaths.h"
#include "game/progress/HomeManager.h"
#include "game/progress/PlayerData.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"

namespace {
namespace P = UiLayoutPaths;
using UiTreeBuilder::Find;
using UiTreeBuilder::Get;

// Over the match's HUD, which is hidden while the home screen shows anyway.
constexpr int kSortingOrder = 10;

// Turns a callback name into a function to run on a press. Plain controller methods come from the
// table; the four panel buttons share OpenPanel and differ only in the hook they pass. An unknown
// name gives an empty function, which Build tests before adding a listener.
std::function<void()> Callback(HomeManager& home, const std::string& name) {
    HomeManager* const h = &home;
    // Built once and shared by later calls. It holds member pointers only and no controller, so it
    // stays valid for whichever HomeManager is passed in.
    static const std::map<std::string, void (HomeManager::*)()> handlers{
        {"PLAY", &HomeManager::CALLBACK_BUTTON_Play},
        {"NEXT_SKIN", &HomeManager::CALLBACK_BUTTON_OnNextSkinClicked},
        {"PREVIOUS_SKIN", &HomeManager::CALLBACK_BUTTON_OnPreviousSkinClicked},
        {"RV_ADDITIONAL", &HomeManager::CALLBACK_BUTTON_RV_Additional},
        {"HIDE_RANK_UP", &HomeManager::CALLBACK_BUTTON_HideRankUp},
        {"UNLOCK_COMPLETE", &HomeManager::CALLBACK_BUTTON_UnlockPopUpComplete},
        {"MAP_UNLOCK_COMPLETE", &HomeManager::CALLBACK_BUTTON_MapUnlockPopUpComplete},
    };
    if (const auto found = handlers.find(name); found != handlers.end())
        return [h, handler = found->second] { (h->*handler)(); };
    // The hook is read when the button is pressed, not when it is wired, so hooks may be set or
    // replaced after the screen is built. The same holds for the three panels below.
    if (name == "SKINS")
        return [h] { h->OpenPanel(h->hooks.OpenSkins); };
    if (name == "MAPS")
        return [h] { h->OpenPanel(h->hooks.OpenMaps); };
    if (name == "SETTINGS")
        return [h] { h->OpenPanel(h->hooks.OpenSettings); };
    if (name == "PRIVACY")
        return [h] { h->OpenPanel(h->hooks.OpenPrivacy); };
    return nullptr; // a callback of another screen: the button does nothing here
}

// Adds an input field to the laid-out object and gives it the parts it works with: a target
// graphic, the typed text, the placeholder and the focus mark. The graphic is the image on the
// field's own object, so the layout must put one there.
void WireNameField(const Transform& screen, HomeManager& home) {
    auto* field = Find(screen, P::NameField).AddComponent<InputField>();
    field->SetTargetGraphic(&Get<Image>(screen, P::NameField));
    field->SetTextComponent(&Get<Text>(screen, P::NameFieldText));
    // An unnamed player is shown the name they play under, to type over rather than after.
    Text& placeholder = Get<Text>(screen, P::NameFieldPlaceholder);
    placeholder.SetText(PrefsKeys::PLAYER_NAME_DEFAULT);
    field->SetPlaceholder(&placeholder);
    field->SetFocusMark(&Get<Image>(screen, P::NameFieldFocus));
    // The limit comes from PlayerData, so the field and the player's stored data share one number.
    field->characterLimit = static_cast<int>(PlayerData::NameCharacterLimit);
    HomeManager* const h = &home;
    // The text goes to the controller when editing ends, not on each keystroke.
    field->onEndEdit.AddListener(
        home, [h](const std::string& text) { h->CALLBACK_INPUTFIELD_OnPseudoEnded(text); });
    home.references.PseudoInputField = field;
}

// Fills the controller's references from paths relative to the screen object. It only looks things
// up, apart from setting the type of the XP bars, so a renamed object in the layout must be
// matched by its path constant.
void WireReferences(const Transform& screen, HomeManager::EditorReferences& r) {
    r.Container = &Find(screen, P::HomeContainer);
    r.PlayButtonText = &Get<Text>(screen, P::PlayButtonText);
    r.PlayButtonTextShadow = &Get<Text>(screen, P::PlayButtonTextShadow);
    r.SkinButtonText = &Get<Text>(screen, P::SkinButtonText);
    r.SkinButtonImage = &Get<Image>(screen, P::SkinButtonImage);
    r.MapButtonText = &Get<Text>(screen, P::MapButtonText);
    r.MapButtonImage = &Get<Image>(screen, P::MapButtonImage);
    r.NextSkinButton = &Get<Button>(screen, P::NextSkinButton);
    r.PreviousSkinButton = &Get<Button>(screen, P::PreviousSkinButton);
    // Both logo references hold text labels, although one is called an image.
    r.LogoIoImage = &Get<Text>(screen, P::LogoText);
    r.LogoIoShadow = &Get<Text>(screen, P::LogoShadow);
    r.BestScore = &Get<Text>(screen, P::BestScore);
    r.PrivacyButton = &Find(screen, P::PrivacyButton);
    r.MedalImage = &Get<Image>(screen, P::Medal);
    r.MedalImageShadow = &Get<Image>(screen, P::MedalShadow);
    r.XpBar = &Get<Image>(screen, P::XpBar);
    r.XpBarShadow = &Get<Image>(screen, P::XpBarShadow);
    // Both bars are set to the filled type here, whatever the layout gave them, so that bar and
    // shadow are drawn the same way.
    for (Image* bar : {r.XpBar.get(), r.XpBarShadow.get()})
        bar->SetType(Image::Type::Filled);
    r.XpText = &Get<Text>(screen, P::XpText);
    r.RankUpObject = &Find(screen, P::RankUp);
    r.RankUpPopup = &Get<RectTransform>(screen, P::RankUpPopup);
    r.FadeImage = &Get<Image>(screen, P::RankUpFade);
    r.RankUpMedal = &Get<Image>(screen, P::RankUpMedal);
    r.RankUpNextMedal = &Get<Image>(screen, P::RankUpNextMedal);
    r.RankUpButton = &Get<Button>(screen, P::RankUpButton);
    r.RankUpReward = &Get<Text>(screen, P::RankUpReward);
    r.RVPanel = &Get<RectTransform>(screen, P::RVPanel);
    r.RVReward = &Get<Text>(screen, P::RVReward);
    r.SkinUnlockObject = &Find(screen, P::SkinUnlock);
    r.SkinUnlockPopup = &Get<RectTransform>(screen, P::SkinUnlockPopup);
    r.SkinUnlockFadeImage = &Get<Image>(screen, P::SkinUnlockFade);
    r.SkinUnlockImage = &Get<Image>(screen, P::SkinUnlockImage);
    r.SkinUnlockButton = &Get<Button>(screen, P::SkinUnlockButton);
    r.SkinUnlockName = &Get<Text>(screen, P::SkinUnlockName);
    r.MapUnlockObject = &Find(screen, P::MapUnlock);
    r.MapUnlockPopup = &Get<RectTransform>(screen, P::MapUnlockPopup);
    r.MapUnlockFadeImage = &Get<Image>(screen, P::MapUnlockFade);
    r.MapUnlockImage = &Get<Image>(screen, P::MapUnlockImage);
    r.MapUnlockButton = &Get<Button>(screen, P::MapUnlockButton);
    r.MapRewardext = &Get<Text>(screen, P::MapUnlockName);
}
} // namespace

GameObject& HomeScreenBuilder::Build(const UiLayout& layout, HomeManager& home) {
    GameObject* root = &UiTreeBuilder::BuildCanvas("HomeCanvas", kSortingOrder, layout.scaler);
    UiTreeBuilder::Build(layout.root, root->transform(), [&home](Button& button, const std::string& name) {
        // The empty function of an unknown name tests false, so no listener is added for it.
        if (std::function<void()> callback = Callback(home, name))
            button.onClick.AddListener(home, std::move(callback));
    });
    // The screen is the first child of the layout's root, which therefore can't be empty. The
    // paths used by the two wiring functions start from it rather than from the canvas.
    const Transform& screen = Find(root->transform(), layout.root.children.front().name).transform();
    WireReferences(screen, home.references);
    WireNameField(screen, home);
    root->AddComponent<SaveNotice>();
    return *root;
}
