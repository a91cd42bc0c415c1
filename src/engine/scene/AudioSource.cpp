/*
 * Ties scene components to the audio engine: AudioSource drives one engine source through a
 * handle, and AudioListener passes on its object's pose. The handle is made in Awake and cleared
 * in OnDestroy; outside that span, or in a world with no audio engine, playback calls do nothing.
 * Clip name, loop flag and volume are also kept in the component, so they can be set before the
 * handle exists.
 */
#include "platform/scene/AudioSource.h"

#include "platform/audio/AudioEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace sup {

AudioEngine* AudioSource::audio() const { return world().services().audio; }

// Settings made before the creation step (as a scene builder does) are applied here.
void AudioSource::Awake() {
    AudioEngine* a = audio();
    if (!a) return;
    source_ = a->CreateSource();
    // Placed at once, so the source does not wait for the first LateUpdate to be where its object
    // is.
    a->SetPosition(source_, transform().position());
    a->SetLoop(source_, loop_);
    a->SetVolume(source_, volume_);
    if (!clipName_.empty()) SetClip(clipName_);
}

void AudioSource::OnDestroy() {
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->DestroySource(source_);
    // With the handle cleared, later calls fail their IsValid check instead of naming a destroyed
    // source.
    source_ = {};
}

void AudioSource::LateUpdate() {
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->SetPosition(source_, transform().position());
}

// Before Awake only the name is recorded, and a missing clip is not reported until the source
// exists. An empty name gives no warning. A clip that is not found is still handed on as an
// invalid id.
void AudioSource::SetClip(std::string_view name) {
    clipName_ = std::string(name);
    AudioEngine* a = audio();
    if (!a || !source_.IsValid()) return;
    const ClipId clip = a->FindClip(name);
    if (!clip.IsValid() && !name.empty()) log::Warning("No sound clip named \"" + clipName_ + "\"");
    a->SetClip(source_, clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->SetLoop(source_, loop);
}

void AudioSource::SetVolume(float volume) {
    // Clamped before it is stored, so Awake applies the same value a live source would get: 1.5 is
    // kept as 1.
    volume_ = maths::Clamp01(volume);
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->SetVolume(source_, volume_);
}

void AudioSource::SetSpatialBlend(float blend) {
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->SetSpatialBlend(source_, maths::Clamp01(blend));
}

void AudioSource::SetMinMaxDistance(float minDistance, float maxDistance) {
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->SetMinMaxDistance(source_, minDistance, maxDistance);
}

void AudioSource::Play() {
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->Play(source_);
}

void AudioSource::Stop() {
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->Stop(source_);
}

void AudioSource::Pause() {
    if (AudioEngine* a = audio(); a && source_.IsValid()) a->Pause(source_);
}

bool AudioSource::isPlaying() const {
    AudioEngine* a = audio();
    return a && source_.IsValid() && a->IsPlaying(source_);
}

void AudioSource::PlayOneShot(std::string_view name, float volumeScale) {
    // Counts requests, not sounds: it rises even with no engine or an unknown clip.
    ++oneShots_;
    AudioEngine* a = audio();
    if (!a || !source_.IsValid()) return;
    const ClipId clip = a->FindClip(name);
    if (!clip.IsValid()) {
        log::Warning("No sound clip named \"" + std::string(name) + "\"");
        return;
    }
    a->PlayOneShot(source_, clip, volumeScale);
}

// The call carries no listener id, so the engine cannot tell two listeners apart.
void AudioListener::LateUpdate() {
    if (AudioEngine* a = world().services().audio) a->SetListener(transform().position(), transform().rotation());
}

void AudioListener::OnEnable() {
    if (AudioEngine* a = world().services().audio) a->SetListenerEnabled(true);
}

void AudioListener::OnDisable() {
    if (AudioEngine* a = world().services().audio) a->SetListenerEnabled(false);
}

}  // namespace sup
