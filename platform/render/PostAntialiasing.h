#pragma once
#include "platform/render/Gl.h"
#include "platform/render/ShaderProgram.h"

// Smooths the scene's edges after drawing, for a framebuffer without multisampling: the
// scene is drawn into a texture of the window's size, then copied to the window through
// an edge-aware blur along the direction of each edge (one full-screen pass). A software
// rasteriser pays for multisampling on every sample of every pixel; this costs one pass.
class PostAntialiasing {
public:
    PostAntialiasing();
    ~PostAntialiasing();
    PostAntialiasing(const PostAntialiasing&) = delete;
    PostAntialiasing& operator=(const PostAntialiasing&) = delete;

    // Directs drawing into the texture, sized to width x height pixels.
    void Begin(int width, int height);
    // Draws the texture, smoothed, into the framebuffer that was bound at Begin (the
    // window's, or an off-screen one).
    void End();

private:
    void Resize(int width, int height);

    ShaderProgram _shader;
    GLuint _framebuffer = 0;
    GLuint _colour = 0;
    GLuint _depthStencil = 0;
    GLuint _target = 0;
    GLuint _emptyVertexArray = 0; // the full-screen triangle comes from gl_VertexID
    int _width = 0;
    int _height = 0;
};
