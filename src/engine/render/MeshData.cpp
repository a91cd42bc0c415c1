/*
 * Checks a mesh's arrays against each other and describes the first fault found, or returns an
 * empty string when they agree.
 */
#include "platform/render/MeshData.h"

namespace sup {

std::string MeshData::Problem() const {
    if (positions.empty()) return "mesh has no vertices";
    // 0 is a multiple of 3, so an empty index list needs its own test.
    if (indices.empty() || indices.size() % 3 != 0)
        return "mesh index count " + std::to_string(indices.size()) + " is not a multiple of 3";
    if (normals.size() != positions.size())
        return "mesh has " + std::to_string(normals.size()) + " normals for " +
               std::to_string(positions.size()) + " vertices";
    // Colours and the arrays below are optional: empty means absent, but once present they need
    // one entry for each vertex.
    if (!colors.empty() && colors.size() != positions.size())
        return "mesh has " + std::to_string(colors.size()) + " colours for " +
               std::to_string(positions.size()) + " vertices";
    if (!blendTargetPositions.empty() && blendTargetPositions.size() != positions.size())
        return "mesh has " + std::to_string(blendTargetPositions.size()) +
               " blend-shape positions for " + std::to_string(positions.size()) + " vertices";
    if (!uvs.empty() && uvs.size() != positions.size())
        return "mesh has " + std::to_string(uvs.size()) + " texture coordinates for " +
               std::to_string(positions.size()) + " vertices";
    if (!tintWeights.empty() && tintWeights.size() != positions.size())
        return "mesh has " + std::to_string(tintWeights.size()) + " tint weights for " +
               std::to_string(positions.size()) + " vertices";
    // The largest index allowed is one less than the vertex count: with 4 vertices, 3 passes and 4
    // is reported. A larger one would have the GPU read past the vertex buffers.
    for (std::uint32_t i : indices)
        if (i >= positions.size())
            return "mesh index " + std::to_string(i) + " is past its " +
                   std::to_string(positions.size()) + " vertices";
    return {};
}

}  // namespace sup
