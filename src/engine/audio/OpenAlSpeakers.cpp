// The few voices of the sources' own clips: who speaks, and the hand-over that keeps a clip's
// place when its voice goes to a nearer source and when it comes back.
#include <AL/al.h>

#include <cmath>
#include <vector>

#include "engine/audio/OpenAlAudioEngine.h"
#include "engine/audio/SpeakerChoice.h"

namespace sup {

// Frames divided by sample rate, so 66150 frames at 44100 Hz last 1.5 seconds. An unknown clip or
// a rate of zero gives 0, which AdvanceSilent takes as nothing to play.
double OpenAlAudioEngine::ClipSeconds(ClipId clip) const {
    const Clip* c = clips_.Find(clip);
    return c && c->sampleRate > 0 ? double(c->frames) / c->sampleRate : 0;
}

// A blend of 0 reports distance 0 wherever the source stands, which ranks plain 2D sources ahead
// of distant ones. Any blend above 0 uses the real distance.
float OpenAlAudioEngine::DistanceToListener(const Source& source) const {
    return source.settings.spatialBlend > 0 ? (source.settings.position - listenerPosition_).Length() : 0;
}

// A fully 3D source at or past its max distance is silent; the others always carry.
bool OpenAlAudioEngine::Audible(const Source& source) const {
    return source.settings.spatialBlend < 1 || DistanceToListener(source) < source.settings.maxDistance;
}

// Leaves playback and offset as they are: the caller decides that the source plays, this only
// gives it a voice. On failure source.voice stays 0, so AdvanceSilent goes on moving a playing
// source's place.
bool OpenAlAudioEngine::Speak(Source& source) {
    const Clip* clip = clips_.Find(source.settings.clip);
    if (!clip) return false;
    // Voices are made on demand up to kSpeakingVoices and then reused through freeSpeakers_. The
    // first alGetError clears an older error, so the check after alGenSources sees only its own.
    if (freeSpeakers_.empty() && speakersMade_ < kSpeakingVoices) {
        alGetError();
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) return false;
        freeSpeakers_.push_back(voice);
        ++speakersMade_;
    }
    if (freeSpeakers_.empty()) return false;
    source.voice = freeSpeakers_.back();
    freeSpeakers_.pop_back();
    alSourcei(source.voice, AL_BUFFER, static_cast<ALint>(clip->buffer));
    Apply(source.settings, source.voice, 1.0f, true);
    // Set before playing, the place is where playing starts.
    if (source.offset > 0) alSourcef(source.voice, AL_SEC_OFFSET, static_cast<ALfloat>(source.offset));
    alSourcePlay(source.voice);
    return true;
}

void OpenAlAudioEngine::Silence(Source& source) {
    if (source.voice == 0) return;
    // Only a playing source takes its place from OpenAL; for any other playback state the stored
    // offset stands.
    if (source.playback == Playback::Playing) {
        ALint state = AL_STOPPED;
        alGetSourcei(source.voice, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            ALfloat seconds = 0;
            alGetSourcef(source.voice, AL_SEC_OFFSET, &seconds);
            source.offset = seconds;
        } else {
            // The voice ran out before it was taken away, so the source ends here instead of
            // resuming later from a stale place.
            source.playback = Playback::Stopped;
            source.offset = 0;
        }
    }
    alSourceStop(source.voice);
    alSourcei(source.voice, AL_BUFFER, 0);  // so the clip's buffer can be deleted
    freeSpeakers_.push_back(source.voice);
    source.voice = 0;
}

// Does for voiceless sources what OpenAL does for speaking ones, so a voice handed over later
// starts where the clip would have been.
void OpenAlAudioEngine::AdvanceSilent(double seconds) {
    if (seconds <= 0) return;
    sources_.ForEach([&](SourceId, Source& source) {
        if (source.voice != 0 || source.playback != Playback::Playing) return;
        const double length = ClipSeconds(source.settings.clip);
        // Pitch scales clip time: 0.2 seconds at pitch 1.5 moves the place by 0.3.
        source.offset += seconds * source.settings.pitch;
        // A length of 0 stops even a looping source, which also keeps fmod below from dividing by
        // zero.
        if (length <= 0 || (!source.settings.loop && source.offset >= length)) {
            source.playback = Playback::Stopped;
            source.offset = 0;
        } else if (source.offset >= length) {
            // A 2 second loop at 1.9 that moves by 0.3 reaches 2.2 and wraps to 0.2. The remainder
            // also holds when one step spans several loops.
            source.offset = std::fmod(source.offset, length);
        }
    });
}

// Silence reads the state again and marks a playing source as stopped, then returns its voice to
// the free list.
void OpenAlAudioEngine::EndFinished() {
    sources_.ForEach([&](SourceId, Source& source) {
        if (source.voice == 0) return;
        ALint state = AL_STOPPED;
        alGetSourcei(source.voice, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) Silence(source);
    });
}

// Ranks the playing sources, then moves voices in two passes. A chosen source that already speaks
// is touched by neither pass, so its sound runs on without a restart.
void OpenAlAudioEngine::HandOverVoices() {
    std::vector<Source*> playing;
    std::vector<speakers::Candidate> candidates;
    sources_.ForEach([&](SourceId, Source& source) {
        if (source.playback != Playback::Playing) return;
        // The index is the place this source is about to take in playing, so the push_back must
        // come after this line. Choose returns these indices, which lead back to the sources.
        candidates.push_back({playing.size(), DistanceToListener(source), Audible(source), source.voice != 0});
        playing.push_back(&source);
    });
    if (playing.empty()) return;
    std::vector<bool> chosen(playing.size(), false);
    for (std::size_t index : speakers::Choose(std::move(candidates), kSpeakingVoices)) chosen[index] = true;
    // Voices are freed first, so each chosen source finds one.
    for (std::size_t i = 0; i < playing.size(); ++i)
        if (!chosen[i]) Silence(*playing[i]);
    for (std::size_t i = 0; i < playing.size(); ++i)
        if (chosen[i] && playing[i]->voice == 0) Speak(*playing[i]);
}

std::size_t OpenAlAudioEngine::SpeakingCount() const {
    std::size_t count = 0;
    sources_.ForEach([&](SourceId, const Source& source) { count += source.voice != 0 ? 1 : 0; });
    return count;
}

bool OpenAlAudioEngine::IsSpeaking(SourceId id) const {
    const Source* source = sources_.Find(id);
    return source && source->voice != 0;
}

}  // namespace sup
