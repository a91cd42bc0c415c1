#pragma once
// The data/ folder as shipped, loaded once per program for the tests and benchmarks that play on
// it. A load that fails throws with the loader's message: nothing can run on broken data.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/GameContent.h"
#include "scenes/store/StoreLayout.h"

namespace sup::test {

std::string ShippedDataDir();
const GameContent& ShippedContent();
const StoreLayout& ShippedLayout();

// What a loader's result holds, or a throw with its message.
template <class Result, class Value>
Value TakeLoaded(Result loaded, std::optional<Value> Result::*value) {
    if (!loaded) throw std::runtime_error("data/ does not load: " + loaded.Message());
    return std::move(*(loaded.*value));
}

}  // namespace sup::test
