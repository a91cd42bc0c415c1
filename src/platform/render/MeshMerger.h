#pragma once
// Builds one mesh out of parts, each placed by a transform and painted in its own colour.
//
// A shelf, a cart or a person becomes one mesh (one draw), and a whole static store can be
// merged the same way so that it costs a single draw call.

#include <cstddef>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace sup {

class MeshMerger {
  public:
    // Appends `part` moved by `transform`; its vertex colours are multiplied by `color`.
    MeshMerger& Add(const MeshData& part, const Mat4& transform = Mat4::Identity(),
                    Color color = Color::White());
    // Shorthand for a part placed at a position, rotation and scale.
    MeshMerger& Add(const MeshData& part, Vec3 position, Quat rotation = Quat::Identity(),
                    Vec3 scale = Vec3::One(), Color color = Color::White());

    std::size_t partCount() const { return parts_; }
    const MeshData& mesh() const { return mesh_; }
    // Returns the merged mesh and starts over empty.
    MeshData Build();

  private:
    MeshData mesh_;
    std::size_t parts_ = 0;
};

}  // namespace sup
