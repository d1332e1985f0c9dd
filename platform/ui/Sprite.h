#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A named picture in memory: 8-bit RGBA pixels, rows from the top, as PNG stores them.
// Immutable once made; the renderer uploads it once and keys its texture by id.
class Sprite {
public:
    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba, bool placeholder = false,
           int border = 0);

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    // Stands in for a picture that could not be loaded.
    bool isPlaceholder() const { return _placeholder; }
    // Pixels along each edge that a sliced image keeps unstretched (a panel's corners).
    int border() const { return _border; }
    // Unique for the program's life.
    std::uint64_t id() const { return _id; }

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    bool _placeholder;
    int _border;
    std::uint64_t _id;
};
