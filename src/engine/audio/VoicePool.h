#pragma once
// The OpenAL sources that play one-shots: taken from a free list, returned when they finish,
// and, when all are busy, the oldest is taken over. Needs its device's context to be current.

#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/audio/AudioHandles.h"

namespace sup {

class VoicePool {
  public:
    struct Voice {
        ALuint source = 0;
        SourceId owner;
        ClipId clip;
        float volumeScale = 1;
    };

    explicit VoicePool(std::size_t capacity);
    ~VoicePool();
    VoicePool(const VoicePool&) = delete;
    VoicePool& operator=(const VoicePool&) = delete;

    // A stopped voice, now counted as playing for owner; empty when OpenAL gives no source.
    std::optional<Voice> Acquire(SourceId owner, ClipId clip, float volumeScale);
    // Returns the voices that have finished to the free list.
    void Recycle();
    void ForEachOfOwner(SourceId owner, const std::function<void(const Voice&)>& visit) const;
    void PauseOwner(SourceId owner);
    void ResumeOwner(SourceId owner);
    void StopOwner(SourceId owner);
    void StopClip(ClipId clip);
    std::size_t ActiveCount() const { return active_.size(); }
    std::size_t Capacity() const { return capacity_; }

  private:
    void Release(std::size_t activeIndex);
    template <typename Pred>
    void ReleaseIf(Pred pred);

    std::size_t capacity_;
    std::size_t created_ = 0;
    std::vector<Voice> active_;  // oldest first
    std::vector<ALuint> free_;
};

}  // namespace sup
