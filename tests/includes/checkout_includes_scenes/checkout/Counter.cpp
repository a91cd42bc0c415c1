// A fixture of the include check; never compiled.
#include "scenes/GameplayScene.h"
