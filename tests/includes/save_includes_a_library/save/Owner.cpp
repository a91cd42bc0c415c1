// A fixture of the include check; never compiled.
#include <SDL2/SDL.h>
