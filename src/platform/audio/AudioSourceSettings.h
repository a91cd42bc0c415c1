#pragma once
// What an audio source is set to: its clip, playback and spatial settings, as last applied.

#include "platform/audio/AudioHandles.h"
#include "platform/core/Math.h"

namespace sup {

struct AudioSourceSettings {
    ClipId clip;
    bool loop = false;
    float volume = 1;         // 0 to 1
    float pitch = 1;          // playback speed; above 0
    float spatialBlend = 0;   // 0 = plain 2D, 1 = fully 3D
    float minDistance = 1;    // full gain up to here
    float maxDistance = 500;  // silent from here on (linear rolloff in between)
    Vec3 position;
};

}  // namespace sup
