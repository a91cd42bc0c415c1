/*
 * Turns a frame's mesh instances into instanced draws. Prepare sorts them into groups, each a run
 * of records in one instance buffer, and the draw methods then walk those groups, so it must run
 * first in a frame. DrawShadows keeps the depth of long-unmoved casters in one map and draws the
 * moving ones over a copy of it; it also leaves shadowMatrix_, which DrawScene hands to the lit
 * programs. DrawScene draws the lit groups first, marking outlined instances in the stencil, then
 * the outline shells around those marks.
 */
#include "engine/render/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>

#include "engine/render/HandleText.h"
#include "engine/render/ShaderSources.h"
#include "platform/core/Log.h"

namespace sup {
namespace {

constexpr GLint kTextureUnit = 1;
constexpr GLint kShadowUnit = 2;

// Points into the frame and the mesh store, so it lives no longer than one Prepare. Casters leave
// distance2 at 0, since nothing sorts them by it.
struct Visible {
    const GlMesh* mesh;
    const MeshInstance* instance;
    float distance2 = 0;  // from the eye, squared
};

// Measured to the model's origin, not its nearest surface, which is enough for sorting.
float Distance2(const Mat4& model, Vec3 eye) {
    return (Vec3{model.at(0, 3), model.at(1, 3), model.at(2, 3)} - eye).LengthSquared();
}

// FNV-1a over raw bytes: a caster's key is its mesh, pose and blend weight.
std::uint64_t HashBytes(std::uint64_t h, const void* data, std::size_t size) {
    // Each call goes on from the hash it is handed, so the fields must be fed in the same order
    // for two keys to match.
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

constexpr std::uint64_t kHashSeed = 14695981039346656037ull;
constexpr int kStill = 20;  // frames a caster stands unchanged before it joins the kept map

float Det3(const Mat4& m) {
    const Vec3 c0{m.at(0, 0), m.at(1, 0), m.at(2, 0)};
    const Vec3 c1{m.at(0, 1), m.at(1, 1), m.at(2, 1)};
    const Vec3 c2{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
    return Dot(c0, Cross(c1, c2));
}

// GLSL wants the version directive first, and the defines have to precede the body they switch.
std::string WithVersion(const char* body, bool textured, bool shadowed) {
    return std::string(shaders::kVersion) + (textured ? shaders::kTexturedDefine : "") +
           (shadowed ? shaders::kShadowedDefine : "") + body;
}

}  // namespace

bool MeshPass::LitProgram::Create(bool textured, bool shadowed, std::string& error) {
    program = GlProgram::Create(WithVersion(shaders::kMeshVertex, textured, shadowed),
                                WithVersion(shaders::kMeshFragment, textured, shadowed), error);
    if (!program) return false;
    const GlProgram& p = *program;
    viewProj = p.Uniform("uViewProj");
    shadowMatrix = p.Uniform("uShadowMatrix");
    blend = p.Uniform("uBlendEnabled");
    toSun = p.Uniform("uToSun");
    sunColor = p.Uniform("uSunColor");
    ambient = p.Uniform("uAmbient");
    sky = p.Uniform("uSky");
    ground = p.Uniform("uGround");
    eye = p.Uniform("uEye");
    exposure = p.Uniform("uExposure");
    points = p.Uniform("uPoints");
    pointColors = p.Uniform("uPointColors");
    shadowTexel = p.Uniform("uShadowTexel");
    shadowMap = p.Uniform("uShadowMap");
    texture = p.Uniform("uTexture");
    return true;
}

void MeshPass::LitProgram::SetFrame(const RenderFrame& frame, const Mat4& shadow,
                                    const GlShadowMap* map) const {
    program->Use();
    const Mat4 viewProj4 = frame.camera.projection * frame.camera.view;
    glUniformMatrix4fv(viewProj, 1, GL_FALSE, viewProj4.m);
    glUniformMatrix4fv(shadowMatrix, 1, GL_FALSE, shadow.m);
    const LightSetup& light = frame.light;
    // sunDirection is the way the light travels; the shader gets the way back towards it.
    const Vec3 toKey = (-light.sunDirection).Normalized();
    glUniform3f(toSun, toKey.x, toKey.y, toKey.z);
    // Colours are given as seen; the light sums them in linear terms.
    const auto linear = [](Color c, float k) {
        // Squaring stands in for the display curve: 0.5 at intensity 2 becomes 0.5 * 0.5 * 2 =
        // 0.5.
        return Vec3{c.r * c.r * k, c.g * c.g * k, c.b * c.b * k};
    };
    const Vec3 key = linear(light.sunColor, light.sunIntensity);
    glUniform3f(sunColor, key.x, key.y, key.z);
    const Vec3 amb = linear(light.ambient, 1), up = linear(light.skyColor, 1),
               down = linear(light.groundColor, 1);
    glUniform3f(ambient, amb.x, amb.y, amb.z);
    glUniform3f(sky, up.x, up.y, up.z);
    glUniform3f(ground, down.x, down.y, down.z);
    const Mat4 cameraWorld = frame.camera.view.Inverse();
    glUniform3f(eye, cameraWorld.at(0, 3), cameraWorld.at(1, 3), cameraWorld.at(2, 3));
    glUniform1f(exposure, light.exposure);
    const std::size_t n = std::min(light.points.size(), LightSetup::kMaxPointLights);
    // A light missing is black, and so far away that it reaches nothing (nor divides by 0).
    float pos[4 * LightSetup::kMaxPointLights];
    for (std::size_t i = 0; i < LightSetup::kMaxPointLights; ++i) {
        pos[i * 4 + 0] = pos[i * 4 + 1] = pos[i * 4 + 2] = 1e4f;
        pos[i * 4 + 3] = 1;
    }
    float col[3 * LightSetup::kMaxPointLights] = {};
    for (std::size_t i = 0; i < n; ++i) {
        const PointLight& p = light.points[i];
        // The floor keeps the division below finite for a range of 0; a range of 5 gives 1 / 25 =
        // 0.04.
        const float range = std::max(0.1f, p.range);
        pos[i * 4 + 0] = p.position.x;
        pos[i * 4 + 1] = p.position.y;
        pos[i * 4 + 2] = p.position.z;
        pos[i * 4 + 3] = 1 / (range * range);
        const Vec3 c = linear(p.color, p.intensity);
        col[i * 3 + 0] = c.x;
        col[i * 3 + 1] = c.y;
        col[i * 3 + 2] = c.z;
    }
    // All slots are sent, used or not, so that no light from an earlier frame stays on.
    glUniform4fv(points, GLsizei(LightSetup::kMaxPointLights), pos);
    glUniform3fv(pointColors, GLsizei(LightSetup::kMaxPointLights), col);
    const float texel = map ? 1.0f / float(map->size()) : 0.0f;
    glUniform2f(shadowTexel, texel, texel);
    glUniform1i(shadowMap, kShadowUnit);
    glUniform1i(texture, kTextureUnit);
}

std::unique_ptr<MeshPass> MeshPass::Create(std::string& error) {
    auto pass = std::unique_ptr<MeshPass>(new MeshPass());
    for (const bool textured : {false, true})
        for (const bool shadowed : {false, true})
            if (!pass->lit_[textured][shadowed].Create(textured, shadowed, error)) return nullptr;
    pass->outline_ = GlProgram::Create(shaders::kOutlineVertex, shaders::kFlatFragment, error);
    if (!pass->outline_) return nullptr;
    pass->shadow_ = GlProgram::Create(shaders::kShadowVertex, shaders::kShadowFragment, error);
    if (!pass->shadow_) return nullptr;
    pass->outlineViewProj_ = pass->outline_->Uniform("uViewProj");
    pass->outlineBlend_ = pass->outline_->Uniform("uBlendEnabled");
    pass->outlineViewport_ = pass->outline_->Uniform("uViewport");
    pass->shadowViewProj_ = pass->shadow_->Uniform("uViewProj");
    pass->shadowBlend_ = pass->shadow_->Uniform("uBlendEnabled");
    glGenBuffers(1, &pass->instanceBuffer_);
    return pass;
}

MeshPass::~MeshPass() {
    glDeleteBuffers(1, &instanceBuffer_);
}

// Sorts the frame's instances and uploads their records in one go: the visible ones, then the
// outlined ones again with their outline's colour, then the casters, unmoved before moving. The
// groups and records_ hold until the next call; the groups point into the mesh store, so the
// meshes must stay alive until the draws are done.
void MeshPass::Prepare(const RenderFrame& frame, const GlMeshStore& meshes, RenderStats& stats) {
    const Mat4 cameraWorld = frame.camera.view.Inverse();
    const Vec3 eye{cameraWorld.at(0, 3), cameraWorld.at(1, 3), cameraWorld.at(2, 3)};
    std::vector<Visible> visible, casters;
    visible.reserve(frame.meshes.size());
    for (const MeshInstance& inst : frame.meshes) {
        if ((inst.layerBit & frame.camera.cullingMask) == 0) {
            ++stats.culledInstances;
            continue;
        }
        const GlMesh* mesh = meshes.Find(inst.mesh);
        if (!mesh) {
            // Warned about once per handle, not once per frame.
            if (reported_.insert(inst.mesh).second)
                log::Warning("Render: mesh " + NotAlive(inst.mesh) + "; its instances are skipped");
            continue;
        }
        // An instance out of view can still throw a shadow into it, so casting is decided apart
        // from inView.
        if (inst.inView) visible.push_back({mesh, &inst, Distance2(inst.model, eye)});
        if (inst.castShadow) casters.push_back({mesh, &inst});
    }
    // Grouped by mesh, and near first within a group, so the depth test spares the shading of
    // the instances behind (the back rows of a shelf's goods).
    const auto key = [](const Visible& v) {
        return std::make_tuple(std::uintptr_t(v.mesh), v.instance->texture.Bits(),
                               v.instance->outline.has_value(), v.instance->receiveShadow,
                               v.distance2);
    };
    std::stable_sort(visible.begin(), visible.end(),
                     [&](const Visible& a, const Visible& b) { return key(a) < key(b); });
    std::stable_sort(casters.begin(), casters.end(), [](const Visible& a, const Visible& b) {
        return std::less<const GlMesh*>()(a.mesh, b.mesh);
    });

    records_.clear();
    groups_.clear();
    unshadowedGroups_.clear();
    texturedGroups_.clear();
    outlineGroups_.clear();
    shadowGroups_.clear();
    movingGroups_.clear();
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
        const TextureId texture = v.instance->texture;
        std::vector<Group>& list = texture.IsValid()           ? texturedGroups_
                                   : v.instance->receiveShadow ? groups_
                                                               : unshadowedGroups_;
        const float d = v.distance2;
        // A group is an unbroken run in records_. The sort above puts equal mesh, texture and
        // outline side by side, so two plain instances of a mesh followed by an outlined one, at
        // the start of the list, make groups with first 0, count 2 and first 2, count 1.
        if (list.empty() || list.back().mesh != v.mesh || list.back().outlined != outlined ||
            list.back().texture != texture)
            list.push_back({v.mesh, texture, outlined, GLsizei(records_.size()), 0, d});
        records_.push_back(record(*v.instance, v.instance->tint, 0));
        ++list.back().count;
        // A textured run may hold instances with and without receiveShadow, each part sorted by
        // distance on its own, so the first is not always the nearest.
        list.back().nearest = std::min(list.back().nearest, d);
        stats.triangles += std::uint32_t(v.mesh->indexCount / 3);
    }
    // Near first: the depth test then spares the lighting of what lies behind.
    const auto nearFirst = [](const Group& a, const Group& b) { return a.nearest < b.nearest; };
    // Just the groups move; their first still points at records that stay where they are.
    std::stable_sort(groups_.begin(), groups_.end(), nearFirst);
    std::stable_sort(unshadowedGroups_.begin(), unshadowedGroups_.end(), nearFirst);
    std::stable_sort(texturedGroups_.begin(), texturedGroups_.end(), nearFirst);
    stats.meshInstances = std::uint32_t(visible.size());
    for (const Visible& v : visible) {
        if (!v.instance->outline) continue;
        // visible is sorted by mesh first, so one comparison is enough to keep each run whole.
        if (outlineGroups_.empty() || outlineGroups_.back().mesh != v.mesh)
            outlineGroups_.push_back({v.mesh, {}, true, GLsizei(records_.size()), 0});
        records_.push_back(record(*v.instance, v.instance->outline->color,
                                  std::max(0.0f, v.instance->outline->widthPixels)));
        ++outlineGroups_.back().count;
        ++stats.outlines;
    }
    if (frame.light.castsShadow()) {
        // A caster found unchanged in the frame before goes with the unmoved ones.
        std::swap(casterAges_, lastCasterAges_);
        // After the swap this holds the ages from an older frame. Emptying it also means a caster
        // that misses a frame starts again from 0.
        casterAges_.clear();
        // The light's direction and box are part of the key, as a change in either makes the kept
        // map's depths wrong.
        std::uint64_t unmoved = HashBytes(kHashSeed, &frame.light.sunDirection, sizeof(Vec3));
        unmoved = HashBytes(unmoved, &frame.light.shadowCenter, sizeof(Vec3));
        unmoved = HashBytes(unmoved, &frame.light.shadowHalfExtents, sizeof(Vec3));
        std::vector<std::pair<const Visible*, bool>> sorted;
        sorted.reserve(casters.size());
        std::vector<std::uint64_t> unmovedKeys;
        for (const Visible& v : casters) {
            const std::uintptr_t mesh = std::uintptr_t(v.mesh);
            std::uint64_t k = HashBytes(kHashSeed, &mesh, sizeof mesh);
            k = HashBytes(k, v.instance->model.m, sizeof v.instance->model.m);
            const float blend = maths::Clamp01(v.instance->blendWeight);
            k = HashBytes(k, &blend, sizeof blend);
            const auto last = lastCasterAges_.find(k);
            // A new key starts at 0 and gains 1 a frame up to 20, so a caster counts as still from
            // its 21st frame in a row. Moving changes its key and so starts it over. Reading last
            // frame's ages keeps twins with the same key from counting twice.
            const int age = last == lastCasterAges_.end() ? 0 : std::min(last->second + 1, kStill);
            casterAges_[k] = age;
            const bool still = age >= kStill;
            if (still) unmovedKeys.push_back(k);
            sorted.push_back({&v, still});
        }
        // Sorted so that the same casters in another order give the same key.
        std::sort(unmovedKeys.begin(), unmovedKeys.end());
        unmovedKey_ =
            HashBytes(unmoved, unmovedKeys.data(), unmovedKeys.size() * sizeof(std::uint64_t));
        if (unmovedKey_ == 0) unmovedKey_ = 1;  // 0 is a map that holds nothing yet
        for (const bool still : {true, false}) {
            std::vector<Group>& list = still ? shadowGroups_ : movingGroups_;
            for (const auto& [v, s] : sorted) {
                if (s != still) continue;
                if (list.empty() || list.back().mesh != v->mesh)
                    list.push_back({v->mesh, {}, false, GLsizei(records_.size()), 0});
                records_.push_back(record(*v->instance, Color::White(), 0));
                ++list.back().count;
            }
        }
    }
    if (!records_.empty()) Upload();
}

void MeshPass::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t bytes = records_.size() * sizeof(InstanceRecord);
    // Grows to at least twice the old size, so a slowly growing scene does not reallocate each
    // frame: from 1000 bytes, a need of 1200 gives 2000 and a need of 5000 gives 5000.
    if (bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), records_.data());
}

// GLES 3.0 draws have no base instance, so a group's start is set by shifting the attribute
// pointers to its first record. They take the buffer bound to GL_ARRAY_BUFFER at the call and are
// stored in the bound vertex array, so both must be bound beforehand.
void MeshPass::BindInstances(GLsizei first) {
    constexpr GLsizei stride = sizeof(InstanceRecord);
    const std::size_t base = std::size_t(first) * sizeof(InstanceRecord);
    // The matrix goes in as four columns of 16 bytes; model has to stay the record's first member
    // for these offsets to hold.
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
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (const Group& g : groups) {
        glBindVertexArray(g.mesh->vao);
        BindInstances(g.first);
        if (!g.mesh->hasBlendShape) glVertexAttrib3f(shaders::kBlendTarget, 0, 0, 0);
        glUniform1f(blendUniform, g.mesh->hasBlendShape ? 1.0f : 0.0f);
        // A mask of 0 lets a plain instance draw without leaving the stencil mark of an outlined
        // one.
        if (markOutlined) glStencilMask(g.outlined ? 0xFF : 0x00);
        glDrawElementsInstanced(GL_TRIANGLES, g.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                g.count);
        ++stats.drawCalls;
        if (markOutlined) FlushWhenDue(g);
    }
}

void MeshPass::DrawShadows(const LightSetup& light, const GlShadowMap& map, GlShadowMap& unmoved,
                           RenderStats& stats) {
    // Stored for DrawScene, which passes it to the lit programs in the same frame.
    shadowMatrix_ =
        GlShadowMap::ToTexture() *
        GlShadowMap::LightViewProj(light.sunDirection, light.shadowCenter, light.shadowHalfExtents);
    for (const Group& g : shadowGroups_) stats.shadowCasters += std::uint32_t(g.count);
    for (const Group& g : movingGroups_) stats.shadowCasters += std::uint32_t(g.count);
    // The kept map is redrawn just when its casters, their poses or the light's box change; on
    // other frames the cost is one copy and the moving casters. With no still casters it is merely
    // cleared, which is still a right base to copy.
    if (unmoved.contentKey != unmovedKey_) {
        unmoved.BeginDraw();
        DrawCasters(light, shadowGroups_, stats);
        unmoved.contentKey = unmovedKey_;
    }
    map.BeginDrawOver(unmoved);
    DrawCasters(light, movingGroups_, stats);
}

void MeshPass::DrawCasters(const LightSetup& light, const std::vector<Group>& groups,
                           RenderStats& stats) {
    if (groups.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin parts (boards, panels) cast from either side
    // Pushes the stored depth slightly away from the light, so that a lit surface does not shadow
    // itself through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    shadow_->Use();
    const Mat4 lightViewProj =
        GlShadowMap::LightViewProj(light.sunDirection, light.shadowCenter, light.shadowHalfExtents);
    glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, lightViewProj.m);
    DrawGroups(groups, shadowBlend_, false, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

void MeshPass::FlushWhenDue(const Group& drawn) {
    if (flushes_.empty()) return;
    drawnTriangles_ += std::uint64_t(drawn.mesh->indexCount / 3) * std::uint64_t(drawn.count);
    if (drawnTriangles_ < flushes_.back()) return;
    // A big group can pass several marks at once; they are then popped together for a single
    // flush.
    glFlush();
    while (!flushes_.empty() && drawnTriangles_ >= flushes_.back()) flushes_.pop_back();
}

void MeshPass::DrawScene(const RenderFrame& frame, const GlTextureStore& textures,
                         const GlShadowMap* map, Vec2 viewport, RenderStats& stats, int parts) {
    if (groups_.empty() && unshadowedGroups_.empty() && texturedGroups_.empty()) return;
    // The triangle counts after which the scene so far is handed to the rasteriser, last first.
    flushes_.clear();
    drawnTriangles_ = 0;
    // With 1000 triangles and 4 parts this stores 750, 500, 250, so back() is the next mark. One
    // part stores none, and FlushWhenDue then returns at once.
    for (int k = parts - 1; k >= 1; --k)
        flushes_.push_back(std::uint64_t(stats.triangles) * std::uint64_t(k) /
                           std::uint64_t(parts));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A view that mirrors (the game's +z-forward frame does) turns the screen winding round.
    glFrontFace(Det3(frame.camera.view) < 0 ? GL_CW : GL_CCW);
    glEnable(GL_STENCIL_TEST);
    // Each pixel that passes the depth test writes 1, wherever DrawGroups leaves the stencil mask
    // open.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map ? map->texture() : 0);

    const bool shadowed = map != nullptr;
    const LitProgram& plain = lit_[false][shadowed];
    const LitProgram& textured = lit_[true][shadowed];
    // What nothing shadows goes first, without the taps: large surfaces overhead, shaded while
    // the rest is sorted.
    if (!unshadowedGroups_.empty()) {
        const LitProgram& untapped = lit_[false][false];
        untapped.SetFrame(frame, shadowMatrix_, map);
        DrawGroups(unshadowedGroups_, untapped.blend, true, stats);
    }
    plain.SetFrame(frame, shadowMatrix_, map);
    DrawGroups(groups_, plain.blend, true, stats);
    if (!texturedGroups_.empty()) {
        textured.SetFrame(frame, shadowMatrix_, map);
        glActiveTexture(GL_TEXTURE0 + kTextureUnit);
        for (const Group& g : texturedGroups_) {
            const GLuint tex = textures.Find(g.texture);
            // Groups go one by one because the texture can change between them; a handle no longer
            // alive draws with the white pixel.
            glBindTexture(GL_TEXTURE_2D, tex ? tex : textures.White());
            DrawGroups({g}, textured.blend, true, stats);
        }
    }
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // Unbound so that the map is not still a texture source when the next frame draws into it.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);

    if (!outlineGroups_.empty()) {
        const Mat4 viewProj = frame.camera.projection * frame.camera.view;
        outline_->Use();
        glUniformMatrix4fv(outlineViewProj_, 1, GL_FALSE, viewProj.m);
        glUniform2f(outlineViewport_, viewport.x, viewport.y);
        // Each band pixel is drawn once: the shell's overlapping faces must not blend twice.
        glStencilMask(0xFF);
        // Draws where no mark stands, and through the GL_REPLACE set above leaves one, which is
        // what stops the second blend. The depth test stays on, so nearer things still cover an
        // outline.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        DrawGroups(outlineGroups_, outlineBlend_, false, stats);
        glDepthMask(GL_TRUE);
    }
    // With no outlines drawn, the last group may have left the mask at 0, which would block later
    // stencil writes and clears.
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace sup
