#pragma once
// A sound source on a game object: a clip (by name), loop, volume, spatial blend and the
// distances of its linear rolloff. Its position follows the object.

#include <string>

#include "platform/audio/AudioHandles.h"
#include "platform/core/Component.h"

namespace sup {

class AudioEngine;

class AudioSource : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetClip(std::string_view clipName);
    const std::string& clipName() const { return clipName_; }
    void SetLoop(bool loop);
    bool loop() const { return loop_; }
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetSpatialBlend(float blend);
    void SetMinMaxDistance(float minDistance, float maxDistance);
    void Play();
    void Stop();
    void Pause();
    bool isPlaying() const;
    // Plays a clip once over whatever plays; overlapping calls all sound.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1);
    // Clips played by name so far (the automation state lists what sounded).
    int oneShotCount() const { return oneShots_; }

private:
    AudioEngine* audio() const;
    SourceId source_;
    std::string clipName_;
    bool loop_ = false;
    float volume_ = 1;
    int oneShots_ = 0;
};

// Where the game hears from: the engine listener follows this object.
class AudioListener : public Component {
public:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sup
