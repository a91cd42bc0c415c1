#pragma once
// Loads every content file of data/ and validates it as a whole. A bad file yields messages
// naming the file, the field and why; the game prints them and stops.

#include <optional>
#include <string>

#include "content/ContentError.h"
#include "content/ContentFiles.h"
#include "content/GameContent.h"

namespace sup {

struct ContentLoadResult {
    std::optional<GameContent> content;  // set only when there is no error
    ContentErrors errors;

    explicit operator bool() const { return content.has_value(); }
    std::string Message() const { return JoinMessages(errors); }
};

ContentLoadResult LoadGameContent(const std::string& dataDir);

}  // namespace sup
