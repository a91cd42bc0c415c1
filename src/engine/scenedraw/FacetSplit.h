#pragma once
// A mesh split by the planes its triangles lie in (a box has six, a prism a few more), so that
// only the faces turned towards the eye are handed to the renderer. Faces turned away are
// culled anyway, but a software rasteriser shades their vertices and sets them up first, one
// by one on the calling thread: for the thousands of small far units of a stocked shelf that
// is half its work for nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace sup {

class FacetSplit {
  public:
    static constexpr std::size_t kMaxFacets = 16;

    // None when the mesh lies in more than kMaxFacets planes (rounded shapes gain nothing).
    static std::optional<FacetSplit> Of(const MeshData& mesh);

    // Bit i set: facet i faces a point at `eye` (in the mesh's own frame), so it may be seen.
    std::uint32_t FacingMask(Vec3 eye) const;
    std::uint32_t AllFacets() const { return (1u << planes_.size()) - 1; }
    // The mesh with only the triangles of the facets in `mask`, and only their vertices.
    MeshData Keep(const MeshData& mesh, std::uint32_t mask) const;
    std::size_t facetCount() const { return planes_.size(); }

    // Where `eye` (world) lies in the frame of `model`; none when the model mirrors (its faces
    // then wind the other way round on screen) or is flat.
    static std::optional<Vec3> EyeInModel(const Mat4& model, Vec3 eye);

  private:
    struct Plane {
        Vec3 normal;  // by the triangles' winding: the side they are seen from
        float offset = 0;
    };
    std::vector<Plane> planes_;
    std::vector<std::uint8_t> facetOf_;  // per triangle
};

}  // namespace sup
