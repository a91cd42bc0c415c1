#pragma once
// Draws a frame's particles as round, camera-facing quads blended over the opaque scene.

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/GlQuadBatch.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace sup {

class ParticlePass {
  public:
    static std::unique_ptr<ParticlePass> Create(std::string& error);
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void Draw(const RenderFrame& frame, RenderStats& stats);

  private:
    ParticlePass() = default;
    std::unique_ptr<GlProgram> program_;
    GLint viewProj_ = -1;
    GlQuadBatch quads_;
};

}  // namespace sup
