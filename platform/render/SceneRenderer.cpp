#include "platform/render/SceneRenderer.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/PrimitiveMesh.h"
#include "platform/render/SceneShaders.h"
#include "platform/scene/Transform.h"

namespace {
const Look kBuiltInLook;

glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
}

glm::vec3 ToGlm(const Color& c) {
    return {c.r, c.g, c.b};
}

// World to OpenGL eye space: right and up stay, forward becomes -z. That mirror turns the
// world's left-handed frame into OpenGL's right-handed one (and flips triangle winding).
glm::mat4 ViewMatrix(const Transform& view) {
    const Quaternion q = view.rotation();
    const glm::vec3 eye = ToGlm(view.position());
    const glm::vec3 right = ToGlm(q * Vector3{1, 0, 0});
    const glm::vec3 up = ToGlm(q * Vector3{0, 1, 0});
    const glm::vec3 forward = ToGlm(q * Vector3{0, 0, 1});
    glm::mat4 m(1);
    for (int i = 0; i < 3; ++i) {
        m[i][0] = right[i];
        m[i][1] = up[i];
        m[i][2] = -forward[i];
    }
    m[3][0] = -glm::dot(right, eye);
    m[3][1] = -glm::dot(up, eye);
    m[3][2] = glm::dot(forward, eye);
    return m;
}

// A pass whose meshes are all drawn alike: the shadows, and plain lit unit bodies.
ShaderProgram LitProgram(SceneShaders::Pass pass) {
    return ShaderProgram(SceneShaders::Vertex(pass, Shading::Lit).c_str(),
                         SceneShaders::Fragment(pass, Shading::Lit).c_str());
}
} // namespace

SceneRenderer::SceneRenderer()
    : _projectedShadows(LitProgram(SceneShaders::Pass::ProjectedShadows)),
      _blobShadows(LitProgram(SceneShaders::Pass::BlobShadows)),
      _bodies(LitProgram(SceneShaders::Pass::Bodies)) {
    for (int shading = 0; shading < kShadingCount; ++shading)
        _surfaces[static_cast<size_t>(shading)] = std::make_unique<ShaderProgram>(
            SceneShaders::Vertex(SceneShaders::Pass::Surfaces, static_cast<Shading>(shading)).c_str(),
            SceneShaders::Fragment(SceneShaders::Pass::Surfaces, static_cast<Shading>(shading)).c_str());
    for (int kind = 0; kind < kMeshKindCount; ++kind)
        _meshes[static_cast<size_t>(kind)] =
            std::make_unique<InstancedMesh>(PrimitiveMesh::Build(static_cast<MeshKind>(kind)));
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    if (samples == 0)
        _smoothing = std::make_unique<PostAntialiasing>();
}

void SceneRenderer::Draw(const DrawList& list, int width, int height) {
    if (smoothEdges)
        glEnable(GL_MULTISAMPLE);
    else
        glDisable(GL_MULTISAMPLE);
    if (!_smoothing || !smoothEdges) {
        DrawScene(list, width, height);
        return;
    }
    _smoothing->Begin(width, height);
    DrawScene(list, width, height);
    _smoothing->End();
}

void SceneRenderer::DrawScene(const DrawList& list, int width, int height) {
    _drawCalls = 0;
    glViewport(0, 0, width, height);
    const Camera* camera = list.camera;
    const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    // The background's alpha stays for an off-screen image (an icon cut out of a clear
    // background); the window has no alpha to show.
    glClearColor(background.r, background.g, background.b, background.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!camera)
        return;

    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const glm::mat4 projection = glm::perspective(glm::radians(camera->fieldOfView), aspect,
                                                  camera->nearClipPlane, camera->farClipPlane);
    const glm::mat4 viewProjection = projection * ViewMatrix(camera->transform());
    const glm::vec3 eye = ToGlm(camera->transform().position());
    const Look& look = list.look ? *list.look : kBuiltInLook;
    for (const auto& program : _surfaces)
        SetUniforms(*program, viewProjection, eye, look);
    SetUniforms(_projectedShadows, viewProjection, eye, look);
    SetUniforms(_blobShadows, viewProjection, eye, look);
    SetUniforms(_bodies, viewProjection, eye, look);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // see ViewMatrix: the mirror reverses the meshes' winding
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawSurfaces(list.opaque);

    // Shadows fall only on what is seen of the ground, after the opaque meshes. See-through
    // buildings then show their far walls' outlines too, so nothing blended is culled.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (shadows)
        DrawShadows(list, look);
    DrawSurfaces(list.transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::SetUniforms(const ShaderProgram& program, const glm::mat4& viewProjection,
                                const glm::vec3& eye, const Look& look) const {
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(program.Uniform("uEye"), 1, glm::value_ptr(eye));
    glUniform1f(program.Uniform("uHip"), PrimitiveMesh::kHipHeight);
    glUniform1f(program.Uniform("uShoulder"), PrimitiveMesh::kShoulderHeight);
    glUniform1f(program.Uniform("uProjectedLift"), GroundShadows::kProjectedLift);
    glUniform3fv(program.Uniform("uTowardSun"), 1, glm::value_ptr(ToGlm(look.towardSun)));
    glUniform3fv(program.Uniform("uSunColor"), 1, glm::value_ptr(ToGlm(look.sunColor)));
    glUniform3fv(program.Uniform("uSkyAmbient"), 1, glm::value_ptr(ToGlm(look.skyAmbient)));
    glUniform3fv(program.Uniform("uGroundAmbient"), 1, glm::value_ptr(ToGlm(look.groundAmbient)));
    glUniform1f(program.Uniform("uShadowStrength"), look.shadowStrength);
    glUniform3fv(program.Uniform("uHaze"), 1, glm::value_ptr(ToGlm(look.haze)));
    glUniform2f(program.Uniform("uHazeRange"), look.hazeStart, look.hazeEnd);
    glUniform3fv(program.Uniform("uWindow"), 1, glm::value_ptr(ToGlm(look.windowColor)));
    glUniform3fv(program.Uniform("uRoof"), 1, glm::value_ptr(ToGlm(look.roofColor)));
    glUniform3fv(program.Uniform("uMarking"), 1, glm::value_ptr(ToGlm(look.markingColor)));
    glUniform1f(program.Uniform("uSeeThrough"), look.seeThroughOpacity);
}

void SceneRenderer::DrawShadows(const DrawList& list, const Look& look) {
    _shadows.Collect(list, look);
    // A flattened box folds over itself and neighbours' shadows overlap: the stencil keeps
    // each pixel darkened once.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // A closed caster's faces toward the sun cover its whole shadow; flattened, the others
    // turn their backs to the camera and would only darken the same pixels again.
    glEnable(GL_CULL_FACE);
    DrawWith(_projectedShadows, _shadows.projected);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    // Blobs darken on top: a unit in a building's shadow still stands on its own.
    if (!_shadows.blobs.empty()) {
        _blobShadows.Use();
        DrawBatch(static_cast<size_t>(MeshKind::Quad), _shadows.blobs);
    }
}

void SceneRenderer::DrawSurfaces(const Batches& batches) {
    for (size_t kind = 0; kind < batches.size(); ++kind) {
        const auto& batch = batches[kind];
        unsigned shadings = 0;
        for (const DrawList::Instance& instance : batch)
            shadings |= 1u << static_cast<unsigned>(instance.shading);
        for (size_t shading = 0; shading < _surfaces.size(); ++shading) {
            if (!(shadings & (1u << shading)))
                continue;
            ProgramFor(kind, static_cast<Shading>(shading)).Use();
            if (shadings == 1u << shading) {
                DrawBatch(kind, batch);
                continue;
            }
            _sameShading.clear();
            for (const DrawList::Instance& instance : batch)
                if (static_cast<size_t>(instance.shading) == shading)
                    _sameShading.push_back(instance);
            DrawBatch(kind, _sameShading);
        }
    }
}

const ShaderProgram& SceneRenderer::ProgramFor(size_t kind, Shading shading) const {
    const bool body = kind == static_cast<size_t>(MeshKind::UnitBody) ||
                      kind == static_cast<size_t>(MeshKind::FarUnitBody) ||
                      kind == static_cast<size_t>(MeshKind::DistantUnitBody);
    return body ? _bodies : *_surfaces[static_cast<size_t>(shading)];
}

void SceneRenderer::DrawWith(const ShaderProgram& program, const Batches& batches) {
    program.Use();
    for (size_t kind = 0; kind < batches.size(); ++kind)
        DrawBatch(kind, batches[kind]);
}

void SceneRenderer::DrawBatch(size_t kind, const std::vector<DrawList::Instance>& instances) {
    if (instances.empty())
        return;
    _meshes[kind]->Draw(instances);
    ++_drawCalls;
}
