#pragma once
#include <vector>

#include "game/content/TeamPalette.h"
#include "platform/scene/SceneSingleton.h"

// A palette of team colours by index. During a match crowds wear their skins' colours; the
// palette serves the home screen's rank-up show, which tints the player's new members with
// the player's entry. A second palette in the scene takes itself away; the first stays.
class ColorManager final : public SceneSingleton<ColorManager, SecondInstance::DestroysItself> {
public:
    using EditorReferences = TeamPalette;

    EditorReferences references;

    // Opaque white for an index outside the list.
    Color GetMeshColorForIndex(int index) const;
    Color GetUITextColorForIndex(int index) const;
    Color GetUIShadowColorForIndex(int index) const;
    // Reserves a valid index for the player, giving back the one reserved before.
    void SetPlayerColorIndex(int index);
    // An index not given out yet, drawn uniformly; −1 once every index is given out.
    int GetRandomColorIndex();

    int MaxIndex() const { return _maxIndex; }
    int PlayerColorIndex() const { return _playerColorIndex; }

private:
    void Awake() override;

    std::vector<int> _availableColors;
    int _playerColorIndex = -1;
    int _maxIndex = -1;
};
