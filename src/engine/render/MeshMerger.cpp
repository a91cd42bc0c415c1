#include "platform/render/MeshMerger.h"

#include <cmath>

namespace sup {
namespace {

// Transforms normals by the cofactor matrix: right for non-uniform scale, and flipped back
// when the transform mirrors.
Vec3 TransformNormal(const Mat4& m, Vec3 n) {
    const Vec3 c0{m.at(0, 0), m.at(1, 0), m.at(2, 0)};
    const Vec3 c1{m.at(0, 1), m.at(1, 1), m.at(2, 1)};
    const Vec3 c2{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
    const Vec3 k0 = Cross(c1, c2), k1 = Cross(c2, c0), k2 = Cross(c0, c1);
    const float det = Dot(c0, k0);
    const Vec3 out = k0 * n.x + k1 * n.y + k2 * n.z;
    return (det < 0 ? -out : out).Normalized();
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

MeshMerger& MeshMerger::Add(const MeshData& part, const Mat4& transform, Color color) {
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    const bool mirrors = [&] {
        const Vec3 c0{transform.at(0, 0), transform.at(1, 0), transform.at(2, 0)};
        const Vec3 c1{transform.at(0, 1), transform.at(1, 1), transform.at(2, 1)};
        const Vec3 c2{transform.at(0, 2), transform.at(1, 2), transform.at(2, 2)};
        return Dot(c0, Cross(c1, c2)) < 0;
    }();
    // A part with a blend shape joining parts without one: they morph to where they are.
    if (part.hasBlendShape() && !mesh_.hasBlendShape())
        mesh_.blendTargetPositions = mesh_.positions;
    // Likewise texture coordinates: parts without them sample the texture's corner.
    const bool textured = !part.uvs.empty() || !mesh_.uvs.empty();
    if (textured) mesh_.uvs.resize(mesh_.positions.size());
    // And tint weights: parts without them take the tint, as they would alone.
    const bool weighted = !part.tintWeights.empty() || !mesh_.tintWeights.empty();
    if (weighted) mesh_.tintWeights.resize(mesh_.positions.size(), 1.0f);
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        if (textured) mesh_.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2{});
        if (weighted)
            mesh_.tintWeights.push_back(i < part.tintWeights.size() ? part.tintWeights[i] : 1.0f);
        mesh_.positions.push_back(transform.TransformPoint(part.positions[i]));
        mesh_.normals.push_back(
            i < part.normals.size() ? TransformNormal(transform, part.normals[i]) : Vec3::Up());
        const Color own = i < part.colors.size() ? part.colors[i] : Color::White();
        mesh_.colors.push_back(Multiply(own, color));
        if (mesh_.hasBlendShape() || part.hasBlendShape()) {
            const Vec3 target =
                part.hasBlendShape() ? part.blendTargetPositions[i] : part.positions[i];
            mesh_.blendTargetPositions.push_back(transform.TransformPoint(target));
        }
    }
    for (std::size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        const std::uint32_t a = part.indices[t] + base;
        std::uint32_t b = part.indices[t + 1] + base, c = part.indices[t + 2] + base;
        if (mirrors) std::swap(b, c);  // a mirrored part keeps facing outward
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    ++parts_;
    return *this;
}

MeshMerger& MeshMerger::Add(const MeshData& part, Vec3 position, Quat rotation, Vec3 scale,
                            Color color) {
    return Add(part, Mat4::TRS(position, rotation, scale), color);
}

MeshData MeshMerger::Build() {
    MeshData out = std::move(mesh_);
    mesh_ = MeshData{};
    parts_ = 0;
    return out;
}

}  // namespace sup
