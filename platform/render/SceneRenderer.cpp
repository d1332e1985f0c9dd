#include "platform/render/SceneRenderer.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/PrimitiveMesh.h"
#include "platform/scene/Transform.h"

namespace {
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aPart;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in float iSwing;
uniform mat4 uViewProjection;
uniform float uHip;
uniform float uShoulder;
out vec3 vNormal;
out vec4 vColor;

// Limbs turn about the body's x axis at the hip or shoulder; each leg swings with the
// opposite arm.
void main() {
    vec3 p = aPosition;
    vec3 n = aNormal;
    int part = int(aPart + 0.5);
    if (part != 0) {
        float side = (part == 1 || part == 4) ? 1.0 : -1.0;
        float a = radians(iSwing) * side;
        mat3 turn = mat3(1.0, 0.0, 0.0, 0.0, cos(a), sin(a), 0.0, -sin(a), cos(a));
        vec3 pivot = vec3(0.0, part <= 2 ? uHip : uShoulder, 0.0);
        p = turn * (p - pivot) + pivot;
        n = turn * n;
    }
    vNormal = normalize(mat3(iModel) * n);
    vColor = iColor;
    gl_Position = uViewProjection * (iModel * vec4(p, 1.0));
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uTowardLight;
out vec4 fragColor;

void main() {
    float diffuse = max(dot(normalize(vNormal), uTowardLight), 0.0);
    vec3 light = vec3(0.48, 0.50, 0.56) + vec3(0.62, 0.60, 0.55) * diffuse;
    fragColor = vec4(vColor.rgb * light, vColor.a);
}
)";

glm::vec3 ToGlm(const Vector3& v) {
    return {v.x, v.y, v.z};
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
} // namespace

SceneRenderer::SceneRenderer() : _shader(kVertexShader, kFragmentShader) {
    for (int kind = 0; kind < kMeshKindCount; ++kind)
        _meshes[static_cast<size_t>(kind)] =
            std::make_unique<InstancedMesh>(PrimitiveMesh::Build(static_cast<MeshKind>(kind)));
}

void SceneRenderer::Draw(const DrawList& list, int width, int height) {
    _drawCalls = 0;
    glViewport(0, 0, width, height);
    const Camera* camera = list.camera;
    const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera)
        return;

    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    const glm::mat4 projection = glm::perspective(glm::radians(camera->fieldOfView), aspect,
                                                  camera->nearClipPlane, camera->farClipPlane);
    const glm::mat4 viewProjection = projection * ViewMatrix(camera->transform());

    _shader.Use();
    glUniformMatrix4fv(_shader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(_shader.Uniform("uHip"), PrimitiveMesh::kHipHeight);
    glUniform1f(_shader.Uniform("uShoulder"), PrimitiveMesh::kShoulderHeight);
    // Sun high above (-z), a little from the lower left of the map.
    const glm::vec3 towardLight = glm::normalize(glm::vec3(-0.35f, -0.45f, -1.0f));
    glUniform3fv(_shader.Uniform("uTowardLight"), 1, glm::value_ptr(towardLight));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // see ViewMatrix: the mirror reverses the meshes' winding
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(list.opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(list.transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawBatches(const std::array<std::vector<DrawList::Instance>, kMeshKindCount>& batches) {
    for (size_t kind = 0; kind < batches.size(); ++kind)
        if (!batches[kind].empty()) {
            _meshes[kind]->Draw(batches[kind]);
            ++_drawCalls;
        }
}
