#pragma once
// Runs the game with no window: fixed 1/60 s frames as fast as the CPU allows, driven by the
// control protocol on stdin, by a recorded command stream, or for a given game time.

namespace sup {

struct AppOptions;

int RunHeadless(const AppOptions& options);

}  // namespace sup
