#pragma once
// Runs the game with drawing: in a window (real clock, vsync) or offscreen into images (fixed
// 1/60 s frames) for screenshots, the scripted tour and the control protocol.

namespace sup {

struct AppOptions;

int RunVisual(const AppOptions& options);

}  // namespace sup
