/*
 * Keeps a list of options with one selected index, and builds the open list from scratch each time
 * it is shown. Show puts a blocker and then the list under the canvas root, and a press on either
 * leads back to Hide, which destroys both. Changes to the options or the index end in
 * RefreshShownValue, which copies the selected text to the caption.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
RectTransform* Stretched(GameObject& object) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

void Close(Ref<GameObject>& object) {
    if (GameObject* open = object.get()) {
        // Switched off first, so that its disappearance does not depend on when the destruction
        // takes effect.
        open->SetActive(false);
        Object::Destroy(open);
    }
    object = nullptr;
}
} // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        _options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // Without this reset, an index of 4 kept over into a refill of two options would read past
    // their end in RefreshShownValue. Listeners are not told of it.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    const int previous = _value;
    SetValueWithoutNotify(index);
    // Compares the clamped index: with three options, SetValue(9) selects 2 and stays silent if 2
    // was selected already.
    if (_value != previous)
        onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = Clamped(index);
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* value) {
    _captionText = value;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = _captionText.get())
        caption->SetText(_options.empty() ? "" : _options[static_cast<size_t>(_value)].text);
}

void Dropdown::Show() {
    if (isExpanded() || _options.empty())
        return;
    const auto* own = GetComponent<RectTransform>();
    Canvas* canvas = own ? own->canvas() : nullptr;
    if (!canvas)
        return;
    Transform& root = canvas->transform();
    GameObject* blocker = GameObject::Create("Blocker", &root);
    Stretched(*blocker);
    // The clear image is there to be hit, not seen: an Image is a raycast target from
    // construction, and the button on the same object then gets the click.
    blocker->AddComponent<Image>()->SetColor(Color::clear());
    blocker->AddComponent<Button>()->onClick.AddListener(*this, [this] { Hide(); });
    _blocker = blocker;
    _list = MakeList(root, own->screenRect());
}

void Dropdown::Hide() {
    Close(_list);
    Close(_blocker);
}

void Dropdown::OnPointerClick() {
    if (IsInteractable())
        Show();
}

int Dropdown::Clamped(int index) const {
    return _options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
}

// The list hangs from the control's lower edge, as wide as the control, one row per
// option as tall as the control.
GameObject* Dropdown::MakeList(Transform& canvasRoot, const Rect& control) {
    const ResolvedRect canvasRect = RectTransform::ResolveObject(canvasRoot);
    // The control's rectangle is in screen pixels but the list is laid out in canvas units: at 2
    // pixels a unit, a control 300 pixels wide gives a list 150 wide. A canvas map without an
    // inverse leaves both corners at zero, and so a list of no size.
    const auto toCanvas = canvasRect.toScreen.Inverse();
    GameObject* list = GameObject::Create("Dropdown List", &canvasRoot);
    auto* rect = list->AddComponent<RectTransform>();
    const Vector2 controlMin = toCanvas ? toCanvas->Apply({control.xMin(), control.yMin()}) : Vector2::zero();
    const Vector2 controlMax = toCanvas ? toCanvas->Apply({control.xMax(), control.yMax()}) : Vector2::zero();
    const float width = controlMax.x - controlMin.x, rowHeight = controlMax.y - controlMin.y;
    // With its top left corner as the pivot, the list placed at the control's lower left corner
    // extends downward from there.
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(controlMin);
    rect->SetSizeDelta({width, rowHeight * static_cast<float>(_options.size())});
    for (int i = 0; i < static_cast<int>(_options.size()); ++i)
        MakeRow(list->transform(), i, rowHeight);
    return list;
}

void Dropdown::MakeRow(Transform& list, int index, float rowHeight) {
    GameObject* row = GameObject::Create("Item " + std::to_string(index), &list);
    auto* rect = row->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, rowHeight});
    // Offsets run down from the list's top edge: with rows 40 high, row 2 starts at -80 and ends
    // at -120.
    rect->SetAnchoredPosition({0, -rowHeight * static_cast<float>(index)});
    const RowLook& look = index == _value ? selectedRowLook : rowLook;
    row->AddComponent<Image>()->SetColor(look.fill);
    // The index is captured by value, as each row needs its own. Listeners run while the list is
    // still open; pressing the selected row tells nobody but still closes it.
    row->AddComponent<Button>()->onClick.AddListener(*this, [this, index] {
        SetValue(index);
        Hide();
    });
    GameObject* label = GameObject::Create("Item Label", &row->transform());
    Stretched(*label);
    auto* text = label->AddComponent<Text>();
    text->SetText(_options[static_cast<size_t>(index)].text);
    text->SetAlignment(Text::Alignment::MiddleLeft);
    const Text* caption = _captionText.get();
    text->SetFontSize(caption ? caption->fontSize() : 14);
    text->SetColor(look.text);
}
