#pragma once
// The engine's own procedural models by name: the box and the stretched primitives. Sizes are
// full extents in metres; a model is centred on its object. The game's models (products,
// fixtures, people) come through a ModelLibrary (platform/render/ModelLibrary.h).

#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/ModelMeshes.h"

namespace sup::models {

bool IsKnown(std::string_view name);
// The model of that name at that size; an unknown name gives a plain box (callers warn).
ModelMeshes Build(std::string_view name, Vec3 size);

ModelMeshes Box(Vec3 size);
// "cylinder", "sphere", "capsule" (upright) and "plane" (facing +y), stretched to the size.
ModelMeshes Primitive(std::string_view name, Vec3 size);

}  // namespace sup::models
