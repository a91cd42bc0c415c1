/*
 * Builds the catalogue from the top down: ReadCatalogue reads the shelves, ReadShelf their
 * products, ReadProduct the values and ReadIcon the icon. Each level passes its path on, so a
 * failure names the exact field in the data. All of them report to the same reader and carry on
 * with what they have, so a returned catalogue can be incomplete or hold refused values when
 * failures were reported. Besides single fields, the code checks list lengths, duplicate names and
 * the match between the two prices.
 */
#include "content/CatalogueReader.h"

#include <map>
#include <string>

#include "content/GameContent.h"

namespace sup {

namespace {

// Built from the same table that ParseIconShape searches, so the message stays right when a shape
// is added.
std::string ShapeList() {
    std::string list;
    for (std::string_view name : kIconShapeNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

ProductIcon ReadIcon(const Json& product, const std::string& path, ContentReader& in) {
    ProductIcon icon;
    const Json* json = in.Object(product, path, "icon");
    // Without an icon object the product keeps the default icon: a Box with no letter.
    if (json == nullptr) return icon;
    const std::string field = ContentReader::Field(path, "icon");
    icon.color = in.HexColor(*json, field, "color").value_or(Color::White());
    const std::string shape = in.String(*json, field, "shape");
    // An unknown name is reported with the permitted ones and leaves the shape at Box. An empty
    // one adds no failure here.
    if (const std::optional<IconShape> parsed = ParseIconShape(shape)) {
        icon.shape = *parsed;
    } else if (!shape.empty()) {
        in.Fail(ContentReader::Field(field, "shape"), "must be one of " + ShapeList());
    }
    icon.letter = in.String(*json, field, "letter");
    // Multi-byte letters are allowed: count code points, not bytes.
    std::size_t codePoints = 0;
    // In UTF-8 every byte after a character's first has the form 10xxxxxx, which the mask turns
    // into 0x80. "É" as C3 89 therefore counts once, for C3. A letter followed by a separate
    // combining accent counts as 2 and fails below.
    for (unsigned char c : icon.letter) codePoints += (c & 0xC0) != 0x80;
    if (codePoints > 1) in.Fail(ContentReader::Field(field, "letter"), "must be a single letter");
    return icon;
}

Product ReadProduct(const Json& json, const std::string& path, ContentReader& in) {
    const IntRange price{0};
    const FloatRange scale{0, 10, true};
    Product product;
    product.itemName = in.String(json, path, "itemName");
    product.buyingPrice = in.Int(json, path, "buyingPrice", price);
    product.itemPrice = in.Int(json, path, "itemPrice", price);
    product.availableQuantity = in.Int(json, path, "availableQuantity", IntRange{0});
    product.icon = ReadIcon(json, path, in);
    product.itemsAnimationScale = in.Float(json, path, "itemsAnimationScale", scale);
    product.itemsScanningScale = in.Float(json, path, "itemsScanningScale", scale);
    // The selling-price screen promises buying price + 25; the scan pays itemPrice + 25.
    if (ContentReader::HoldsInt(json, "itemPrice", price) &&
        ContentReader::HoldsInt(json, "buyingPrice", price) &&
        product.itemPrice != product.buyingPrice) {
        // Reached only when both prices are valid integers, so a refused price isn't also reported
        // as a mismatch. With a buying price of 40, itemPrice must be 40 too, so that the screen
        // and the scan both give 65.
        in.Fail(ContentReader::Field(path, "itemPrice"),
                "must equal buyingPrice (" + std::to_string(product.buyingPrice) +
                    "): the selling-price screen shows buying price + 25");
    }
    return product;
}

Shelf ReadShelf(const Json& json, const std::string& path, ContentReader& in) {
    Shelf shelf;
    shelf.shelfName = in.String(json, path, "shelfName");
    shelf.shelfPrice = in.Int(json, path, "shelfPrice", IntRange{0});
    shelf.lockedStatus = in.Bool(json, path, "lockedStatus");
    const Json::Array* products = in.Array(json, path, "products");
    // The shelf still comes back with its name, price and lock state, only without products.
    if (products == nullptr) return shelf;
    const std::string field = ContentReader::Field(path, "products");
    if (products->size() < static_cast<std::size_t>(GameContent::kMinProductsPerShelf)) {
        in.Fail(field, "at least " + std::to_string(GameContent::kMinProductsPerShelf) +
                           " products expected, found " + std::to_string(products->size()));
    }
    // Maps each name to the file index of the first product that has it. The map is made anew per
    // shelf, so two shelves may carry products of the same name.
    std::map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < products->size(); ++i) {
        const std::string item = ContentReader::Item(field, i);
        if (!in.ExpectObject((*products)[i], item)) continue;
        shelf.products.push_back(ReadProduct((*products)[i], item, in));
        // Points into the products vector and is valid only until the next push_back; the map
        // keeps its own copy of the name.
        const std::string& name = shelf.products.back().itemName;
        if (name.empty()) continue;
        // emplace leaves an existing entry as it is. If products 0, 2 and 5 share a name, 2 and 5
        // are both reported against 0.
        const auto [it, fresh] = names.emplace(name, i);
        if (!fresh) {
            in.Fail(ContentReader::Field(item, "itemName"),
                    "\"" + name + "\" is already the name of " +
                        ContentReader::Item(field, it->second));
        }
    }
    return shelf;
}

}  // namespace

Catalogue ReadCatalogue(const Json& root, ContentReader& in) {
    Catalogue catalogue;
    const Json::Array* shelves = in.Array(root, "", "shelves");
    if (shelves == nullptr) return catalogue;
    // A wrong count is reported, yet the shelves present are still read so that their own failures
    // show up in the same pass.
    if (shelves->size() != static_cast<std::size_t>(GameContent::kShelfCount)) {
        in.Fail("shelves", std::to_string(GameContent::kShelfCount) + " shelves expected, found " +
                               std::to_string(shelves->size()));
    }
    std::map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < shelves->size(); ++i) {
        const std::string item = ContentReader::Item("shelves", i);
        // Shelves are indexed by shelf id, so an entry skipped here lowers the id of each later
        // shelf by one. Messages use i and keep pointing at the place in the file.
        if (!in.ExpectObject((*shelves)[i], item)) continue;
        catalogue.shelves.push_back(ReadShelf((*shelves)[i], item, in));
        const std::string& name = catalogue.shelves.back().shelfName;
        // Nameless shelves stay out of the duplicate check; otherwise the second one would be
        // reported as a copy of the first.
        if (name.empty()) continue;
        const auto [it, fresh] = names.emplace(name, i);
        if (!fresh) {
            in.Fail(ContentReader::Field(item, "shelfName"),
                    "\"" + name + "\" is already the name of " +
                        ContentReader::Item("shelves", it->second));
        }
    }
    return catalogue;
}

}  // namespace sup
