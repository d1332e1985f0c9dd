#pragma once
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/MeshData.h"
#include "platform/render/Gl.h"

// One mesh on the GPU with a buffer of per-instance data (model matrix, colour, limb
// swing, shading): a whole batch of DrawList instances is one draw call.
class InstancedMesh {
public:
    explicit InstancedMesh(const MeshData& mesh);
    ~InstancedMesh();
    InstancedMesh(const InstancedMesh&) = delete;
    InstancedMesh& operator=(const InstancedMesh&) = delete;

    void Draw(const std::vector<DrawList::Instance>& instances);

private:
    struct GpuInstance {
        float model[16];
        float color[4];
        float swing[2]; // cosine and sine of the limbs' turn
        float shading;
    };

    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    GLuint _instanceBuffer = 0;
    GLsizei _indexCount = 0;
    std::vector<GpuInstance> _staging;
};
