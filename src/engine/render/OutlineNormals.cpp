#include "engine/render/OutlineNormals.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace sup {
namespace {

struct Key {
    std::int64_t x, y, z;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::size_t(k.x * 73856093) ^ std::size_t(k.y * 19349663) ^
               std::size_t(k.z * 83492791);
    }
};

Key Quantise(Vec3 p) {
    constexpr float kGrid = 1e4f;  // a tenth of a millimetre
    return {std::llround(p.x * kGrid), std::llround(p.y * kGrid), std::llround(p.z * kGrid)};
}

}  // namespace

std::vector<Vec3> OutlineNormals(const MeshData& mesh) {
    // Each distinct direction at a position counts once, so a box corner points diagonally
    // however its faces are split into triangles.
    std::unordered_map<Key, std::vector<Vec3>, KeyHash> directions;
    directions.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        std::vector<Vec3>& seen = directions[Quantise(mesh.positions[i])];
        const Vec3 n = mesh.normals[i].Normalized();
        bool known = false;
        for (const Vec3& d : seen) known = known || Dot(d, n) > 0.999f;
        if (!known) seen.push_back(n);
    }
    std::vector<Vec3> out;
    out.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 sum;
        for (const Vec3& d : directions[Quantise(mesh.positions[i])]) sum += d;
        const Vec3 n = sum.Normalized();
        out.push_back(n.LengthSquared() > 0 ? n : mesh.normals[i]);
    }
    return out;
}

}  // namespace sup
