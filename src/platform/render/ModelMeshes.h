#pragma once
// The meshes of one procedural model: the part the MeshRenderer's colour paints, and the part
// that keeps its own colours (skin, wheels, glass, labels).

#include "platform/render/MeshData.h"

namespace sup {

struct ModelMeshes {
    MeshData tinted;  // drawn in the renderer's colour times its vertex shades
    MeshData fixed;   // drawn in its own vertex colours
};

}  // namespace sup
