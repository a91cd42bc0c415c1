/*
 * Rebuilds the camera-facing quads from the frame's particles on the CPU at every Draw, then
 * blends them over the scene with one draw call. The program and its uniform location are set once
 * by Create.
 */
#include "engine/render/ParticlePass.h"

#include <cstddef>

#include "engine/render/ShaderSources.h"

namespace sup {

// Returns null when the program cannot be built, so Draw uses program_ unchecked.
std::unique_ptr<ParticlePass> ParticlePass::Create(std::string& error) {
    auto pass = std::unique_ptr<ParticlePass>(new ParticlePass());
    pass->program_ = GlProgram::Create(shaders::kParticleVertex, shaders::kParticleFragment, error);
    if (!pass->program_) return nullptr;
    pass->viewProj_ = pass->program_->Uniform("uViewProj");
    return pass;
}

void ParticlePass::Draw(const RenderFrame& frame, RenderStats& stats) {
    if (frame.particles.empty()) return;
    const Mat4& view = frame.camera.view;
    // The view's first two rows are the camera's right and up in the world.
    const Vec3 right{view.at(0, 0), view.at(0, 1), view.at(0, 2)};
    const Vec3 up{view.at(1, 0), view.at(1, 1), view.at(1, 2)};
    quads_.Clear();
    for (const Particle& p : frame.particles) {
        if (p.size <= 0 || p.color.a <= 0) continue;
        const float h = p.size * 0.5f;
        const Vec3 r = right * h, u = up * h;
        quads_.Add({p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                   p.color);
    }
    // All particles may have been skipped above; leaving here touches neither the stats nor GL
    // state.
    if (quads_.size() == 0) return;
    stats.particles = std::uint32_t(quads_.size());

    program_->Use();
    const Mat4 viewProj = frame.camera.projection * view;
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProj.m);
    glEnable(GL_DEPTH_TEST);
    // Particles are hidden by nearer opaque surfaces but not by each other. The mask is restored
    // below because it also governs depth clears.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quads_.Draw();
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
}

}  // namespace sup
