/*
 * Turns the layout's shelves into game objects and gathers references to them, one ShelfObjects
 * per shelf. BuildShelves looks up the products of each shelf id in the catalogue and hands both
 * to BuildShelf, which makes a group object, then the models with their blocks of goods, the
 * ground zone, the points and finally the stocking points. The product list steers the shelf's
 * colour, the number of blocks on each model and the number of stocking lines. Models and goods
 * are left inactive here.
 */
#include <algorithm>
#include <string>

#include "common/StaticVariables.h"
#include "common/Shelf.h"
#include "scenes/store/StoreSectionBuilders.h"

namespace sup::store_sections {

namespace {

// Goods use levels 0 to 2, counted from the plinth up, so the highest boards stay bare.
constexpr int kProductLevels = 3;
const Color kEmptyShelf{0.85f, 0.85f, 0.82f, 1};

// A negative id turns into a huge index through the cast, so it fails the range test just like an
// id past the end and yields the empty list. That list is static because the function returns a
// reference, which must outlive the call.
const std::vector<Product>& ProductsOf(const Catalogue& catalogue, int shelfId) {
    static const std::vector<Product> kNone;
    const auto index = static_cast<std::size_t>(shelfId);
    return index < catalogue.shelves.size() ? catalogue.shelves[index].products : kNone;
}

// A shelf is painted a light tint of the mean colour of its goods, so aisles read at a glance.
Color ShelfColor(const std::vector<Product>& products) {
    // Without this return the mean below would divide by zero.
    if (products.empty()) return kEmptyShelf;
    Color sum{0, 0, 0, 1};
    for (const Product& p : products) {
        sum.r += p.icon.color.r;
        sum.g += p.icon.color.g;
        sum.b += p.icon.color.b;
    }
    const float n = static_cast<float>(products.size());
    // The blend goes 45% of the way to white: a mean channel of 0.2 becomes 0.2 + 0.8 * 0.45 =
    // 0.56.
    return Lerp(Color{sum.r / n, sum.g / n, sum.b / n, 1}, Color::White(), 0.45f);
}

// The goods of one shelf model: a row of product-coloured blocks on each of its levels.
GameObject& BuildProductRender(StorePieces& pieces, std::string name, GameObject& model,
                               const LayoutBox& box, const std::vector<Product>& products) {
    GameObject& render = pieces.Point(std::move(name), box.position, &model);
    render.transform().SetRotation(model.transform().rotation());
    if (products.empty()) return render;
    // Rounds up, so that three levels hold every product: 7 products give (7 + 2) / 3 = 3 per
    // level, filled 3, 3 and 1. The early return above keeps this at 1 or more, which the
    // divisions below rely on.
    const int perLevel = (static_cast<int>(products.size()) + kProductLevels - 1) / kProductLevels;
    const float slot = box.size.x / static_cast<float>(perLevel);
    // The boards of the shelf model: a plinth, then four boards evenly spaced above it.
    const float plinth = std::min(0.12f, box.size.y * 0.1f);
    // For a box 2 m high the plinth is 0.12, the gap (2 - 0.12) / 4 = 0.47 and a block about 0.33
    // high, which leaves air under the next board.
    const float boardGap = (box.size.y - plinth) / 4;
    const float blockHeight = boardGap * 0.7f;
    for (std::size_t p = 0; p < products.size(); ++p) {
        // Fills the lowest level first, left to right in local x: with 3 per level, product 4
        // lands on level 1, column 1.
        const int level = static_cast<int>(p) / perLevel;
        const int column = static_cast<int>(p) % perLevel;
        // Standing on its board.
        const float boardTop = -box.size.y * 0.5f + plinth + boardGap * static_cast<float>(level) + 0.03f;
        // Block centre measured from the centre of the model's box. With a width of 3 and 3 slots,
        // column 0 sits at -1.5 + 0.5 = -1.
        const Vec3 local{-box.size.x * 0.5f + slot * (static_cast<float>(column) + 0.5f),
                         boardTop + blockHeight * 0.5f, box.size.z * 0.1f};
        LayoutBox goods;
        // Going through the model's transform turns the offset with the shelf; the block then gets
        // the same yaw, so rows stay aligned on a turned shelf.
        goods.position = model.transform().TransformPoint(local);
        goods.size = {slot * 0.85f, blockHeight, box.size.z * 0.7f};
        goods.yaw = box.yaw;
        pieces.Look(StorePieces::Indexed("goods", p), goods, "box", products[p].icon.color,
                    &render);
    }
    return render;
}

// Makes one spawn point and one list of unit slots per line, where a line is a product's index on
// the shelf. Both outputs grow together, so entry j of each belongs to the same product.
void BuildStocking(StorePieces& pieces, const ShelfLayout& shelf, int lines, GameObject& group,
                   ShelfObjects& out) {
    const std::string spawnName = StorePieces::Indexed("stockingSpawnPoints", shelf.shelfId);
    const std::string slotName = StorePieces::Indexed("stockingSlots", shelf.shelfId);
    for (int j = 0; j < lines; ++j) {
        const auto line = static_cast<std::size_t>(j);
        out.stockingSpawnPoints.emplace_back(pieces.Point(StorePieces::Indexed(spawnName, line),
                                                          shelf.stocking.SpawnPoint(j), &group));
        ObjectRefs units;
        for (int k = 0; k < shelf.stocking.unitsPerLine; ++k)
            units.emplace_back(
                pieces.Point(StorePieces::Indexed(StorePieces::Indexed(slotName, line),
                                                  static_cast<std::size_t>(k)),
                             shelf.stocking.Slot(j, k), &group));
        out.stockingSlots.push_back(std::move(units));
    }
}

ShelfObjects BuildShelf(StorePieces& pieces, const ShelfLayout& shelf,
                        const std::vector<Product>& products) {
    ShelfObjects out;
    const auto id = static_cast<std::size_t>(shelf.shelfId);
    // The group sits at the origin, so the positions of the objects placed under it need no
    // conversion.
    GameObject& group = pieces.Point(StorePieces::Indexed("shelves", id), Vec3{});
    const Color color = ShelfColor(products);
    const std::string modelName = StorePieces::Indexed("shelfModels", id);
    const std::string renderName = StorePieces::Indexed("shelfProductRenders", id);
    for (std::size_t m = 0; m < shelf.models.size(); ++m) {
        const LayoutBox& box = shelf.models[m].box;
        GameObject& model =
            pieces.Solid(StorePieces::Indexed(modelName, m), box, "shelf", color, &group);
        GameObject& render =
            BuildProductRender(pieces, StorePieces::Indexed(renderName, m), model, box, products);
        // Bought shelves and delivered goods are shown by the stock owner at start.
        render.SetActive(false);
        model.SetActive(false);
        // Models and renders are appended in step: productRenders[m] holds the goods of models[m].
        out.models.emplace_back(model);
        out.productRenders.emplace_back(render);
    }
    GameObject& ground = pieces.Volume(StorePieces::Indexed("shelfGrounds", id),
                                       StaticVariables::ShelfGround, shelf.ground, &group);
    // The zone carries its shelf id, so whatever meets the ground volume can tell which shelf it
    // belongs to.
    ground.AddComponent<store::Shelf>().shelfId = shelf.shelfId;
    out.ground = ground;
    out.standingPoints = pieces.Points(StorePieces::Indexed("shelfStandingPoints", id),
                                       shelf.standingPoints, &group);
    out.appearancePoints = pieces.Points(StorePieces::Indexed("shelfAppearancePoints", id),
                                         shelf.appearancePoints, &group);
    out.viewpoint =
        pieces.Point(StorePieces::Indexed("shelfViewpoints", id), shelf.viewpoint, &group);
    out.lookAtPoint = pieces.Point(StorePieces::Indexed("lookAtPoint", id), shelf.lookAt, &group);
    // An empty shelf passes 0 lines and gets no stocking points.
    BuildStocking(pieces, shelf, static_cast<int>(products.size()), group, out);
    return out;
}

}  // namespace

// Results follow the layout's order. ReadShelves requires each shelfId to equal its list position,
// so for a loaded layout out.shelves can be indexed by shelf id.
void BuildShelves(StorePieces& pieces, const StoreLayout& layout, const Catalogue& catalogue,
                  StoreObjects& out) {
    for (const ShelfLayout& shelf : layout.shelves)
        out.shelves.push_back(BuildShelf(pieces, shelf, ProductsOf(catalogue, shelf.shelfId)));
}

}  // namespace sup::store_sections
