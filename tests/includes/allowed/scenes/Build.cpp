// A fixture of the include check; never compiled.
#include "scenes/Part.h"
#include "checkout/Counter.h"
#include "content/Record.h"
