#pragma once
#include <memory>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/render/Gl.h"
#include "platform/render/SceneRenderer.h"

class Engine;

// Renders the engine's scene through its main camera into a framebuffer of its own and
// reads the pixels back; the window's framebuffer and viewport are left as they were.
class FramebufferRenderer final : public OffscreenRenderer {
public:
    explicit FramebufferRenderer(const Engine& engine);
    ~FramebufferRenderer() override;
    FramebufferRenderer(const FramebufferRenderer&) = delete;
    FramebufferRenderer& operator=(const FramebufferRenderer&) = delete;

    bool Render(RenderTexture& target) override;

private:
    void Resize(int width, int height);
    void ReadPixels(RenderTexture& target) const;

    const Engine& _engine;
    // Made under this framebuffer, which has no multisampling: its edges are smoothed after.
    std::unique_ptr<SceneRenderer> _scene;
    DrawList _list;
    GLuint _framebuffer = 0;
    GLuint _colour = 0;
    GLuint _depthStencil = 0;
    int _width = 0;
    int _height = 0;
};
