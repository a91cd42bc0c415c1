/*
 * Uploads meshes into GPU buffers and hands out handles to them. Create validates the mesh,
 * interleaves its streams into one packed vertex buffer, adds a second buffer for blend targets if
 * there are any, and records the whole layout in a vertex array. Drawing code then binds that
 * array and supplies only the per-instance buffer. GlMesh is a plain bundle of GL names, so they
 * are freed only through Release, by Destroy or by the store's destructor.
 */
#include "engine/render/GlMeshStore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/render/OutlineNormals.h"
#include "engine/render/ShaderSources.h"
#include "platform/core/Log.h"

namespace sup {
namespace {

struct PackedVertex {
    float position[3];
    float normal[3];
    std::uint8_t color[4];
    float outlineNormal[3];
    float uv[2];
    float tintWeight;
};
// 12 + 12 + 4 + 12 + 8 + 4 bytes. The size is also the attribute stride, so padding or a new field
// has to be noticed here.
static_assert(sizeof(PackedVertex) == 52);

std::uint8_t ToByte(float v) {
    return std::uint8_t(std::lround(maths::Clamp01(v) * 255.0f));
}

void Attrib(GLuint index, GLint size, GLenum type, GLboolean normalise, GLsizei stride,
            std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalise, stride,
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

GlMeshStore::~GlMeshStore() {
    meshes_.ForEach([](MeshId, GlMesh& mesh) { Release(mesh); });
}

MeshId GlMeshStore::Create(const MeshData& data) {
    // Must come before the packing below, which indexes the streams without bounds checks.
    if (const std::string problem = data.Problem(); !problem.empty()) {
        log::Error("CreateMesh: " + problem);
        return {};
    }
    const std::vector<Vec3> outline = OutlineNormals(data);
    std::vector<PackedVertex> packed(data.positions.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const Vec3 p = data.positions[i], n = data.normals[i], o = outline[i];
        // Colours, UVs and tint weights are optional: an empty stream gives white, (0, 0) and full
        // tint. Positions and normals have no such default.
        const Color c = data.colors.empty() ? Color::White() : data.colors[i];
        const Vec2 uv = data.uvs.empty() ? Vec2{} : data.uvs[i];
        const float tint = data.tintWeights.empty() ? 1.0f : data.tintWeights[i];
        packed[i] = {{p.x, p.y, p.z},
                     {n.x, n.y, n.z},
                     {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)},
                     {o.x, o.y, o.z},
                     {uv.x, uv.y},
                     tint};
    }
    GlMesh mesh;
    mesh.indexCount = GLsizei(data.indices.size());
    mesh.hasBlendShape = data.hasBlendShape();
    glGenVertexArrays(1, &mesh.vao);
    // The attribute pointers and the index buffer binding below are recorded in this array, so it
    // stays bound until the end.
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(PackedVertex);
    Attrib(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, offsetof(PackedVertex, position));
    Attrib(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, offsetof(PackedVertex, normal));
    // Normalised, so the shader sees bytes 0..255 as 0..1.
    Attrib(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetof(PackedVertex, color));
    Attrib(shaders::kOutlineNormal, 3, GL_FLOAT, GL_FALSE, stride,
           offsetof(PackedVertex, outlineNormal));
    Attrib(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride, offsetof(PackedVertex, uv));
    Attrib(shaders::kTintWeight, 1, GL_FLOAT, GL_FALSE, stride, offsetof(PackedVertex, tintWeight));
    if (mesh.hasBlendShape) {
        glGenBuffers(1, &mesh.blendTargets);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.blendTargets);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.blendTargetPositions.size() * sizeof(Vec3)),
                     data.blendTargetPositions.data(), GL_STATIC_DRAW);
        // Reads from the blend buffer bound just above, since a pointer call captures the current
        // GL_ARRAY_BUFFER. Without a blend shape this attribute stays disabled.
        Attrib(shaders::kBlendTarget, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), 0);
    }
    // Per-instance attributes; their buffer and offset are bound at draw time.
    for (GLuint a = shaders::kModel0; a <= shaders::kExtra; ++a) {
        // The loop relies on the locations from kModel0 to kExtra being consecutive. A divisor of
        // 1 advances them once per instance rather than per vertex.
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glGenBuffers(1, &mesh.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    // Copying the struct copies only the names, and the local going out of scope deletes nothing.
    return meshes_.Insert(std::make_unique<GlMesh>(mesh));
}

bool GlMeshStore::Destroy(MeshId id) {
    const std::unique_ptr<GlMesh> mesh = meshes_.Remove(id);
    if (!mesh) return false;
    Release(*mesh);
    return true;
}

const GlMesh* GlMeshStore::Find(MeshId id) const {
    return meshes_.Find(id);
}

void GlMeshStore::Release(GlMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    // A mesh without a blend shape has 0 for that buffer, which glDeleteBuffers ignores.
    const GLuint buffers[3] = {mesh.vertices, mesh.blendTargets, mesh.indices};
    glDeleteBuffers(3, buffers);
}

}  // namespace sup
