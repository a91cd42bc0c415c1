/*
 * Lends a limited number of OpenAL sources to one-shot sounds. Each source made is either in the
 * free list or in the active list, which also records its owner and clip so that groups can be
 * paused, resumed or stopped. Acquire moves a source to the active list, and Release stops it and
 * moves it back.
 */
#include "engine/audio/VoicePool.h"

#include <algorithm>

namespace sup {

VoicePool::VoicePool(std::size_t capacity) : capacity_(capacity) {}

void VoicePool::Release(std::size_t activeIndex) {
    const ALuint source = active_[activeIndex].source;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // so the clip's buffer can be deleted
    free_.push_back(source);
    // Erasing in place, rather than swapping with the last, keeps the list oldest first, which
    // Acquire relies on.
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(activeIndex));
}

template <typename Pred>
void VoicePool::ReleaseIf(Pred pred) {
    // Runs backwards because Release erases the entry: only entries already tested shift down, so
    // none is skipped.
    for (std::size_t i = active_.size(); i-- > 0;)
        if (pred(active_[i])) Release(i);
}

VoicePool::~VoicePool() {
    for (const Voice& v : active_) free_.push_back(v.source);
    for (ALuint source : free_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
}

// Tries the cheapest way first: a free source, a finished one, a new one below capacity, and last
// the oldest still active. The caller must attach the buffer and start the voice, since Recycle
// takes a voice that is not started for a finished one.
std::optional<VoicePool::Voice> VoicePool::Acquire(SourceId owner, ClipId clip,
                                                   float volumeScale) {
    if (free_.empty()) Recycle();
    if (free_.empty() && created_ < capacity_) {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            free_.push_back(source);
            // Counted only on success, so a failed attempt uses up no capacity and a later call
            // may try again.
            ++created_;
        }
    }
    if (free_.empty() && !active_.empty()) Release(0);
    if (free_.empty()) return std::nullopt;
    Voice voice{free_.back(), owner, clip, volumeScale};
    free_.pop_back();
    active_.push_back(voice);
    return voice;
}

void VoicePool::Recycle() {
    ReleaseIf([](const Voice& v) {
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // Paused voices are not counted as finished, so they keep their source until resumed,
        // stopped or taken over.
        return state == AL_STOPPED || state == AL_INITIAL;
    });
}

void VoicePool::ForEachOfOwner(SourceId owner,
                               const std::function<void(const Voice&)>& visit) const {
    for (const Voice& v : active_)
        if (v.owner == owner) visit(v);
}

void VoicePool::PauseOwner(SourceId owner) {
    for (const Voice& v : active_) {
        if (v.owner != owner) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) alSourcePause(v.source);
    }
}

void VoicePool::ResumeOwner(SourceId owner) {
    for (const Voice& v : active_) {
        if (v.owner != owner) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        // The state is tested because alSourcePlay on a source that is already playing would
        // restart it from the beginning.
        if (state == AL_PAUSED) alSourcePlay(v.source);
    }
}

void VoicePool::StopOwner(SourceId owner) {
    ReleaseIf([owner](const Voice& v) { return v.owner == owner; });
}

void VoicePool::StopClip(ClipId clip) {
    ReleaseIf([clip](const Voice& v) { return v.clip == clip; });
}

}  // namespace sup
