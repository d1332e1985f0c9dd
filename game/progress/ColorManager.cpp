/*
 * Hands out palette indices without repeats from a list of free ones. Awake fills the list,
 * GetRandomColorIndex takes entries out, and SetPlayerColorIndex swaps the player's reserved
 * entry. The colour getters only read the palette and reserve nothing.
 */
#include "game/progress/ColorManager.h"

#include <algorithm>

#include "game/progress/PlayerData.h"
#include "platform/core/Random.h"

namespace {
Color At(const std::vector<Color>& colors, int index) {
    if (index < 0 || index >= static_cast<int>(colors.size()))
        return Color::white();
    return colors[static_cast<size_t>(index)];
}
} // namespace

// Five mesh colours and a saved index of 2 leave 0, 1, 3 and 4 free, with a maximum index of 4.
void ColorManager::Awake() {
    const PlayerData* profile = PlayerData::Find();
    const int saved = profile ? profile->PlayerColorIndex() : 0;
    const int count = static_cast<int>(references.MeshColors.size());
    for (int index = 0; index < count; ++index)
        if (index != saved)
            _availableColors.push_back(index);
    _maxIndex = count - 1;
}

Color ColorManager::GetMeshColorForIndex(int index) const {
    return At(references.MeshColors, index);
}

Color ColorManager::GetUITextColorForIndex(int index) const {
    return At(references.UITextColors, index);
}

Color ColorManager::GetUIShadowColorForIndex(int index) const {
    return At(references.UIShadowColors, index);
}

void ColorManager::SetPlayerColorIndex(int index) {
    if (index < 0 || index >= static_cast<int>(references.UITextColors.size()))
        return;
    const bool given = std::find(_availableColors.begin(), _availableColors.end(), _playerColorIndex) !=
                       _availableColors.end();
    // Giving back comes before the removal below: choosing the same index again adds it and then
    // removes it, so it stays reserved.
    if (_playerColorIndex >= 0 && !given)
        _availableColors.push_back(_playerColorIndex);
    _playerColorIndex = index;
    std::erase(_availableColors, index);
}

int ColorManager::GetRandomColorIndex() {
    if (_availableColors.empty())
        return -1;
    // Draws a position in the list, not a colour: with 0, 3 and 4 free, position 1 gives colour 3.
    const auto slot = static_cast<size_t>(Random::Range(0, static_cast<int>(_availableColors.size())));
    const int index = _availableColors[slot];
    _availableColors.erase(_availableColors.begin() + static_cast<std::ptrdiff_t>(slot));
    return index;
}
