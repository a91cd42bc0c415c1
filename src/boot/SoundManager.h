#pragma once
// The sound-effect player of the gameplay scene: one source plays every effect over the others,
// another loops the music.

#include <string>
#include <vector>

#include "boot/SelectSound.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene/AudioSource.h"

namespace sup {

class SoundManager : public Component {
  public:
    static inline Ref<SoundManager> Instance;

    Ref<AudioListener> audioListener;
    Ref<AudioSource> buttonAudioSound;  // its volume is the player's sound setting
    Ref<AudioSource> backGroundMusic;
    std::vector<std::string> audioClips;  // clip names indexed by SelectSound

    // Plays the effect once; effects overlap.
    void PlaySound(SelectSound sound);
    // The music plays at half the slider's value.
    void SetGamePlayMusic(float volume);

    void Awake() override;
};

}  // namespace sup
