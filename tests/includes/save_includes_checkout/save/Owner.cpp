// A fixture of the include check; never compiled.
#include "checkout/CutSceneManager.h"
