// A fixture of the include check; never compiled.
#include "save/Owner.h"
#include "screens/UIManager.h"
