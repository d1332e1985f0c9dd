/*
 * Builds a hidden line of text on a canvas of its own and shows it for a fixed time. Build makes
 * the objects and leaves the line inactive; Show sets the text, turns the line on and starts the
 * countdown in _left; Update runs the countdown down and turns the line off again.
 */
#include "game/ui/SoundNotice.h"

#include "game/content/UiSprites.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/core/Time.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
// Over the pause panel, under the testers' menu.
constexpr int kSortingOrder = 45;
// Above the banner slot and the skin banner's place.
const Vector2 kPosition{0, 440};
const Vector2 kSize{820, 100};
constexpr int kFontSize = 46;
const Color kBackground{0, 0, 0, 0.72f};
} // namespace

// The component sits on the canvas root and switches only its child line, so hiding the notice
// does not turn off the object that counts the time.
SoundNotice& SoundNotice::Build(const UiLayout::Scaler& scaler) {
    GameObject& root = UiTreeBuilder::BuildCanvas("NoticeCanvas", kSortingOrder, scaler);
    auto* notice = root.AddComponent<SoundNotice>();
    GameObject* line = GameObject::Create("Notice", &root.transform());
    auto* rect = line->AddComponent<RectTransform>();
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition(kPosition);
    rect->SetSizeDelta(kSize);
    auto* pill = line->AddComponent<Image>();
    pill->SetSprite(UiSprites::Get("pill"));
    pill->SetColor(kBackground);
    pill->SetRaycastTarget(false);
    GameObject* label = GameObject::Create("Text", &line->transform());
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->SetAnchorMin({0, 0});
    // Anchors at both corners with no extra size stretch the text over the whole pill.
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(kFontSize);
    text->SetAlignment(Text::Alignment::MiddleCenter);
    text->SetRaycastTarget(false);
    line->SetActive(false);
    notice->_line = line;
    notice->_text = text;
    return *notice;
}

void SoundNotice::Show(const std::string& key) {
    if (Text* text = _text.get())
        text->SetText(LocalizationManager::Get(key));
    if (GameObject* line = _line.get())
        line->SetActive(true);
    // Set afresh on each call, so a second notice gets its full 1.5 seconds, not what the first
    // had left.
    _left = kShownSeconds;
}

// In real time: the notice goes while the match is paused too.
void SoundNotice::Update() {
    if (_left <= 0)
        return;
    _left -= Time::unscaledDeltaTime;
    if (_left <= 0)
        if (GameObject* line = _line.get())
            line->SetActive(false);
}
