/*
 * Builds a sprite under the next id of a shared counter and throws when size, pixels and border do
 * not agree.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {
std::uint64_t nextId = 1;
}

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba, bool placeholder,
               int border)
    : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(rgba)),
      _placeholder(placeholder), _border(border), _id(nextId++) {
    // The signs are tested first because a negative side would turn huge in the cast. A 2 by 3
    // sprite needs 24 bytes.
    if (width < 0 || height < 0 ||
        _pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("sprite " + _name + ": pixel data does not match its size");
    if (border < 0 || 2 * border > std::min(width, height))
        throw std::invalid_argument("sprite " + _name + ": its border does not fit in it");
}
