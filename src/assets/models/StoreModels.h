#pragma once
// The store's own models for the scene drawer: fixtures, the cart, and the rigged customer
// and cleaner.

#include "platform/render/ModelLibrary.h"

namespace sup {

ModelLibrary StoreModels();

}  // namespace sup
