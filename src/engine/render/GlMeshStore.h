#pragma once
// The meshes on the GPU by handle: one vertex array each, ready for instanced drawing.

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/SlotPool.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderHandles.h"

namespace sup {

struct GlMesh {
    GLuint vao = 0, vertices = 0, blendTargets = 0, indices = 0;
    GLsizei indexCount = 0;
    bool hasBlendShape = false;
};

class GlMeshStore {
  public:
    GlMeshStore() = default;
    ~GlMeshStore();
    GlMeshStore(const GlMeshStore&) = delete;
    GlMeshStore& operator=(const GlMeshStore&) = delete;

    // Invalid handle (and a logged error) for a mesh that fails MeshData::Problem.
    MeshId Create(const MeshData& mesh);
    bool Destroy(MeshId mesh);
    const GlMesh* Find(MeshId mesh) const;
    std::size_t size() const { return meshes_.Size(); }

  private:
    static void Release(GlMesh& mesh);
    SlotPool<MeshId, GlMesh> meshes_;
};

}  // namespace sup
