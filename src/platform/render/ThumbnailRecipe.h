#pragma once
// How a model is pictured on its own for the screens: the picture's size, the angle it is seen
// from, how much of the picture it fills and where the key light comes from, all relative to
// the view, so every product's picture is framed and lit alike.

#include "platform/core/Math.h"

namespace sup {

struct ThumbnailRecipe {
    int pixels = 160;            // the picture is square
    int supersample = 2;         // drawn this many times larger, then averaged down
    float yawDegrees = -30;      // turned about the vertical axis, seen from a little right
    float pitchDegrees = 14;     // seen from a little above
    float fieldOfView = 24;      // degrees: a long lens keeps the shape undistorted
    float fill = 0.9f;           // of the picture's height the model's bounding sphere spans
    // The way the key light travels, in the view's frame (x right, y up, z into the picture).
    Vec3 lightInView{0.45f, -0.55f, 0.7f};
    float keyIntensity = 1;  // the key light's strength; its colour and the fill are the scene's
};

}  // namespace sup
