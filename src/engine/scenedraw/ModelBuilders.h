#pragma once
// The game's procedural low-poly models by name. Sizes are full extents in metres; a model is
// centred on its object, except people ("customer", "cleaner"), whose feet stand at the origin.
// Forward is +z: a shelf shows its goods, a cart has its handle at -z, a person faces +z.

#include <string_view>

#include "engine/scenedraw/ModelMeshes.h"
#include "platform/anim/HumanoidBone.h"
#include "platform/core/Math.h"

namespace sup::models {

bool IsKnown(std::string_view name);
// The model of that name at that size; an unknown name gives a plain box (callers warn).
ModelMeshes Build(std::string_view name, Vec3 size);

// The families, one file each.
ModelMeshes Box(Vec3 size);
// "cylinder", "sphere", "capsule" (upright) and "plane" (facing +y), stretched to the size.
ModelMeshes Primitive(std::string_view name, Vec3 size);
ModelMeshes FloorTiles(Vec3 size);
ModelMeshes Wall(Vec3 size);
ModelMeshes ShelfUnit(Vec3 size);
ModelMeshes Counter(Vec3 size);
ModelMeshes Scanner(Vec3 size);
ModelMeshes Basket(Vec3 size);
ModelMeshes Laptop(Vec3 size);
ModelMeshes Sign(Vec3 size);
ModelMeshes Cart(Vec3 size);
ModelMeshes Bag(Vec3 size);
// "box", "bottle", "can", "jar", "bag", "carton", "tube", "fruit".
ModelMeshes Product(std::string_view shape, Vec3 size);

// People: a whole figure in its rest pose, or one bone's part in that bone's own frame (for a
// figure carried by the humanoid rig, so its walk shows). The cleaner wears coveralls and a cap.
ModelMeshes Person(Vec3 size, bool cleaner);
ModelMeshes BonePart(HumanoidBone bone, float height, bool cleaner);

}  // namespace sup::models
