/*
 * Redirects the scene into a texture and then draws that texture, smoothed, where the scene would
 * have gone. Begin remembers the bound framebuffer, resizes the storage if needed and binds its
 * own; End goes back to the remembered one and runs the shader over it. Each End relies on the
 * target and size stored by the Begin before it, so the two must be called in pairs.
 */
#include "platform/render/PostAntialiasing.h"

namespace {
// The corners come from gl_VertexID alone: 0, 1 and 2 give (0,0), (2,0) and (0,2) before scaling.
// The parts of the triangle beyond the screen are clipped away.
const char* kVertex = R"(#version 330 core
void main() {
    // One triangle covering the screen: (-1,-1), (3,-1), (-1,3).
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finds how an edge runs from the brightness of the four diagonal neighbours (read
// unfiltered) and averages two filtered reads along it; where that average leaves the
// neighbourhood's range of brightness, as across a thin line, the pixel stays as it is.
const char* kFragment = R"(#version 330 core
uniform sampler2D uFrame;
uniform vec2 uTexel;
out vec4 fragColor;

float Luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uFrame, 0) - 1;
    vec3 centre = texelFetch(uFrame, p, 0).rgb;
    float nw = Luma(texelFetch(uFrame, clamp(p + ivec2(-1, 1), ivec2(0), last), 0).rgb);
    float ne = Luma(texelFetch(uFrame, clamp(p + ivec2(1, 1), ivec2(0), last), 0).rgb);
    float sw = Luma(texelFetch(uFrame, clamp(p + ivec2(-1, -1), ivec2(0), last), 0).rgb);
    float se = Luma(texelFetch(uFrame, clamp(p + ivec2(1, -1), ivec2(0), last), 0).rgb);
    float m = Luma(centre);
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));
    vec2 across = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(across.x), abs(across.y)) + reduce);
    vec2 along = clamp(across * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec2 uv = (gl_FragCoord.xy) * uTexel;
    vec4 blurred = 0.5 * (texture(uFrame, uv - along / 6.0) + texture(uFrame, uv + along / 6.0));
    float blurredLuma = Luma(blurred.rgb);
    // Alpha goes along: an off-screen image keeps what the background left see-through.
    fragColor = (blurredLuma < lowest || blurredLuma > highest) ? texelFetch(uFrame, p, 0) : blurred;
}
)";
} // namespace

// Only names are generated here. The texture and renderbuffer get their storage from the first
// Begin, whose size differs from the initial 0 x 0.
PostAntialiasing::PostAntialiasing() : _shader(kVertex, kFragment) {
    glGenFramebuffers(1, &_framebuffer);
    glGenTextures(1, &_colour);
    glGenRenderbuffers(1, &_depthStencil);
    glGenVertexArrays(1, &_emptyVertexArray);
}

PostAntialiasing::~PostAntialiasing() {
    glDeleteVertexArrays(1, &_emptyVertexArray);
    glDeleteRenderbuffers(1, &_depthStencil);
    glDeleteTextures(1, &_colour);
    glDeleteFramebuffers(1, &_framebuffer);
}

void PostAntialiasing::Begin(int width, int height) {
    GLint target = 0;
    // The target must be read before Resize, which leaves framebuffer 0 bound.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    _target = static_cast<GLuint>(target);
    if (width != _width || height != _height)
        Resize(width, height);
    // This comes after Resize for the same reason: otherwise a frame following a size change would
    // be drawn into framebuffer 0.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void PostAntialiasing::End() {
    // Leaving the texture's own framebuffer comes first, since sampling a texture while drawing
    // into it is undefined.
    glBindFramebuffer(GL_FRAMEBUFFER, _target);
    glViewport(0, 0, _width, _height);
    glDisable(GL_DEPTH_TEST);
    // Blending is off so that the texture's alpha is copied rather than used to mix. The
    // full-screen triangle runs counter-clockwise, which the scene's clockwise front faces would
    // make a back face, so culling is off too. None of these states is restored.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _shader.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _colour);
    glUniform1i(_shader.Uniform("uFrame"), 0);
    glUniform2f(_shader.Uniform("uTexel"), 1.0f / static_cast<float>(_width),
                1.0f / static_cast<float>(_height));
    // The core profile refuses to draw without a vertex array, even when no attribute is read.
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void PostAntialiasing::Resize(int width, int height) {
    _width = width;
    _height = height;
    glBindTexture(GL_TEXTURE_2D, _colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture lacks. Linear filtering
    // also lets the blur read between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The blur reads up to 8/6 of a texel away on each axis; clamping keeps it from wrapping to
    // the opposite side of the screen.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    // The stencil bits are needed because the scene's shadows use them to darken each pixel once.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
