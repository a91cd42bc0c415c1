/*
 * Owns the GL programs, buffers and vertex array for the UI, along with the batcher whose arrays
 * each Draw refills. An instance comes only from Create, which returns null if a program fails to
 * build, and its GL context must be current for every call, destruction included.
 */
#pragma once
// Draws the UI draw list on top of the scene: batched quads, scissor clips, alpha blending.

#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTextureStore.h"
#include "engine/render/UiBatcher.h"
#include "platform/render/RenderStats.h"
#include "platform/render/UiDrawList.h"

namespace sup {

class UiPass {
  public:
    static std::unique_ptr<UiPass> Create(std::string& error);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void Draw(const UiDrawList& list, FontLibrary& fonts, GlTextureStore& textures, Vec2 screen,
              RenderStats& stats);

  private:
    UiPass() = default;
    struct Program {
        std::unique_ptr<GlProgram> gl;
        // -1 is GL's location for a uniform the program does not have.
        GLint screen = -1, sampler = -1;
    };
    std::array<Program, kUiProgramCount> programs_;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    UiBatcher batcher_;
};

}  // namespace sup
