#pragma once
// The goods on one shelf model: per product a block of unit models, filled front row first, of
// which as many show as the working stock holds (up to the block's size). Customers' picks
// empty it and deliveries fill it again. The units are made the first time the goods show, so
// shelves never bought or stocked cost nothing.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sup {

class ShelfStockRows : public Component {
  public:
    int shelf_Id = 0;
    // Per product on this model: its item id, where its units stand in its block (front row
    // first) and how they look; the units once made.
    struct Row {
        int item_Id = 0;
        Ref<GameObject> block;
        std::vector<Vec3> places;  // local to the block
        std::string model;         // from the model library
        Vec3 size;
        Color color;
        std::vector<Ref<GameObject>> units;
    };
    std::vector<Row> rows;

    // Shows for every product as many units as the working stock holds.
    void Refresh();

    void OnEnable() override;
    void LateUpdate() override;

  private:
    void MakeUnits(Row& row);
    // The working stock of the row's product (0 without a record).
    int StockOf(const Row& row) const;
    std::vector<int> shown_;
};

}  // namespace sup
