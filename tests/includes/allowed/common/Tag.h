// A fixture of the include check; never compiled.
#include <string>
#include "platform/core/Ref.h"
