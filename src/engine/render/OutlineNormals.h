#pragma once
// Normals for the outline shell: the mean of the normals of all vertices at the same position,
// so hard-edged meshes grow without cracks at their corners.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace sup {

std::vector<Vec3> OutlineNormals(const MeshData& mesh);

}  // namespace sup
