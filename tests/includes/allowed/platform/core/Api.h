// A fixture of the include check; never compiled.
#include <vector>
#include "platform/core/Ref.h"
