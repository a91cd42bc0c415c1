#pragma once
// The game's sound: clips (mono sample data by name), sources that play them in 2D or 3D, and
// one listener. Handles are typed ids; an unknown handle logs one error and changes nothing.
// Used from the main thread only.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioHandles.h"
#include "platform/audio/AudioSourceSettings.h"
#include "platform/core/Math.h"

namespace sup {

enum class AudioDeviceKind {
    Default,  // the system's sound output; falls back to Null when none opens
    Null,     // mixed on every Update and thrown away: headless runs and CI
    Capture,  // mixed only on Render, which hands the samples back (tests)
};

class AudioEngine {
  public:
    virtual ~AudioEngine() = default;

    // ---- clips
    // Copies the samples (each in [-1, 1]). A non-empty name must be unique; FindClip finds it.
    // Returns no clip, with an error, for empty or non-finite samples, a bad rate or a taken name.
    virtual ClipId CreateClip(std::span<const float> monoSamples, int sampleRate,
                              std::string name) = 0;
    // No clip when the name is unknown (not an error: callers may probe).
    virtual ClipId FindClip(std::string_view name) const = 0;
    // Stops every voice playing the clip and clears it from the sources that hold it.
    virtual void DestroyClip(ClipId clip) = 0;
    // Length in seconds at pitch 1; 0 for an unknown clip.
    virtual float ClipLength(ClipId clip) const = 0;

    // ---- sources
    virtual SourceId CreateSource() = 0;
    // Stops the source and its one-shots.
    virtual void DestroySource(SourceId source) = 0;
    // Changing the clip stops what the source was playing; no clip clears it.
    virtual void SetClip(SourceId source, ClipId clip) = 0;
    virtual void SetLoop(SourceId source, bool loop) = 0;
    virtual void SetVolume(SourceId source, float volume) = 0;
    virtual void SetPitch(SourceId source, float pitch) = 0;
    // 0 plays at full volume wherever the source is; 1 is fully 3D; in between, the gain is
    // volume * lerp(1, attenuation, blend) and the panning narrows from centred to the direction.
    virtual void SetSpatialBlend(SourceId source, float blend) = 0;
    // Linear rolloff: full gain up to min, falling to 0 at max. Needs 0 <= min < max.
    virtual void SetMinMaxDistance(SourceId source, float minDistance, float maxDistance) = 0;
    virtual void SetPosition(SourceId source, Vec3 position) = 0;
    // Starts the clip from its beginning, or resumes it after Pause.
    virtual void Play(SourceId source) = 0;
    virtual void Stop(SourceId source) = 0;
    virtual void Pause(SourceId source) = 0;
    // The source's own clip is playing (one-shots do not count; a paused source is not playing).
    virtual bool IsPlaying(SourceId source) const = 0;
    // Plays the clip once on top of whatever the source plays, with the source's settings and
    // its volume times volumeScale. One-shots overlap each other.
    virtual void PlayOneShot(SourceId source, ClipId clip, float volumeScale = 1) = 0;
    virtual AudioSourceSettings Settings(SourceId source) const = 0;

    // ---- listener: forward is +Z, up is +Y of the rotation
    virtual void SetListener(Vec3 position, Quat rotation) = 0;
    // A disabled listener hears nothing (the pause panel switches it off).
    virtual void SetListenerEnabled(bool enabled) = 0;

    // Once per frame with the real frame time: recycles finished one-shot voices and, on the
    // Null device, mixes that much sound so playback keeps time with the game.
    virtual void Update(float deltaSeconds) = 0;
    // Live sources plus live clips; 0 once everything made has been destroyed.
    virtual std::size_t LiveHandleCount() const = 0;

    // The kind actually opened (Default falls back to Null).
    virtual AudioDeviceKind Kind() const = 0;
    virtual int OutputSampleRate() const = 0;
    // Capture and Null devices: mixes frames and returns them as interleaved stereo samples
    // (left, right, left, ...). Empty, with an error, on a Default device or a bad count.
    virtual std::vector<float> Render(int frames) = 0;
};

}  // namespace sup
