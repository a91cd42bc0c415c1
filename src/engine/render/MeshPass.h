#pragma once
// Draws a frame's mesh instances: grouped by mesh (and label texture) into instanced draws,
// first into the key light's shadow map, then lit into the scene, then the outline shells of
// highlighted instances, masked by the stencil so only the band outside shows.

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/GlMeshStore.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlTextureStore.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace sup {

class MeshPass {
  public:
    static std::unique_ptr<MeshPass> Create(std::string& error);
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Sorts the frame's instances into draws and uploads them; call first.
    void Prepare(const RenderFrame& frame, const GlMeshStore& meshes, RenderStats& stats);
    // Draws the shadow casters into the map (which stays bound); the scene then samples it.
    // Casters that have not moved since the frame before are kept drawn in `unmoved`, redrawn
    // only when that set changes; the moving ones are drawn over a copy of it each frame.
    void DrawShadows(const LightSetup& light, const GlShadowMap& map, GlShadowMap& unmoved,
                     RenderStats& stats);
    // Draws into the bound target; `map` null, or the one DrawShadows filled. The scene is
    // flushed in `parts` about equal shares of its triangles: a software rasteriser shades a
    // share only once it is flushed, so its threads then shade the first shares while this
    // thread still sorts the rest into tiles.
    void DrawScene(const RenderFrame& frame, const GlTextureStore& textures, const GlShadowMap* map,
                   Vec2 viewport, RenderStats& stats, int parts = 1);

  private:
    MeshPass() = default;

    struct InstanceRecord {
        float model[16];
        float tint[4];
        float extra[4];  // blend weight, outline width in pixels
    };
    struct Group {
        const GlMesh* mesh;
        TextureId texture;
        bool outlined;
        GLsizei first, count;
        float nearest = 0;  // squared distance of its nearest instance from the eye
    };
    struct LitProgram {
        std::unique_ptr<GlProgram> program;
        GLint viewProj = -1, shadowMatrix = -1, blend = -1, toSun = -1, sunColor = -1, ambient = -1,
              sky = -1, ground = -1, eye = -1, exposure = -1, points = -1, pointColors = -1,
              shadowTexel = -1, shadowMap = -1, texture = -1;
        bool Create(bool textured, bool shadowed, std::string& error);
        void SetFrame(const RenderFrame& frame, const Mat4& shadowMatrix,
                      const GlShadowMap* map) const;
    };
    void Upload();
    // `blendUniform` belongs to the program in use; `markOutlined` writes the stencil under
    // outlined instances.
    void DrawGroups(const std::vector<Group>& groups, GLint blendUniform, bool markOutlined,
                    RenderStats& stats);
    static void BindInstances(GLsizei first);
    // After a lit group is drawn: flushes when the scene's next share is complete.
    void FlushWhenDue(const Group& drawn);
    // Draws `groups` into the bound shadow map from the key light.
    void DrawCasters(const LightSetup& light, const std::vector<Group>& groups, RenderStats& stats);

    LitProgram lit_[2][2];  // by textured, shadowed
    std::unique_ptr<GlProgram> outline_, shadow_;
    GLint outlineViewProj_ = -1, outlineBlend_ = -1, outlineViewport_ = -1;
    GLint shadowViewProj_ = -1, shadowBlend_ = -1;
    GLuint instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;
    std::vector<InstanceRecord> records_;
    // The lit groups: untextured, untextured that nothing shadows, textured; then the
    // outlines' and the shadow map's (casters kept still, casters moving).
    std::vector<Group> groups_, unshadowedGroups_, texturedGroups_, outlineGroups_, shadowGroups_,
        movingGroups_;
    // Frames each caster has stood unchanged, by its key; the unmoved set takes those past a
    // few, so a caster pausing for a frame does not make the whole set redrawn twice.
    std::unordered_map<std::uint64_t, int> casterAges_, lastCasterAges_;
    std::uint64_t unmovedKey_ = 0;  // the set of unmoved casters this frame
    Mat4 shadowMatrix_;
    std::vector<std::uint64_t> flushes_;  // of DrawScene, the next one last
    std::uint64_t drawnTriangles_ = 0;
    std::unordered_set<MeshId> reported_;  // dead handles already logged
};

}  // namespace sup
