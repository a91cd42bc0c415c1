#pragma once
// Draws a frame's contact shadows: flat discs on the ground that darken what is under them.

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/render/GlProgram.h"
#include "engine/render/GlQuadBatch.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderStats.h"

namespace sup {

class ContactPass {
  public:
    static std::unique_ptr<ContactPass> Create(std::string& error);
    ContactPass(const ContactPass&) = delete;
    ContactPass& operator=(const ContactPass&) = delete;

    void Draw(const RenderFrame& frame, RenderStats& stats);

  private:
    ContactPass() = default;
    std::unique_ptr<GlProgram> program_;
    GLint viewProj_ = -1;
    GlQuadBatch quads_;
};

}  // namespace sup
