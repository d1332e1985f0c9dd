#include "game/ui/UITextThickness.h"

#include "platform/scene/GameObject.h"

void UITextThickness::Awake() {
    src = GetComponent<Text>();
}

// After the updates and the tween callbacks, which are where labels change, so that the
// copy drawn this frame already matches.
void UITextThickness::LateUpdate() {
    Text* const copy = src.get();
    const Text* const label = target.get();
    if (!copy || !label)
        return;
    copy->SetText(label->text());
    copy->SetFontSize(label->fontSize());
    copy->SetOverflow(label->overflow());
}
