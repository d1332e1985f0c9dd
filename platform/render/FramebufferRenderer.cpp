/*
 * Draws the scene off screen and copies the result into a RenderTexture. Render saves the bound
 * framebuffer and viewport, fits its own buffers to the target, draws, reads the pixels back and
 * restores what it saved. The OpenGL context must be current for the constructor and destructor
 * too.
 */
#include "platform/render/FramebufferRenderer.h"

#include <algorithm>

#include "platform/graphics/RenderTexture.h"

FramebufferRenderer::FramebufferRenderer(const Engine& engine) : _engine(engine) {
    // Only names are made here. Resize gives them storage and attaches them once a target's size
    // differs from the starting 0 by 0.
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colour);
    glGenRenderbuffers(1, &_depthStencil);
}

FramebufferRenderer::~FramebufferRenderer() {
    glDeleteRenderbuffers(1, &_depthStencil);
    glDeleteRenderbuffers(1, &_colour);
    glDeleteFramebuffers(1, &_framebuffer);
}

bool FramebufferRenderer::Render(RenderTexture& target) {
    GLint previous = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (target.width() != _width || target.height() != _height)
        Resize(target.width(), target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Has to follow the bind above, because the renderer is made under whichever framebuffer is
    // bound.
    if (!_scene)
        _scene = std::make_unique<SceneRenderer>();
    _list.Collect(_engine);
    _list.SortTransparent();
    // Without a camera the target keeps its old pixels and the caller gets false, but the saved
    // state is still restored.
    const bool drawn = _list.camera != nullptr;
    if (drawn) {
        _scene->Draw(_list, _width, _height);
        ReadPixels(target);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return drawn;
}

void FramebufferRenderer::Resize(int width, int height) {
    _width = width;
    _height = height;
    glBindRenderbuffer(GL_RENDERBUFFER, _colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
}

void FramebufferRenderer::ReadPixels(RenderTexture& target) const {
    const size_t stride = static_cast<size_t>(_width) * 4;
    std::vector<std::uint8_t> rows(stride * static_cast<size_t>(_height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // Keeps each row exactly stride bytes long, whatever alignment was set before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL reads rows from the bottom; the image keeps them from the top.
    std::vector<std::uint8_t>& pixels = target.pixels();
    // With a height of 4, row 0 lands in row 3. The target's pixels must already hold width *
    // height * 4 bytes, since nothing here resizes them.
    for (size_t y = 0; y < static_cast<size_t>(_height); ++y)
        std::copy_n(rows.data() + y * stride, stride,
                    pixels.data() + (static_cast<size_t>(_height) - 1 - y) * stride);
}
