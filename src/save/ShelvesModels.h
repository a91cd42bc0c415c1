#pragma once
// One shelf model in the store and the render of that model filled with goods.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sup {

struct ShelvesModels {
    Ref<GameObject> shelf;
    Ref<GameObject> shelfProductsRender;
};

}  // namespace sup
