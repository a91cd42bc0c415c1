/*
 * Plays one-shot effects by using the enumeration value as an index into the scene's clip list,
 * and scales the music volume. The index and the source are both checked first, so an incomplete
 * scene logs an error and stays silent.
 */
#include "boot/SoundManager.h"

#include <string>

#include "common/Singleton.h"
#include "platform/core/Log.h"

namespace sup {

void SoundManager::Awake() {
    ClaimInstance(Instance, *this);
}

void SoundManager::PlaySound(SelectSound sound) {
    const int index = static_cast<int>(sound);
    // Every caller passes an enumeration value, so a miss means the scene lacks clips.
    if (index < 0 || index >= static_cast<int>(audioClips.size())) {
        log::Error("SoundManager: no clip for sound " + std::to_string(index) + " (the scene has " +
                   std::to_string(audioClips.size()) + ")");
        return;
    }
    if (!buttonAudioSound) {
        log::Error("SoundManager: buttonAudioSound is not assigned");
        return;
    }
    buttonAudioSound->PlayOneShot(audioClips[static_cast<std::size_t>(index)]);
}

void SoundManager::SetGamePlayMusic(float volume) {
    // A slider value of 0.8 sets 0.4.
    if (backGroundMusic) backGroundMusic->SetVolume(volume * 0.5f);
}

}  // namespace sup
