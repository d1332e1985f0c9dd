/*
 * Uploads a mesh once, then draws it in many places from a second buffer that is refilled at each
 * draw. The constructor records the layout of both buffers in one vertex array, so Draw has only
 * to bind that array, convert the instances through _staging, upload them and issue one call.
 * Nothing here selects a shader program, so the caller must have one in use. Construction, drawing
 * and destruction all need the OpenGL context to be current.
 */
#include "platform/render/InstancedMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {
// Attribute locations shared with the scene shader.
constexpr GLuint kPosition = 0, kNormal = 1, kPart = 2, kModel = 3, kColor = 7, kSwing = 8, kShading = 9;

// OpenGL takes an attribute's byte offset into the bound buffer in the form of a pointer; nothing
// is read through it.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
} // namespace

// The vertex array is bound first because it records all the attribute set-up that follows. Each
// glVertexAttribPointer also captures whichever GL_ARRAY_BUFFER is bound at that moment, so the
// mesh's attributes must be set before the instance buffer is bound.
InstancedMesh::InstancedMesh(const MeshData& mesh) : _indexCount(static_cast<GLsizei>(mesh.indices.size())) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);

    using Vertex = MeshData::Vertex;
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kPart);
    glVertexAttribPointer(kPart, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, part)));

    glGenBuffers(1, &_indexBuffer);
    // This binding is itself part of the vertex array, which is why Draw need not bind the indices
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // A mat4 attribute takes four consecutive locations, one per column. Column 2, for example, is
    // location 5 and starts 32 bytes into model; the colour follows at 7.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModel + column);
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                              Offset(offsetof(GpuInstance, model) + column * 4 * sizeof(float)));
        // With a divisor of 1 the attribute advances once per instance instead of once per vertex.
        glVertexAttribDivisor(kModel + column, 1);
    }
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                          Offset(offsetof(GpuInstance, color)));
    glVertexAttribDivisor(kColor, 1);
    glEnableVertexAttribArray(kSwing);
    glVertexAttribPointer(kSwing, 2, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                          Offset(offsetof(GpuInstance, swing)));
    glVertexAttribDivisor(kSwing, 1);
    glEnableVertexAttribArray(kShading);
    glVertexAttribPointer(kShading, 1, GL_FLOAT, GL_FALSE, sizeof(GpuInstance),
                          Offset(offsetof(GpuInstance, shading)));
    glVertexAttribDivisor(kShading, 1);
    glBindVertexArray(0);
}

InstancedMesh::~InstancedMesh() {
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void InstancedMesh::Draw(const std::vector<DrawList::Instance>& instances) {
    if (instances.empty() || _indexCount == 0)
        return;
    // The vector keeps its capacity between draws, so a batch no larger than an earlier one needs
    // no new allocation.
    _staging.resize(instances.size());
    for (size_t i = 0; i < instances.size(); ++i) {
        const DrawList::Instance& in = instances[i];
        GpuInstance& out = _staging[i];
        std::copy(in.model.begin(), in.model.end(), out.model);
        out.color[0] = in.color.r;
        out.color[1] = in.color.g;
        out.color[2] = in.color.b;
        out.color[3] = in.color.a;
        // Once here rather than at each of the body's vertices.
        const float swing = in.swingDegrees * std::numbers::pi_v<float> / 180;
        // No swing gives (1, 0), which leaves the limbs unturned; 90 degrees gives about (0, 1).
        out.swing[0] = std::cos(swing);
        out.swing[1] = std::sin(swing);
        out.shading = static_cast<float>(in.shading);
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Orphan the old storage so the driver need not wait for last frame's draw.
    const auto bytes = static_cast<GLsizeiptr>(_staging.size() * sizeof(GpuInstance));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _staging.data());
    // The null pointer means offset zero in the vertex array's index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(_staging.size()));
    glBindVertexArray(0);
}
