#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

// A one-line text field. A click gives it the keyboard focus; typed text and backspace
// then edit it; Enter, a press anywhere else or switching it off ends the edit, which
// tells onEndEdit once per focus. While it has the focus its text shows a caret and its
// focus mark shows.
class InputField final : public Selectable {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    // Tells onValueChanged when the text changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    // Characters at most; 0 for no limit.
    int characterLimit = 0;

    // Shows the text; the placeholder is shown while the text is empty.
    Text* textComponent() const { return _textComponent.get(); }
    void SetTextComponent(Text* value);
    Graphic* placeholder() const { return _placeholder.get(); }
    void SetPlaceholder(Graphic* value);
    Graphic* focusMark() const { return _focusMark.get(); }
    void SetFocusMark(Graphic* value);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard input while focused.
    void AppendTyped(std::string_view utf8);
    void Backspace();
    void Submit();

    void OnPointerClick() override;
    void OnDeselect() override;

private:
    void OnDisable() override;
    void Show();
    std::string Limited(std::string value) const;

    std::string _text;
    bool _focused = false;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Ref<Graphic> _focusMark;
};
