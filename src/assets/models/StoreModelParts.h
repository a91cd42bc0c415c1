#pragma once
// The store's procedural low-poly models, one family per file. Sizes are full extents in
// metres; a model is centred on its object, except people, whose feet stand at the origin.
// Forward is +z: a shelf shows its goods, a cart has its handle at -z, a person faces +z.

#include <string_view>

#include "platform/anim/HumanoidBone.h"
#include "platform/core/Math.h"
#include "platform/render/ModelMeshes.h"

namespace sup {
struct ProductRecipe;
}

namespace sup::models {

ModelMeshes FloorTiles(Vec3 size);
ModelMeshes Wall(Vec3 size);
ModelMeshes ShelfUnit(Vec3 size);
ModelMeshes Counter(Vec3 size);
ModelMeshes Scanner(Vec3 size);
ModelMeshes Basket(Vec3 size);
ModelMeshes Laptop(Vec3 size);
ModelMeshes Sign(Vec3 size);
// A cart of a type 1..5 in its box: type 5 fills it, type 1 is four fifths its size.
ModelMeshes Cart(Vec3 size, int type);
ModelMeshes Ceiling(Vec3 size);
ModelMeshes Entrance(Vec3 size);
ModelMeshes Apron(Vec3 size);
ModelMeshes Desk(Vec3 size);
ModelMeshes StoreSign(Vec3 size);
// Products by shape ("box", "bottle", ...); the shopping bag whose blend shape closes it.
ModelMeshes Product(std::string_view shape, Vec3 size);
ModelMeshes Product(const ProductRecipe& look, Vec3 size);
// The same far away: fewer sides, the label on two faces.
ModelMeshes DistantProduct(const ProductRecipe& look, Vec3 size);
ModelMeshes Bag(Vec3 size);

// People: a whole figure in its rest pose, or one bone's part in that bone's own frame (for a
// figure carried by the humanoid rig, so its walk shows). The cleaner wears coveralls and a cap.
// A customer's variant (0 .. kPersonLooks - 1) picks body, skin, hair and clothes; a far part
// is rounded more coarsely, a shadow part (for the key light's shadow map) most coarsely, in
// one mesh without colours.
enum class PartDetail { Near, Far, Shadow };
ModelMeshes Person(Vec3 size, bool cleaner, int variant = 0);
ModelMeshes BonePart(HumanoidBone bone, float height, bool cleaner, int variant = 0,
                     PartDetail detail = PartDetail::Near);

}  // namespace sup::models
