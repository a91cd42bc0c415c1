#pragma once
// What the lower floors ask of the analytics reporter: start it, and report a named event. The
// reporter of services/ implements it and takes `current` when it claims its own; the boot
// screen holds it by reference, the save owners skip the event when there is none.

#include <string_view>

#include "common/InterfaceRef.h"

namespace sup {

class Analytics {
  public:
    static inline InterfaceRef<Analytics> current;

    virtual ~Analytics() = default;
    virtual void InitializeFireBase() = 0;
    // A parameterless event; the name carries everything.
    virtual void ReportEvent(std::string_view eventString) = 0;
};

}  // namespace sup
