#pragma once
// Draws a frame's particles as round, camera-facing quads blended over the opaque scene.

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace sup {

class ParticlePass {
  public:
    static std::unique_ptr<ParticlePass> Create(std::string& error);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void Draw(const RenderFrame& frame, RenderStats& stats);

  private:
    ParticlePass() = default;
    struct Vertex {
        float position[3];
        float corner[2];
        float color[4];
    };
    std::unique_ptr<GlProgram> program_;
    GLint viewProj_ = -1;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace sup
