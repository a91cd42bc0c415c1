#pragma once
// The vertices and triangles of one mesh as the game hands them to the renderer.
//
// Every vertex has a position, a normal and a colour (the mesh's own paint; an instance tint
// multiplies it). A colour's alpha below 1 makes the surface glow by itself, as much as the
// alpha is short of 1 (light panels, screens, the sky). Triangles are index triples wound counter-clockwise seen from outside, in the
// right-handed sense of Cross(b - a, c - a) pointing out of the surface. Texture coordinates, when
// given, place a texture the instance names. An optional blend-shape
// target gives a second position per vertex; each instance picks how far it morphs towards it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // one per position
    std::vector<Color> colors;  // one per position, or empty for white
    std::vector<std::uint32_t> indices;
    std::vector<Vec3> blendTargetPositions;  // empty, or one per position
    std::vector<Vec2> uvs;                   // empty, or one per position (v down the image)
    // Empty (every vertex takes the instance tint), or one per position: 1 takes the tint, 0
    // keeps the vertex's own colour. So a model's painted and own-colour parts are one mesh.
    std::vector<float> tintWeights;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    bool hasBlendShape() const { return !blendTargetPositions.empty(); }

    // Empty when the mesh can be drawn; otherwise what is wrong with it, for the error log.
    std::string Problem() const;
};

}  // namespace sup
