// A fixture of the include check; never compiled.
#include "common/Tag.h"
