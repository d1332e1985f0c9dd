#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/SkinParameter.h"

// The picture of every skin on the skin screens, the unlock pop-ups and the match's banner.
// A picture shipped under the content folder, icons/skins/<skin id>.png, takes precedence;
// a skin without one gets its look drawn here, seen from the front a little from above.
class SkinIcons {
public:
    static constexpr int Size = 128;

    // Registers each skin's picture in the sprite library and names it in the skin's Icon.
    static void Prepare(SkinParameter& catalogue, const std::string& contentDir);
    // The sprite name of a skin's picture.
    static std::string SpriteName(const std::string& skinId);
    // The skin's figure, Size × Size RGBA, outlined on a clear background.
    static std::vector<std::uint8_t> Draw(const Skin& skin);
};
