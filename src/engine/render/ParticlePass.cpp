#include "engine/render/ParticlePass.h"

#include <cstddef>

#include "engine/render/ShaderSources.h"

namespace sup {

std::unique_ptr<ParticlePass> ParticlePass::Create(std::string& error) {
    auto pass = std::unique_ptr<ParticlePass>(new ParticlePass());
    pass->program_ = GlProgram::Create(shaders::kParticleVertex, shaders::kParticleFragment, error);
    if (!pass->program_) return nullptr;
    pass->viewProj_ = pass->program_->Uniform("uViewProj");
    glGenVertexArrays(1, &pass->vao_);
    glBindVertexArray(pass->vao_);
    glGenBuffers(1, &pass->vertexBuffer_);
    glGenBuffers(1, &pass->indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, pass->vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass->indexBuffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return pass;
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void ParticlePass::Draw(const RenderFrame& frame, RenderStats& stats) {
    if (frame.particles.empty()) return;
    const Mat4& view = frame.camera.view;
    // The view's first two rows are the camera's right and up in the world.
    const Vec3 right{view.at(0, 0), view.at(0, 1), view.at(0, 2)};
    const Vec3 up{view.at(1, 0), view.at(1, 1), view.at(1, 2)};
    vertices_.clear();
    indices_.clear();
    constexpr float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Particle& p : frame.particles) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        const auto base = std::uint32_t(vertices_.size());
        const float h = p.size * 0.5f;
        for (const auto& c : corners) {
            const Vec3 at = p.position + right * (c[0] * h) + up * (c[1] * h);
            vertices_.push_back(
                {{at.x, at.y, at.z}, {c[0], c[1]}, {p.color.r, p.color.g, p.color.b, p.color.a}});
        }
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (indices_.empty()) return;
    stats.particles = std::uint32_t(indices_.size() / 6);

    program_->Use();
    const Mat4 viewProj = frame.camera.projection * view;
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProj.m);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace sup
