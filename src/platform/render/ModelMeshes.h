#pragma once
// The meshes of one procedural model: the part the MeshRenderer's colour paints, and the part
// that keeps its own colours (skin, wheels, glass), and a part with texture coordinates drawn
// with a painted label.

#include <vector>

#include "platform/render/LabelRecipe.h"
#include "platform/render/MeshData.h"

namespace sup {

struct ModelMeshes {
    MeshData tinted;  // drawn in the renderer's colour times its vertex shades
    MeshData fixed;   // drawn in its own vertex colours
    MeshData labelled;  // vertex colours times the label texture at its uvs
    // What `labelled` shows: the labels painted one above the other into one texture, label k
    // at v in [k / n, (k + 1) / n]; none draws it untextured.
    std::vector<LabelRecipe> labels;
};

}  // namespace sup
