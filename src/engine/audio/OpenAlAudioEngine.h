#pragma once
// The AudioEngine on OpenAL Soft. An engine source costs no OpenAL source: a few voices speak
// for the playing sources nearest the listener and are handed over as sources and listener
// move, while the others keep their place in the clip silently (a store full of customers
// never runs OpenAL out of sources). A shared pool of voices plays the one-shots, and a
// loopback device serves the Null and Capture kinds.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SlotPool.h"
#include "platform/audio/AudioEngine.h"

namespace sup {

class AlDevice;
class VoicePool;

// Opens the kind asked for; Default falls back to Null (with one warning) when no output opens.
// Null only when not even a loopback device opens, which is logged as an error.
std::unique_ptr<AudioEngine> CreateOpenAlAudioEngine(AudioDeviceKind kind);

class OpenAlAudioEngine final : public AudioEngine {
  public:
    static constexpr int kLoopbackSampleRate = 44100;
    static constexpr std::size_t kOneShotVoices = 32;
    // Sources that sound at once with their own clip.
    static constexpr std::size_t kSpeakingVoices = 16;

    OpenAlAudioEngine(std::unique_ptr<AlDevice> device, AudioDeviceKind kind);
    ~OpenAlAudioEngine() override;
    OpenAlAudioEngine(const OpenAlAudioEngine&) = delete;
    OpenAlAudioEngine& operator=(const OpenAlAudioEngine&) = delete;

    ClipId CreateClip(std::span<const float> monoSamples, int sampleRate,
                      std::string name) override;
    ClipId FindClip(std::string_view name) const override;
    void DestroyClip(ClipId clip) override;
    float ClipLength(ClipId clip) const override;

    SourceId CreateSource() override;
    void DestroySource(SourceId source) override;
    void SetClip(SourceId source, ClipId clip) override;
    void SetLoop(SourceId source, bool loop) override;
    void SetVolume(SourceId source, float volume) override;
    void SetPitch(SourceId source, float pitch) override;
    void SetSpatialBlend(SourceId source, float blend) override;
    void SetMinMaxDistance(SourceId source, float minDistance, float maxDistance) override;
    void SetPosition(SourceId source, Vec3 position) override;
    void Play(SourceId source) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    bool IsPlaying(SourceId source) const override;
    void PlayOneShot(SourceId source, ClipId clip, float volumeScale) override;
    AudioSourceSettings Settings(SourceId source) const override;

    void SetListener(Vec3 position, Quat rotation) override;
    void SetListenerEnabled(bool enabled) override;

    void Update(float deltaSeconds) override;
    std::size_t LiveHandleCount() const override { return sources_.Size() + clips_.Size(); }
    AudioDeviceKind Kind() const override { return kind_; }
    int OutputSampleRate() const override;
    std::vector<float> Render(int frames) override;

    // One-shot voices now playing or paused (for tests and benchmarks).
    std::size_t ActiveOneShotCount() const;
    // Sources whose own clip sounds through a voice now, and whether this one does.
    std::size_t SpeakingCount() const;
    bool IsSpeaking(SourceId source) const;

  private:
    struct Clip {
        std::uint32_t buffer = 0;
        std::string name;
        int sampleRate = 0;
        std::size_t frames = 0;
    };
    enum class Playback { Stopped, Playing, Paused };
    struct Source {
        AudioSourceSettings settings;
        Playback playback = Playback::Stopped;
        double offset = 0;        // seconds into the clip, kept while no voice speaks for it
        std::uint32_t voice = 0;  // the OpenAL source speaking for it, 0 while silent
    };

    Source* FindSource(SourceId id, const char* operation);
    const Source* FindSource(SourceId id, const char* operation) const;
    const Clip* FindClipRecord(ClipId id, const char* operation) const;
    // Pushes a source's settings to one OpenAL source (its own, or a one-shot voice).
    void Apply(const AudioSourceSettings& settings, std::uint32_t alSource, float volumeScale,
               bool isOwnVoice) const;
    void ApplyEverywhere(SourceId id, const Source& source) const;
    // A one-shot voice or an own source is playing, so mixing moves something.
    bool AnythingPlaying() const;

    // Voices of the sources' own clips (OpenAlSpeakers.cpp).
    bool Speak(Source& source);   // false when no voice is free
    void Silence(Source& source); // keeps the place in the clip, frees the voice
    void AdvanceSilent(double seconds);
    void EndFinished();           // speaking sources whose clip ran out
    void HandOverVoices();        // the nearest playing sources speak
    bool Audible(const Source& source) const;
    float DistanceToListener(const Source& source) const;
    double ClipSeconds(ClipId clip) const;

    std::unique_ptr<AlDevice> device_;
    std::unique_ptr<VoicePool> voices_;
    std::vector<std::uint32_t> freeSpeakers_;
    std::size_t speakersMade_ = 0;
    AudioDeviceKind kind_;
    SlotPool<ClipId, Clip> clips_;
    std::map<std::string, ClipId, std::less<>> clipsByName_;
    SlotPool<SourceId, Source> sources_;
    Vec3 listenerPosition_;
    Quat listenerRotation_;
    bool hasFloatBuffers_ = false;
    double pendingFrames_ = 0;  // Null device: mix time owed by Update, in frames
    std::vector<float> scratch_;
};

}  // namespace sup
