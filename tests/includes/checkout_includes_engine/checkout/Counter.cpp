// A fixture of the include check; never compiled.
#include "engine/core/World.h"
