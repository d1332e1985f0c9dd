/*
 * Start adds the line under this object when the store is not saving, and Update destroys it after
 * kShownSeconds or as soon as saving works again.
 */
#include "game/ui/SaveNotice.h"

#include "platform/core/Color.h"
#include "platform/core/Time.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void SaveNotice::Start() {
    // _told is set only past this test, so a start while saving works does not use up the
    // session's one notice.
    if (_told || Prefs::Saving())
        return;
    _told = true;
    _line = GameObject::Create("SaveNotice", &transform());
    auto* rect = _line->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({0, -12});
    // With anchors at both sides, -340 means 340 narrower than the parent: 170 free on each side.
    rect->SetSizeDelta({-340, 80}); // clear of the settings button
    auto* text = _line->AddComponent<Text>();
    text->SetFontSize(36);
    text->SetAlignment(Text::Alignment::MiddleCenter);
    text->SetColor({1, 0.85f, 0.35f, 1});
    text->SetRaycastTarget(false);
    _line->AddComponent<LocalizedText>()->SetKey("_PROGRESS_NOT_SAVED");
}

void SaveNotice::Update() {
    if (!_line)
        return;
    _shown += Time::unscaledDeltaTime;
    if (_shown >= kShownSeconds || Prefs::Saving()) {
        Object::Destroy(_line);
        _line = nullptr;
    }
}
