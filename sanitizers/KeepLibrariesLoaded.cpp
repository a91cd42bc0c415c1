// Linked into the test programs of the sanitizer builds only.
//
// The leak check runs at exit, after the system's GL driver has been unloaded (SDL unloads EGL
// when its video shuts down, and the driver goes with it). The blocks the driver's own globals
// pointed to then look lost, and their frames cannot be named, so no suppression can match them.
// Keeping every library loaded until the process ends leaves those blocks reachable, while any
// block our code loses is still reported.
extern "C" int dlclose(void*) { return 0; }
