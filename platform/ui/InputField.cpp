/*
 * Edits one line of text and keeps the caret, placeholder and focus mark in step with it through
 * Show. Typed text and Backspace go through SetText, which applies the character limit and tells
 * the listeners. Submit, losing the selection and being disabled all end in DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include <utility>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

namespace {
// Typed line breaks and other control characters have no place in a one-line field.
std::string Printable(std::string_view utf8) {
    std::string kept;
    // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would be
    // negative there and be dropped as control characters.
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            kept += c;
    return kept;
}
} // namespace

void InputField::SetText(std::string value) {
    value = Limited(std::move(value));
    // Compared after the limit is applied: with a limit of 3 and "abc" held, typing d gives "abc"
    // again and no event.
    if (value == _text)
        return;
    SetTextWithoutNotify(std::move(value));
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    _text = Limited(std::move(value));
    Show();
}

void InputField::SetTextComponent(Text* value) {
    _textComponent = value;
    Show();
}

void InputField::SetPlaceholder(Graphic* value) {
    _placeholder = value;
    Show();
}

void InputField::SetFocusMark(Graphic* value) {
    _focusMark = value;
    Show();
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable())
        return;
    _focused = true;
    Show();
    EventSystem::SetSelected(this);
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    // Cleared before SetSelected, whose OnDeselect comes back here and must return at once, or
    // onEndEdit would be told twice.
    _focused = false;
    Show();
    if (EventSystem::currentSelected() == this)
        EventSystem::SetSelected(nullptr);
    onEndEdit.Invoke(_text);
}

void InputField::AppendTyped(std::string_view utf8) {
    if (_focused)
        SetText(_text + Printable(utf8));
}

void InputField::Backspace() {
    if (!_focused || _text.empty())
        return;
    // Works on a copy, since SetText detects the change by comparing with _text.
    std::string shorter = _text;
    Utf8::PopBack(shorter);
    SetText(std::move(shorter));
}

void InputField::Submit() {
    DeactivateInputField();
}

void InputField::OnPointerClick() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Show() {
    if (Text* shown = _textComponent.get()) {
        shown->SetText(_text);
        shown->SetCaret(_focused);
    }
    if (Graphic* hint = _placeholder.get())
        hint->SetEnabled(_text.empty());
    if (Graphic* mark = _focusMark.get())
        mark->SetEnabled(_focused);
}

std::string InputField::Limited(std::string value) const {
    if (characterLimit <= 0)
        return value;
    return std::string(Utf8::Prefix(value, static_cast<size_t>(characterLimit)));
}
