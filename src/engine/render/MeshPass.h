#pragma once
// Draws a frame's mesh instances: grouped by mesh into instanced draws, then the outline
// shells of highlighted instances, masked by the stencil so only the band outside shows.

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/GlMeshStore.h"
#include "engine/render/GlProgram.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace sup {

class MeshPass {
  public:
    static std::unique_ptr<MeshPass> Create(std::string& error);
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    void Draw(const RenderFrame& frame, const GlMeshStore& meshes, Vec2 viewport,
              RenderStats& stats);

  private:
    MeshPass() = default;

    struct InstanceRecord {
        float model[16];
        float tint[4];
        float extra[4];  // blend weight, outline width in pixels
    };
    struct Group {
        const GlMesh* mesh;
        bool outlined;
        GLsizei first, count;
    };
    void Collect(const RenderFrame& frame, const GlMeshStore& meshes, RenderStats& stats);
    void Upload();
    // `blendUniform` belongs to the program in use; `markOutlined` writes the stencil under
    // outlined instances.
    void DrawGroups(const std::vector<Group>& groups, GLint blendUniform, bool markOutlined,
                    RenderStats& stats);
    static void BindInstances(GLsizei first);

    std::unique_ptr<GlProgram> lit_, outline_;
    GLint litViewProj_ = -1, litBlend_ = -1, toSun_ = -1, sunColor_ = -1, ambient_ = -1, sky_ = -1,
          ground_ = -1;
    GLint outlineViewProj_ = -1, outlineBlend_ = -1, outlineViewport_ = -1;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<InstanceRecord> records_;
    std::vector<Group> groups_, outlineGroups_;
    std::unordered_set<MeshId> reported_;  // dead handles already logged
};

}  // namespace sup
