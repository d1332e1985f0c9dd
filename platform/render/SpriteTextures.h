#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Gl.h"
#include "platform/ui/Sprite.h"

// GL textures of the interface's sprites, uploaded the first time each is drawn.
class SpriteTextures {
public:
    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    GLuint TextureOf(const std::shared_ptr<const Sprite>& sprite);

private:
    struct Entry {
        std::shared_ptr<const Sprite> sprite; // keeps the id from being reused
        GLuint texture = 0;
    };
    std::unordered_map<std::uint64_t, Entry> _entries;
};
