#pragma once
// The parked cart models of one type, used front to back: model j shows while j is below the
// type's free count.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sup {

struct CartsModel {
    std::vector<Ref<GameObject>> cart;
};

}  // namespace sup
