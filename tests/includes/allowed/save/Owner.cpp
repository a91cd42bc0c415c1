// A fixture of the include check; never compiled.
#include "boot/Start.h"
#include "common/Tag.h"
