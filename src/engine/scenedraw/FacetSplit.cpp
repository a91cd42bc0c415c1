#include "engine/scenedraw/FacetSplit.h"

#include <cmath>

namespace sup {

namespace {

// Triangles within these of one plane are one facet: a label patch a millimetre in front of its
// face is a facet of its own, which is as exact.
constexpr float kSameNormal = 0.9999f;
constexpr float kSameOffset = 1e-4f;
// A facet whose plane the eye is this close behind is kept: kept too many is only slower.
constexpr float kBehindSlack = 1e-3f;
constexpr std::uint8_t kAlways = 0xFF;  // a degenerate triangle, drawn in every variant

template <typename T>
void KeepVertex(std::vector<T>& out, const std::vector<T>& in, std::uint32_t v) {
    if (!in.empty()) out.push_back(in[v]);
}

}  // namespace

std::optional<FacetSplit> FacetSplit::Of(const MeshData& mesh) {
    // A blend shape moves its faces: their planes hold only at the base shape.
    if (mesh.hasBlendShape() || mesh.indices.size() % 3 != 0) return std::nullopt;
    FacetSplit split;
    split.facetOf_.reserve(mesh.triangleCount());
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                   c = mesh.positions[mesh.indices[t + 2]];
        const Vec3 cross = Cross(b - a, c - a);
        const float area = cross.Length();
        if (area < 1e-12f) {
            split.facetOf_.push_back(kAlways);
            continue;
        }
        const Vec3 n = cross * (1 / area);
        const float offset = Dot(n, a);
        std::size_t found = split.planes_.size();
        for (std::size_t i = 0; i < split.planes_.size(); ++i)
            if (Dot(split.planes_[i].normal, n) > kSameNormal &&
                std::fabs(split.planes_[i].offset - offset) < kSameOffset) {
                found = i;
                break;
            }
        if (found == split.planes_.size()) {
            if (split.planes_.size() == kMaxFacets) return std::nullopt;
            split.planes_.push_back({n, offset});
        }
        split.facetOf_.push_back(std::uint8_t(found));
    }
    if (split.planes_.empty()) return std::nullopt;
    return split;
}

std::uint32_t FacetSplit::FacingMask(Vec3 eye) const {
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < planes_.size(); ++i)
        if (Dot(planes_[i].normal, eye) - planes_[i].offset > -kBehindSlack) mask |= 1u << i;
    return mask;
}

MeshData FacetSplit::Keep(const MeshData& mesh, std::uint32_t mask) const {
    MeshData out;
    std::vector<std::uint32_t> remap(mesh.positions.size(), UINT32_MAX);
    for (std::size_t t = 0; t < facetOf_.size(); ++t) {
        const std::uint8_t facet = facetOf_[t];
        if (facet != kAlways && (mask & (1u << facet)) == 0) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = mesh.indices[t * 3 + k];
            if (remap[v] == UINT32_MAX) {
                remap[v] = std::uint32_t(out.positions.size());
                KeepVertex(out.positions, mesh.positions, v);
                KeepVertex(out.normals, mesh.normals, v);
                KeepVertex(out.colors, mesh.colors, v);
                KeepVertex(out.uvs, mesh.uvs, v);
                KeepVertex(out.tintWeights, mesh.tintWeights, v);
            }
            out.indices.push_back(remap[v]);
        }
    }
    return out;
}

std::optional<Vec3> FacetSplit::EyeInModel(const Mat4& model, Vec3 eye) {
    // The inverse of the model's linear part by its cofactors, applied to the eye's offset.
    const Vec3 c0{model.at(0, 0), model.at(1, 0), model.at(2, 0)};
    const Vec3 c1{model.at(0, 1), model.at(1, 1), model.at(2, 1)};
    const Vec3 c2{model.at(0, 2), model.at(1, 2), model.at(2, 2)};
    const Vec3 r0 = Cross(c1, c2), r1 = Cross(c2, c0), r2 = Cross(c0, c1);
    const float det = Dot(c0, r0);
    if (!(det > 1e-12f)) return std::nullopt;
    const Vec3 d = eye - Vec3{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
    return Vec3{Dot(r0, d), Dot(r1, d), Dot(r2, d)} * (1 / det);
}

}  // namespace sup
