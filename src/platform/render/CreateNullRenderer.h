#pragma once
// Creates the renderer for headless runs: it keeps handles and counts and draws nothing.

#include <memory>

#include "platform/render/Renderer.h"

namespace sup {

// Its ReadPixels returns a width x height image in the last frame's clear colour. Fonts are
// still read so that MeasureText lays text out exactly as a drawing renderer would.
std::unique_ptr<Renderer> CreateNullRenderer(int width = 1280, int height = 720);

}  // namespace sup
