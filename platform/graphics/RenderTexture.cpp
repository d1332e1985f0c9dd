/*
 * Holds a tightly packed image, four bytes per pixel and zeroed at construction, and encodes it in
 * memory.
 */
#include "platform/graphics/RenderTexture.h"

#include <stb_image_write.h>

RenderTexture::RenderTexture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {}

std::string RenderTexture::EncodeToPNG() const {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // When encoding fails, append is never called and the result is empty.
    stbi_write_png_to_func(append, &bytes, _width, _height, 4, _pixels.data(), _width * 4);
    return bytes;
}
