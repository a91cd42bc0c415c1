#pragma once
// The store's procedural low-poly models, one family per file. Sizes are full extents in
// metres; a model is centred on its object, except people, whose feet stand at the origin.
// Forward is +z: a shelf shows its goods, a cart has its handle at -z, a person faces +z.

#include "platform/anim/HumanoidBone.h"
#include "platform/core/Math.h"
#include "platform/render/ModelMeshes.h"

namespace sup::models {

ModelMeshes FloorTiles(Vec3 size);
ModelMeshes Wall(Vec3 size);
ModelMeshes ShelfUnit(Vec3 size);
ModelMeshes Counter(Vec3 size);
ModelMeshes Scanner(Vec3 size);
ModelMeshes Basket(Vec3 size);
ModelMeshes Laptop(Vec3 size);
ModelMeshes Sign(Vec3 size);
ModelMeshes Cart(Vec3 size);

// People: a whole figure in its rest pose, or one bone's part in that bone's own frame (for a
// figure carried by the humanoid rig, so its walk shows). The cleaner wears coveralls and a cap.
ModelMeshes Person(Vec3 size, bool cleaner);
ModelMeshes BonePart(HumanoidBone bone, float height, bool cleaner);

}  // namespace sup::models
