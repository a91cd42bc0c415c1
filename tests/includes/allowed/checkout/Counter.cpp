// A fixture of the include check; never compiled.
#include "screens/Hud.h"
#include "save/Owner.h"
#include "customers/Customer.h"
