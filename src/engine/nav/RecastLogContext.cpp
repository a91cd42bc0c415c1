/*
 * Takes exactly the given number of characters from each message and passes errors and warnings to
 * the game log, dropping all other categories.
 */
#include "engine/nav/RecastLogContext.h"

#include <string>

#include "platform/core/Log.h"

namespace sup::nav {

void RecastLogContext::doLog(rcLogCategory category, const char* message, int length) {
    const std::string text = "Navigation bake: " + std::string(message, length);
    switch (category) {
        case RC_LOG_ERROR:
            log::Error(text);
            break;
        case RC_LOG_WARNING:
            log::Warning(text);
            break;
        default:
            break;  // progress lines are noise
    }
}

}  // namespace sup::nav
