/*
 * Keeps one map from name to shared sprite for the whole program and fills it from PNG files, PNG
 * bytes in memory or raw pixels. Load looks the name up first and decodes the file only on a miss.
 * AddPng checks the size, decodes and passes the pixels on to Add, which replaces the map's entry;
 * whoever holds the earlier sprite keeps it through the shared pointer.
 */
#include "platform/ui/SpriteLibrary.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <stb_image.h>

#include "platform/core/Console.h"

namespace {
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
// Pictures refused already: a bundle installed again at every scene load says so once.
std::set<std::string, std::less<>> refusedPngs;

void RefusePng(const std::string& name, const std::string& why) {
    // insert tells whether the name was new, so a later refusal of the same name stays silent even
    // when its reason differs.
    if (refusedPngs.insert(name).second)
        Console::Warning("sprite " + name + " " + why);
}

// Magenta and black squares, loud enough to be noticed on any screen.
std::shared_ptr<const Sprite> MakePlaceholder(const std::string& name) {
    constexpr int size = 8;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Halving the coordinates makes squares of 2 by 2 pixels: (1, 1) gives 0 and is
            // magenta, (2, 0) gives 1 and is black.
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            rgba.insert(rgba.end(),
                        {std::uint8_t(magenta ? 255 : 0), 0, std::uint8_t(magenta ? 255 : 0), 255});
        }
    return std::make_shared<const Sprite>(name, size, size, std::move(rgba), true);
}

std::shared_ptr<const Sprite> ReadPng(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, so the byte count below is right for grey or
    // RGB files too.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Console::Warning("sprite " + path + " could not be loaded (" + stbi_failure_reason() +
                         "); showing a placeholder");
        return MakePlaceholder(path);
    }
    // The sides are widened before they are multiplied, so the product is not computed in int.
    std::vector<std::uint8_t> rgba(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return std::make_shared<const Sprite>(path, width, height, std::move(rgba));
}
} // namespace

std::shared_ptr<const Sprite> SpriteLibrary::Load(const std::string& path) {
    if (auto found = Find(path))
        return found;
    auto sprite = ReadPng(path);
    // A placeholder is stored as well, so a file that turns up later is not read until Clear.
    sprites[path] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Add(const std::string& name, int width, int height,
                                                 std::vector<std::uint8_t> rgba, int border) {
    auto sprite = std::make_shared<const Sprite>(name, width, height, std::move(rgba), false, border);
    sprites[name] = sprite;
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::AddPng(const std::string& name, const std::string& png) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(png.data());
    // stb_image takes the length as an int; the cap of 2^30 keeps the cast from overflowing.
    const int length = static_cast<int>(std::min<size_t>(png.size(), 1u << 30));
    int width = 0, height = 0, channels = 0;
    // This reads only the picture's header, so an oversized one is refused before its pixels are
    // decoded. A side of exactly kMaxPngSide passes.
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels) || width > kMaxPngSide ||
        height > kMaxPngSide) {
        RefusePng(name, "is not a picture of at most " + std::to_string(kMaxPngSide) + " pixels a side");
        return nullptr;
    }
    stbi_uc* data = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (!data) {
        RefusePng(name, std::string("could not be read (") + stbi_failure_reason() + ")");
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return Add(name, width, height, std::move(rgba));
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(const std::string& name) {
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

void SpriteLibrary::Clear() {
    sprites.clear();
    // Forgetting the refusals too lets a bad picture be reported again under the same name.
    refusedPngs.clear();
}
