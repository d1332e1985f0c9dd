#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An image a camera is rendered into off screen, read back as RGBA bytes, top row first.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    std::vector<std::uint8_t>& pixels() { return _pixels; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }

    // The image as the bytes of a PNG file.
    std::string EncodeToPNG() const;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
};
