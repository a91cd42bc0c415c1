#pragma once
// What the save owners ask of the cutscenes when a purchase is applied. The cutscene manager
// implements it and takes `current` when it claims its own; the owners skip the cutscene when
// there is none.

#include <vector>

#include "common/InterfaceRef.h"

namespace sup {

class PurchaseCutScenes {
  public:
    static inline InterfaceRef<PurchaseCutScenes> current;

    virtual ~PurchaseCutScenes() = default;
    // A shelf was bought (started twice, at once and 0.5 s later).
    virtual void PlayShelfCutScene(int shelf_number) = 0;
    // Carts were bought: one zero-based type index per cart, of cartListCount types.
    virtual void PlayCartsBoughtCutScene(const std::vector<int>& buyCartsList,
                                         int cartListCount) = 0;
};

}  // namespace sup
