#include "engine/render/MeshPass.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/render/ShaderSources.h"
#include "engine/render/HandleText.h"
#include "platform/core/Log.h"

namespace sup {
namespace {

struct Visible {
    const GlMesh* mesh;
    const MeshInstance* instance;
};

float Det3(const Mat4& m) {
    const Vec3 c0{m.at(0, 0), m.at(1, 0), m.at(2, 0)};
    const Vec3 c1{m.at(0, 1), m.at(1, 1), m.at(2, 1)};
    const Vec3 c2{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
    return Dot(c0, Cross(c1, c2));
}

}  // namespace

std::unique_ptr<MeshPass> MeshPass::Create(std::string& error) {
    auto pass = std::unique_ptr<MeshPass>(new MeshPass());
    pass->lit_ = GlProgram::Create(shaders::kMeshVertex, shaders::kMeshFragment, error);
    if (!pass->lit_) return nullptr;
    pass->outline_ = GlProgram::Create(shaders::kOutlineVertex, shaders::kFlatFragment, error);
    if (!pass->outline_) return nullptr;
    const GlProgram& lit = *pass->lit_;
    pass->litViewProj_ = lit.Uniform("uViewProj");
    pass->litBlend_ = lit.Uniform("uBlendEnabled");
    pass->toSun_ = lit.Uniform("uToSun");
    pass->sunColor_ = lit.Uniform("uSunColor");
    pass->ambient_ = lit.Uniform("uAmbient");
    pass->sky_ = lit.Uniform("uSky");
    pass->ground_ = lit.Uniform("uGround");
    pass->outlineViewProj_ = pass->outline_->Uniform("uViewProj");
    pass->outlineBlend_ = pass->outline_->Uniform("uBlendEnabled");
    pass->outlineViewport_ = pass->outline_->Uniform("uViewport");
    glGenBuffers(1, &pass->instanceBuffer_);
    return pass;
}

MeshPass::~MeshPass() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::Collect(const RenderFrame& frame, const GlMeshStore& meshes, RenderStats& stats) {
    std::vector<Visible> visible;
    visible.reserve(frame.meshes.size());
    for (const MeshInstance& inst : frame.meshes) {
        if ((inst.layerBit & frame.camera.cullingMask) == 0) {
            ++stats.culledInstances;
            continue;
        }
        const GlMesh* mesh = meshes.Find(inst.mesh);
        if (!mesh) {
            if (reported_.insert(inst.mesh).second)
                log::Warning("Render: mesh " + NotAlive(inst.mesh) + "; its instances are skipped");
            continue;
        }
        visible.push_back({mesh, &inst});
    }
    std::stable_sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) {
        const bool ao = a.instance->outline.has_value(), bo = b.instance->outline.has_value();
        return a.mesh != b.mesh ? std::less<const GlMesh*>()(a.mesh, b.mesh) : ao < bo;
    });

    records_.clear();
    groups_.clear();
    outlineGroups_.clear();
    const auto record = [](const MeshInstance& inst, Color color, float width) {
        InstanceRecord r;
        std::memcpy(r.model, inst.model.m, sizeof r.model);
        r.tint[0] = color.r;
        r.tint[1] = color.g;
        r.tint[2] = color.b;
        r.tint[3] = color.a;
        r.extra[0] = maths::Clamp01(inst.blendWeight);
        r.extra[1] = width;
        r.extra[2] = r.extra[3] = 0;
        return r;
    };
    for (const Visible& v : visible) {
        const bool outlined = v.instance->outline.has_value();
        if (groups_.empty() || groups_.back().mesh != v.mesh || groups_.back().outlined != outlined)
            groups_.push_back({v.mesh, outlined, GLsizei(records_.size()), 0});
        records_.push_back(record(*v.instance, v.instance->tint, 0));
        ++groups_.back().count;
        stats.triangles += std::uint32_t(v.mesh->indexCount / 3);
    }
    stats.meshInstances = std::uint32_t(visible.size());
    for (const Visible& v : visible) {
        if (!v.instance->outline) continue;
        if (outlineGroups_.empty() || outlineGroups_.back().mesh != v.mesh)
            outlineGroups_.push_back({v.mesh, true, GLsizei(records_.size()), 0});
        records_.push_back(record(*v.instance, v.instance->outline->color,
                                  std::max(0.0f, v.instance->outline->widthPixels)));
        ++outlineGroups_.back().count;
        ++stats.outlines;
    }
}

void MeshPass::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = records_.size() * sizeof(InstanceRecord);
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), records_.data());
}

void MeshPass::BindInstances(GLsizei first) {
    constexpr GLsizei stride = sizeof(InstanceRecord);
    const std::size_t base = std::size_t(first) * sizeof(InstanceRecord);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(shaders::kModel0 + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + c * 16));
    glVertexAttribPointer(shaders::kTint, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(InstanceRecord, tint)));
    glVertexAttribPointer(shaders::kExtra, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(InstanceRecord, extra)));
}

void MeshPass::DrawGroups(const std::vector<Group>& groups, GLint blendUniform, bool markOutlined,
                          RenderStats& stats) {
    for (const Group& g : groups) {
        glBindVertexArray(g.mesh->vao);
        BindInstances(g.first);
        if (!g.mesh->hasBlendShape) glVertexAttrib3f(shaders::kBlendTarget, 0, 0, 0);
        glUniform1f(blendUniform, g.mesh->hasBlendShape ? 1.0f : 0.0f);
        if (markOutlined) glStencilMask(g.outlined ? 0xFF : 0x00);
        glDrawElementsInstanced(GL_TRIANGLES, g.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                g.count);
        ++stats.drawCalls;
    }
}

void MeshPass::Draw(const RenderFrame& frame, const GlMeshStore& meshes, Vec2 viewport,
                    RenderStats& stats) {
    Collect(frame, meshes, stats);
    if (records_.empty()) return;
    Upload();

    const Mat4 viewProj = frame.camera.projection * frame.camera.view;
    const LightSetup& light = frame.light;
    const Vec3 toSun = (-light.sunDirection).Normalized();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A view that mirrors (the game's +z-forward frame does) turns the screen winding round.
    glFrontFace(Det3(frame.camera.view) < 0 ? GL_CW : GL_CCW);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    lit_->Use();
    glUniformMatrix4fv(litViewProj_, 1, GL_FALSE, viewProj.m);
    glUniform3f(toSun_, toSun.x, toSun.y, toSun.z);
    const float k = light.sunIntensity;
    glUniform3f(sunColor_, light.sunColor.r * k, light.sunColor.g * k, light.sunColor.b * k);
    glUniform3f(ambient_, light.ambient.r, light.ambient.g, light.ambient.b);
    glUniform3f(sky_, light.skyColor.r, light.skyColor.g, light.skyColor.b);
    glUniform3f(ground_, light.groundColor.r, light.groundColor.g, light.groundColor.b);
    DrawGroups(groups_, litBlend_, true, stats);

    if (!outlineGroups_.empty()) {
        outline_->Use();
        glUniformMatrix4fv(outlineViewProj_, 1, GL_FALSE, viewProj.m);
        glUniform2f(outlineViewport_, viewport.x, viewport.y);
        // Each band pixel is drawn once: the shell's overlapping faces must not blend twice.
        glStencilMask(0xFF);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        DrawGroups(outlineGroups_, outlineBlend_, false, stats);
        glDepthMask(GL_TRUE);
    }
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace sup
