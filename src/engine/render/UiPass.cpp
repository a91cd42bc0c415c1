/*
 * Streams the batched UI geometry to GL and issues one draw call per non-empty batch. Create
 * builds the programs and records the vertex layout in a vertex array. Draw has the batcher turn
 * the list into arrays, uploads them whole, then walks the batches, setting program, texture and
 * scissor for each. Batch order must be kept: depth testing is off and blending is on, so later
 * batches cover earlier ones.
 */
#include "engine/render/UiPass.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/render/ShaderSources.h"

namespace sup {

std::unique_ptr<UiPass> UiPass::Create(std::string& error) {
    auto pass = std::unique_ptr<UiPass>(new UiPass());
    const std::string head = shaders::kUiTexturedHead;
    // Indexed by UiProgram, so this order must match the enum: Draw picks programs_[b.program].
    const std::string fragments[kUiProgramCount] = {shaders::kUiSolidFragment,
                                                    head + shaders::kUiPlainTail,
                                                    head + shaders::kUiShapedTail};
    for (int i = 0; i < kUiProgramCount; ++i) {
        Program& p = pass->programs_[std::size_t(i)];
        p.gl = GlProgram::Create(shaders::kUiVertex, fragments[i].c_str(), error);
        // Returning here destroys the half-built pass; its GL names are still 0, which the
        // glDelete calls in the destructor ignore.
        if (!p.gl) return nullptr;
        p.screen = p.gl->Uniform("uScreen");
        p.sampler = p.gl->Uniform("uTexture");
    }
    glGenVertexArrays(1, &pass->vao_);
    glBindVertexArray(pass->vao_);
    glGenBuffers(1, &pass->vertexBuffer_);
    glGenBuffers(1, &pass->indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer_);
    // The vertex array remembers this binding, so Draw gets the index buffer by binding vao_; the
    // array buffer is not remembered and must be bound again there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->indexBuffer_);
    constexpr GLsizei stride = sizeof(UiVertex);
    // Four attributes of four floats, at byte offsets 0, 16, 32 and 48, fill the 64-byte UiVertex;
    // a change to that struct needs a matching change here.
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(std::size_t(a) * 16));
    }
    glBindVertexArray(0);
    return pass;
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void UiPass::Draw(const UiDrawList& list, FontLibrary& fonts, GlTextureStore& textures, Vec2 screen,
                  RenderStats& stats) {
    stats.uiCommands = std::uint32_t(list.size());
    if (list.empty()) return;
    batcher_.Build(list, fonts, [&](TextureId t) { return textures.Contains(t); });
    if (batcher_.indices().empty()) return;

    for (const Program& p : programs_) {
        p.gl->Use();
        glUniform2f(p.screen, screen.x, screen.y);
        if (p.sampler >= 0) glUniform1i(p.sampler, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    // The loop above leaves the last program bound, so a first batch that wants it needs no
    // switch.
    const GlProgram* inUse = programs_.back().gl.get();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batcher_.vertices().size() * sizeof(UiVertex)),
                 batcher_.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 GLsizeiptr(batcher_.indices().size() * sizeof(std::uint32_t)),
                 batcher_.indices().data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiBatch& b : batcher_.batches()) {
        if (b.indexCount == 0) continue;
        const GlProgram* program = programs_[std::size_t(b.program)].gl.get();
        if (program != inUse) {
            program->Use();
            inUse = program;
        }
        GLuint texture = textures.White();
        if (b.source == UiBatch::Source::Texture) texture = textures.Find(b.texture);
        if (b.source == UiBatch::Source::Atlas) texture = textures.Atlas(*b.atlas);
        // A lookup that gives 0 falls back to the white texture, so no batch samples an unbound
        // unit.
        glBindTexture(GL_TEXTURE_2D, texture ? texture : textures.White());
        if (b.clipped) {
            // GL's scissor counts rows from the bottom.
            const int x0 = int(std::floor(b.clip.x)), y0 = int(std::floor(b.clip.y));
            const int x1 = int(std::ceil(b.clip.x + b.clip.width));
            const int y1 = int(std::ceil(b.clip.y + b.clip.height));
            glEnable(GL_SCISSOR_TEST);
            // Edges round outwards to keep partly covered pixels. On a 720-high screen a clip at y
            // 100.5 with height 50 gives y0 100 and y1 151, so the box starts at row 569 from the
            // bottom and is 51 rows high.
            glScissor(x0, int(screen.y) - y1, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The offset is in bytes, 4 per index: firstIndex 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(b.firstIndex) * 4));
        ++stats.drawCalls;
    }
    // A scissor left on would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace sup
