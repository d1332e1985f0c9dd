/*
 * Keeps one texture per sprite id, so pixels changed later under the same id are not uploaded
 * again; the destructor deletes them all and needs the GL context still current.
 */
#include "platform/render/SpriteTextures.h"

SpriteTextures::~SpriteTextures() {
    for (auto& [id, entry] : _entries)
        glDeleteTextures(1, &entry.texture);
}

GLuint SpriteTextures::TextureOf(const std::shared_ptr<const Sprite>& sprite) {
    const auto found = _entries.find(sprite->id());
    if (found != _entries.end())
        return found->second.texture;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sprite->width(), sprite->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sprite->pixels().data());
    _entries.emplace(sprite->id(), Entry{sprite, texture});
    return texture;
}
