#include "customers/ProductIdentity.h"

namespace sup {

bool ProductIds(const GameObject&, int&, int&) {
    return false;
}

}  // namespace sup
