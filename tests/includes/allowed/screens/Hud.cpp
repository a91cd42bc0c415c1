// A fixture of the include check; never compiled.
#include "checkout/Counter.h"
#include "services/Reporter.h"
#include "effects/Tween.h"
