#pragma once
// The build context handed to Recast: it forwards the library's own warnings and errors to the
// game log, prefixed so a reader knows they come from baking.

#include <Recast.h>

namespace sup::nav {

class RecastLogContext : public rcContext {
  public:
    RecastLogContext() : rcContext(true) {}

  protected:
    void doLog(rcLogCategory category, const char* message, int length) override;
};

}  // namespace sup::nav
