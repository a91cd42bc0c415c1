// Reading a save file of any content gives records or a clear error, never a crash, and what
// is read writes back to text that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Json.h"
#include "save/JsonFields.h"
#include "save/JsonHelper.h"

namespace {

struct Product {
    std::string name;
    int price = 1;
    // The one list of keys for both directions: the visitor passed in decides whether the members
    // are read or written.
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("price", price);
    }
};

// Covers each shape of field a record can mix here: plain values, lists of values, a list of
// records and a single nested record.
struct Shelf {
    std::string shelfName;
    int shelfPrice = 0;
    bool lockedStatus = true;
    float weight = 0.5f;
    std::vector<int> availableQuantity;
    std::vector<std::string> itemName;
    std::vector<Product> products;
    Product featured;
    template <class V>
    void Fields(V& v) {
        v("shelfName", shelfName);
        v("shelfPrice", shelfPrice);
        v("lockedStatus", lockedStatus);
        v("weight", weight);
        v("availableQuantity", availableQuantity);
        v("itemName", itemName);
        v("products", products);
        v("featured", featured);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto list = sup::JsonHelper::FromJson<Shelf>(text);
    // A failed read must not hand back part of the records.
    if (!list.ok() && !list.Items.empty()) std::abort();
    if (list.ok()) {
        const std::string written = sup::JsonHelper::ToJson(list.Items);
        const auto again = sup::JsonHelper::FromJson<Shelf>(written);
        // The input may have had problems that reading tolerated, but text written by ToJson must
        // come back with none and with the same number of records.
        if (!again.ok() || !again.problems.empty() || again.Items.size() != list.Items.size())
            std::abort();
        // Compared as text against the first writing, not the input, whose spacing or key order
        // may differ.
        if (sup::JsonHelper::ToJson(again.Items) != written) std::abort();
    }

    if (const sup::Json::ParseResult parsed = sup::Json::Parse(text)) {
        Shelf shelf;
        sup::FromJson(*parsed.value, shelf);
        const std::string written = sup::ToJson(shelf).Dump();
        Shelf again;
        // Problems from the first read are ignored, as any JSON value may arrive here; the second
        // read must report none.
        if (!sup::FromJson(*sup::Json::Parse(written).value, again).empty()) std::abort();
        if (sup::ToJson(again).Dump() != written) std::abort();
    }
    return 0;
}
