// A fixture of the include check; never compiled.
#include "app/GameHost.h"
