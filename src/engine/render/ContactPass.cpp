#include "engine/render/ContactPass.h"

#include "engine/render/ShaderSources.h"

namespace sup {

namespace {

// Just above the ground, so the disc wins the depth test against the floor it lies on.
constexpr float kLift = 0.006f;

}  // namespace

std::unique_ptr<ContactPass> ContactPass::Create(std::string& error) {
    auto pass = std::unique_ptr<ContactPass>(new ContactPass());
    pass->program_ = GlProgram::Create(shaders::kContactVertex, shaders::kContactFragment, error);
    if (!pass->program_) return nullptr;
    pass->viewProj_ = pass->program_->Uniform("uViewProj");
    return pass;
}

void ContactPass::Draw(const RenderFrame& frame, RenderStats& stats) {
    if (frame.contacts.empty()) return;
    quads_.Clear();
    for (const ContactShadow& c : frame.contacts) {
        if (c.radius <= 0 || c.strength <= 0) continue;
        const Vec3 at = c.position + Vec3{0, kLift, 0};
        const Vec3 x{c.radius, 0, 0}, z{0, 0, c.radius};
        quads_.Add({at - x - z, at + x - z, at + x + z, at - x + z},
                   {0, 0, 0, maths::Clamp01(c.strength)});
    }
    if (quads_.size() == 0) return;
    stats.contacts = std::uint32_t(quads_.size());
    program_->Use();
    const Mat4 viewProj = frame.camera.projection * frame.camera.view;
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, viewProj.m);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Multiplies the scene: overlapping discs darken a little more, never lighten.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    quads_.Draw();
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace sup
