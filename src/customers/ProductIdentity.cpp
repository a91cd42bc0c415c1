/*
 * Answers from the product's DragDrop component alone, looked up afresh on each call with nothing
 * cached here.
 */
#include "customers/ProductIdentity.h"

#include "checkout/DragDrop.h"

namespace sup {

bool ProductIds(const GameObject& product, int& shelfId, int& itemId) {
    const DragDrop* drag = product.GetComponent<DragDrop>();
    if (!drag) return false;
    shelfId = drag->shelf_Id;
    itemId = drag->item_Id;
    return true;
}

}  // namespace sup
