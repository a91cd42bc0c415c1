/*
 * Keeps the visible units of each product block in step with the working stock. LateUpdate
 * compares the wanted counts with shown_, the counts last applied, and calls Refresh at the first
 * difference. Refresh makes the units still lacking, switches them on or off and records the new
 * counts.
 */
#include "checkout/ShelfStockRows.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/scene/MeshRenderer.h"
#include "save/ShelvesJsonData.h"

namespace sup {

void ShelfStockRows::OnEnable() {
    Refresh();
}

// Stock changes a few times a minute; comparing a dozen numbers a frame is all it costs.
void ShelfStockRows::LateUpdate() {
    // A different size means rows were added or removed since the last Refresh, so shown_ can't be
    // indexed by r yet.
    if (shown_.size() != rows.size()) {
        Refresh();
        return;
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Capped at the units made: with 12 units, a stock falling from 30 to 29 still wants 12
        // and changes nothing.
        const int wanted =
            std::min(StockOf(rows[r]), static_cast<int>(rows[r].units.size()));
        if (wanted != shown_[r]) {
            Refresh();
            return;
        }
    }
}

int ShelfStockRows::StockOf(const Row& row) const {
    const ShelvesJsonData* shelves = ShelvesJsonData::Instance.get();
    // Both ids are used as list indexes, so each is checked against its list before use.
    if (!shelves || shelf_Id < 0 ||
        shelf_Id >= static_cast<int>(shelves->shelvesDataListHolder.size()))
        return 0;
    const auto& quantities =
        shelves->shelvesDataListHolder[static_cast<std::size_t>(shelf_Id)].items.availableQuantity;
    if (row.item_Id < 0 || row.item_Id >= static_cast<int>(quantities.size())) return 0;
    return quantities[static_cast<std::size_t>(row.item_Id)];
}

void ShelfStockRows::MakeUnits(Row& row) {
    GameObject* block = row.block.get();
    if (!block || row.units.size() >= row.places.size()) return;
    // Starts after the units already made, so a repeated call adds nothing and places appended
    // later still get theirs.
    for (std::size_t k = row.units.size(); k < row.places.size(); ++k) {
        GameObject& unit = world().CreateObject(block->name() + "_unit" + std::to_string(k), block);
        unit.transform().SetLocalPosition(row.places[k]);
        MeshRenderer& look = unit.AddComponent<MeshRenderer>();
        look.model = row.model;
        look.size = row.size;
        look.color = row.color;
        unit.SetActive(false);
        row.units.emplace_back(unit);
    }
}

void ShelfStockRows::Refresh() {
    shown_.assign(rows.size(), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        MakeUnits(rows[r]);
        // Must follow MakeUnits, as the cap is the number of units that exist. A result of 3 shows
        // units 0 to 2.
        const int wanted = std::clamp(StockOf(rows[r]), 0, static_cast<int>(rows[r].units.size()));
        shown_[r] = wanted;
        for (std::size_t k = 0; k < rows[r].units.size(); ++k)
            if (GameObject* unit = rows[r].units[k].get())
                unit->SetActive(static_cast<int>(k) < wanted);
    }
}

}  // namespace sup
