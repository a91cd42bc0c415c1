// The engine's own shapes: the plain box (also what an unknown name is drawn as) and the
// stretched primitives.
#include <algorithm>

#include "engine/scenedraw/ModelBuilders.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup::models {

ModelMeshes Box(Vec3 size) {
    ModelMeshes m;
    m.tinted = shapes::Box(size);
    return m;
}

ModelMeshes Primitive(std::string_view name, Vec3 size) {
    MeshMerger merger;
    if (name == "cylinder")
        merger.Add(shapes::Cylinder(0.5f, 1, 16), Vec3{}, Quat{}, size);
    else if (name == "sphere")
        merger.Add(shapes::Sphere(0.5f, 8, 14), Vec3{}, Quat{}, size);
    else if (name == "capsule")
        merger.Add(shapes::Capsule(std::max(0.01f, std::min(size.x, size.z) / 2), size.y, 4, 14));
    else
        merger.Add(shapes::Plane(size.x, size.z));
    ModelMeshes m;
    m.tinted = merger.Build();
    return m;
}

}  // namespace sup::models
