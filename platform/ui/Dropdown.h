#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

class GameObject;

// A choice among options. A click opens the list below the control, on top of its
// canvas, with a transparent blocker over the rest: pressing an option selects it,
// pressing elsewhere closes the list.
class Dropdown final : public Selectable {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
    };

    UiEvent<int> onValueChanged;

    // How the open list's rows look: the fill and the text colour, the selected row apart.
    struct RowLook {
        Color fill;
        Color text;
    };
    RowLook rowLook{{1, 1, 1, 1}, {0, 0, 0, 1}};
    RowLook selectedRowLook{{0.85f, 0.85f, 0.85f, 1}, {0, 0, 0, 1}};

    const std::vector<OptionData>& options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // The selected index, kept within the options (0 when there are none).
    int value() const { return _value; }
    // Tells the listeners when the index changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    // Shows the selected option's text.
    Text* captionText() const { return _captionText.get(); }
    void SetCaptionText(Text* value);
    void RefreshShownValue();

    bool isExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The open list (its option rows are its children, in order), or null.
    GameObject* list() const { return _list.get(); }

    void OnPointerClick() override;

private:
    void OnDisable() override { Hide(); }
    int Clamped(int index) const;
    GameObject* MakeList(Transform& canvasRoot, const Rect& control);
    void MakeRow(Transform& list, int index, float rowHeight);

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};
