#pragma once
// The data/ folder as shipped, loaded once per program for the tests and benchmarks that play on
// it. A load that fails throws with the loader's message: nothing can run on broken data. The
// loaders are inline so that a program with the content code but not the store's still links.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/GameContent.h"
#include "content/LoadGameContent.h"
#include "scenes/store/StoreLayout.h"

namespace sup::test {

std::string ShippedDataDir();

// What a loader's result holds, or a throw with its message.
template <class Result, class Value>
Value TakeLoaded(Result loaded, std::optional<Value> Result::*value) {
    if (!loaded) throw std::runtime_error("data/ does not load: " + loaded.Message());
    return std::move(*(loaded.*value));
}

inline const GameContent& ShippedContent() {
    static const GameContent content =
        TakeLoaded(LoadGameContent(ShippedDataDir()), &ContentLoadResult::content);
    return content;
}

inline const StoreLayout& ShippedLayout() {
    static const StoreLayout layout =
        TakeLoaded(LoadStoreLayout(ShippedDataDir()), &StoreLayoutLoadResult::layout);
    return layout;
}

}  // namespace sup::test
