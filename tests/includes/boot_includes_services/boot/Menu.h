// A fixture of the include check; never compiled.
#include "services/FirebaseManager.h"
