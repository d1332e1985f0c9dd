#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

// Every sprite by name: PNG files loaded on first use, and pictures the game draws in
// code (medals, icons) registered under a name of its choosing. Main thread only.
class SpriteLibrary {
public:
    // The sprite of a PNG file, loaded once. A file that is missing or not a picture is
    // one console line and a checkered placeholder, kept under the same path.
    static std::shared_ptr<const Sprite> Load(const std::string& path);
    // Registers a picture made in code, replacing any sprite of that name; `border` as
    // Sprite::border.
    static std::shared_ptr<const Sprite> Add(const std::string& name, int width, int height,
                                             std::vector<std::uint8_t> rgba, int border = 0);
    // Registers the PNG picture in `png` (a downloaded bundle's), replacing any sprite of
    // that name; null, with a console line the first time for that name, when it is not a
    // picture of at most kMaxPngSide pixels a side.
    static std::shared_ptr<const Sprite> AddPng(const std::string& name, const std::string& png);
    static constexpr int kMaxPngSide = 1024;
    // A sprite already loaded or added, or null.
    static std::shared_ptr<const Sprite> Find(const std::string& name);
    // Forgets every sprite (the images that hold one keep it alive).
    static void Clear();
};
