#pragma once
// What the served-customer counts ask of the game manager: whether this is a test build, where
// levels above index 1 complete after one served customer. The game manager implements it and
// takes `current` when it claims its own; without one the build counts as a normal one.

#include "common/InterfaceRef.h"

namespace sup {

class LevelRules {
  public:
    static inline InterfaceRef<LevelRules> current;

    virtual ~LevelRules() = default;
    virtual bool IsTestBuild() const = 0;
};

}  // namespace sup
