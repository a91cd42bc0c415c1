// A fixture of the include check; never compiled.
#include "content/Record.h"
#include "save/Owner.h"
