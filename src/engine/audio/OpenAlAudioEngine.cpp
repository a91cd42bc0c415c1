/*
 * Plays clips through OpenAL, either on a sound output or on a loopback device whose mix is pulled
 * by rendering. A source here is a record of settings, playback state and offset; it holds an
 * OpenAL voice only part of the time, and a voice of 0 means none. One-shots play on voices from a
 * separate pool, tied to the source that started them. Setters check their input, store it in the
 * record and push it to OpenAL through ApplyEverywhere. Update has to run every frame: it recycles
 * one-shots, moves time on and passes voices between sources. OpenAL calls act on the current
 * context, so methods make the device current before using it.
 */
#include "engine/audio/OpenAlAudioEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/audio/AlDevice.h"
#include "engine/audio/SpatialMix.h"
#include "engine/audio/VoicePool.h"
#include "platform/core/Log.h"

namespace sup {

// Apply takes OpenAL source names as std::uint32_t, so the two types must have the same width.
static_assert(sizeof(ALuint) == sizeof(std::uint32_t));

namespace {

// Only logs. The caller then returns an empty result or leaves its state as it was, so bad input
// never stops the game.
void Fail(const char* operation, const std::string& what) {
    log::Error(std::string("Audio: ") + operation + ": " + what);
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

void SetVector(ALuint source, ALenum param, Vec3 v) {
    alSource3f(source, param, v.x, v.y, v.z);
}

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping comes first because a sample beyond full scale would not fit in 16 bits. 1.0
        // becomes 32767, -1.0 becomes -32767 and 0.5 becomes 16384.
        return static_cast<std::int16_t>(std::lround(maths::Clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

}  // namespace

// A Default request that finds no output carries on as Null, so game code sees a working engine
// either way. Null and Capture both use a loopback device and differ only in who renders it. The
// result is null when even that cannot be opened, so callers must check it.
std::unique_ptr<AudioEngine> CreateOpenAlAudioEngine(AudioDeviceKind kind) {
    if (kind == AudioDeviceKind::Default) {
        if (auto output = AlDevice::OpenOutput()) {
            log::Info("Audio: playing on \"" + output->Name() + "\"");
            return std::make_unique<OpenAlAudioEngine>(std::move(output), kind);
        }
        log::Warning("Audio: no sound output could be opened; sound is mixed and discarded");
        kind = AudioDeviceKind::Null;
    }
    auto loopback = AlDevice::OpenLoopback(OpenAlAudioEngine::kLoopbackSampleRate);
    if (!loopback) {
        log::Error("Audio: no OpenAL device could be opened; the game runs without sound");
        return nullptr;
    }
    return std::make_unique<OpenAlAudioEngine>(std::move(loopback), kind);
}

OpenAlAudioEngine::OpenAlAudioEngine(std::unique_ptr<AlDevice> device, AudioDeviceKind kind)
    : device_(std::move(device)), kind_(kind) {
    // Must come first: the extension query and the listener setup below act on the current
    // context.
    device_->MakeCurrent();
    voices_ = std::make_unique<VoicePool>(kOneShotVoices);
    hasFloatBuffers_ = alIsExtensionPresent("AL_EXT_FLOAT32");
    SetListener({}, Quat::Identity());
}

// Voices go before clips, because OpenAL refuses to delete a buffer that is still attached to a
// source.
OpenAlAudioEngine::~OpenAlAudioEngine() {
    device_->MakeCurrent();
    voices_.reset();
    sources_.ForEach([this](SourceId, Source& source) {
        // Voices still held by sources join the idle ones, so the loop below deletes both kinds.
        if (source.voice != 0) freeSpeakers_.push_back(source.voice);
    });
    for (ALuint voice : freeSpeakers_) {
        alSourceStop(voice);
        alDeleteSources(1, &voice);
    }
    clips_.ForEach([](ClipId, Clip& clip) { alDeleteBuffers(1, &clip.buffer); });
}

// ---- clips

ClipId OpenAlAudioEngine::CreateClip(std::span<const float> monoSamples, int sampleRate,
                                     std::string name) {
    // Every check on the input runs before OpenAL is asked for anything, so a rejected clip leaves
    // nothing to undo. Failures return an empty ClipId.
    constexpr const char* op = "CreateClip";
    device_->MakeCurrent();
    const std::string label = "clip \"" + name + "\"";
    if (monoSamples.empty()) {
        Fail(op, label + " has no samples");
        return {};
    }
    // The size in bytes must fit in an ALsizei, and a float sample takes 4 bytes; this allows up
    // to 536870911 samples.
    if (monoSamples.size() > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max() / 4)) {
        Fail(op, label + " is too long");
        return {};
    }
    if (sampleRate < 1000 || sampleRate > 384000) {
        Fail(op, label + " has a sample rate of " + std::to_string(sampleRate) +
                     " Hz (needs 1000 to 384000)");
        return {};
    }
    if (!std::all_of(monoSamples.begin(), monoSamples.end(),
                     [](float s) { return std::isfinite(s); })) {
        Fail(op, label + " has samples that are not finite numbers");
        return {};
    }
    // Names are unique because FindClip maps each to one clip. Unnamed clips may be created in any
    // number, but can be reached only by id.
    if (!name.empty() && clipsByName_.contains(name)) {
        Fail(op, "a clip named \"" + name + "\" already exists");
        return {};
    }
    // OpenAL keeps an error until it is read, so an old one is cleared here; otherwise the check
    // after alGenBuffers could blame this call for it.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        Fail(op, "OpenAL could not make a buffer for " + label);
        return {};
    }
    if (hasFloatBuffers_) {
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, monoSamples.data(),
                     static_cast<ALsizei>(monoSamples.size() * sizeof(float)), sampleRate);
    } else {
        const std::vector<std::int16_t> pcm = ToPcm16(monoSamples);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), sampleRate);
    }
    if (const ALenum err = alGetError(); err != AL_NO_ERROR) {
        // No Clip record owns the buffer yet, so it has to be deleted here or it would leak.
        alDeleteBuffers(1, &buffer);
        Fail(op, "OpenAL refused the samples of " + label + " (error " + std::to_string(err) + ")");
        return {};
    }
    const ClipId id = clips_.Insert(
        std::make_unique<Clip>(Clip{buffer, std::move(name), sampleRate, monoSamples.size()}));
    // The name was moved into the record, so the key is read back from there; the local variable
    // can no longer be relied on.
    if (const std::string& key = clips_.Find(id)->name; !key.empty()) clipsByName_.emplace(key, id);
    return id;
}

ClipId OpenAlAudioEngine::FindClip(std::string_view name) const {
    const auto it = clipsByName_.find(name);
    // A miss returns an empty id and logs nothing, so this can be used to ask whether a clip
    // exists.
    return it == clipsByName_.end() ? ClipId{} : it->second;
}

void OpenAlAudioEngine::DestroyClip(ClipId clip) {
    device_->MakeCurrent();
    // Taking the record out makes the id invalid at once, while the local pointer keeps the buffer
    // and name available for the cleanup below.
    const std::unique_ptr<Clip> record = clips_.Remove(clip);
    if (!record) {
        Fail("DestroyClip", "no clip with id " + ToString(clip));
        return;
    }
    // One-shots and sources must let go of the clip before its buffer is deleted. The sources
    // themselves survive, stopped and without a clip.
    voices_->StopClip(clip);
    sources_.ForEach([&](SourceId, Source& source) {
        if (source.settings.clip != clip) return;
        Silence(source);
        source.playback = Playback::Stopped;
        source.offset = 0;
        source.settings.clip = {};
    });
    alDeleteBuffers(1, &record->buffer);
    if (!record->name.empty()) clipsByName_.erase(record->name);
}

float OpenAlAudioEngine::ClipLength(ClipId clip) const {
    const Clip* c = FindClipRecord(clip, "ClipLength");
    if (!c) return 0;
    return static_cast<float>(static_cast<double>(c->frames) / c->sampleRate);
}

// ---- sources

SourceId OpenAlAudioEngine::CreateSource() {
    // No OpenAL voice is taken here; a new source is only a record until it plays.
    return sources_.Insert(std::make_unique<Source>());
}

void OpenAlAudioEngine::DestroySource(SourceId id) {
    device_->MakeCurrent();
    const std::unique_ptr<Source> source = sources_.Remove(id);
    if (!source) {
        Fail("DestroySource", "no source with id " + ToString(id));
        return;
    }
    // One-shots do not outlive the source that started them.
    voices_->StopOwner(id);
    Silence(*source);
}

void OpenAlAudioEngine::SetClip(SourceId id, ClipId clip) {
    Source* s = FindSource(id, "SetClip");
    if (!s) return;
    // An invalid id is accepted and clears the clip; a valid-looking id that matches no clip is
    // refused and the old clip stays.
    if (clip.IsValid() && !FindClipRecord(clip, "SetClip")) return;
    // Setting the same clip again neither stops nor rewinds it.
    if (s->settings.clip == clip) return;
    Silence(*s);
    s->playback = Playback::Stopped;
    s->offset = 0;
    s->settings.clip = clip;
}

void OpenAlAudioEngine::SetLoop(SourceId id, bool loop) {
    Source* s = FindSource(id, "SetLoop");
    if (!s) return;
    s->settings.loop = loop;
    // Only the source's own voice is touched, since Apply never lets one-shots loop.
    if (s->voice != 0) alSourcei(s->voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioEngine::SetVolume(SourceId id, float volume) {
    Source* s = FindSource(id, "SetVolume");
    if (!s) return;
    // Checked before the clamp, so that a NaN is refused rather than stored. Finite values outside
    // the range are accepted and clamped: 1.5 is stored as 1.
    if (!std::isfinite(volume)) {
        Fail("SetVolume", "volume is not a finite number");
        return;
    }
    s->settings.volume = maths::Clamp01(volume);
    ApplyEverywhere(id, *s);
}

void OpenAlAudioEngine::SetPitch(SourceId id, float pitch) {
    Source* s = FindSource(id, "SetPitch");
    if (!s) return;
    // The finite test is needed as well, because NaN <= 0 is false and would slip through.
    if (!std::isfinite(pitch) || pitch <= 0) {
        Fail("SetPitch", "pitch must be above 0, got " + std::to_string(pitch));
        return;
    }
    s->settings.pitch = pitch;
    ApplyEverywhere(id, *s);
}

void OpenAlAudioEngine::SetSpatialBlend(SourceId id, float blend) {
    Source* s = FindSource(id, "SetSpatialBlend");
    if (!s) return;
    if (!std::isfinite(blend)) {
        Fail("SetSpatialBlend", "blend is not a finite number");
        return;
    }
    // 0 is plain 2D and 1 is fully 3D; Apply treats what lies between as a mix of both.
    s->settings.spatialBlend = maths::Clamp01(blend);
    ApplyEverywhere(id, *s);
}

void OpenAlAudioEngine::SetMinMaxDistance(SourceId id, float minDistance, float maxDistance) {
    Source* s = FindSource(id, "SetMinMaxDistance");
    if (!s) return;
    // Both distances are checked together and stored together, so a bad pair leaves the old range
    // whole. Equal values are refused too.
    if (!std::isfinite(minDistance) || !std::isfinite(maxDistance) || minDistance < 0 ||
        maxDistance <= minDistance) {
        Fail("SetMinMaxDistance", "needs 0 <= min < max, got min " + std::to_string(minDistance) +
                                      " and max " + std::to_string(maxDistance));
        return;
    }
    s->settings.minDistance = minDistance;
    s->settings.maxDistance = maxDistance;
    ApplyEverywhere(id, *s);
}

void OpenAlAudioEngine::SetPosition(SourceId id, Vec3 position) {
    Source* s = FindSource(id, "SetPosition");
    if (!s) return;
    if (!Finite(position)) {
        Fail("SetPosition", "position is not finite");
        return;
    }
    s->settings.position = position;
    // A 2D source ignores its position, so the value is only stored; SetSpatialBlend applies it if
    // the blend is raised later.
    if (s->settings.spatialBlend > 0) ApplyEverywhere(id, *s);
}

void OpenAlAudioEngine::Play(SourceId id) {
    Source* s = FindSource(id, "Play");
    if (!s) return;
    if (!s->settings.clip.IsValid()) {
        log::Warning("Audio: Play: source " + ToString(id) + " has no clip");
        return;
    }
    // Only a paused source goes on from its offset. One that is stopped or already playing starts
    // again from the beginning.
    if (s->playback != Playback::Paused) s->offset = 0;
    // Set whether or not a voice is found. A source that is not audible stays Playing without a
    // voice, and IsPlaying reports it as such.
    s->playback = Playback::Playing;
    if (s->voice != 0)
        alSourcePlay(s->voice);  // from the start, playing or not
    else if (Audible(*s))
        Speak(*s);
    voices_->ResumeOwner(id);
}

void OpenAlAudioEngine::Stop(SourceId id) {
    Source* s = FindSource(id, "Stop");
    if (!s) return;
    Silence(*s);
    s->playback = Playback::Stopped;
    s->offset = 0;
    voices_->StopOwner(id);
}

void OpenAlAudioEngine::Pause(SourceId id) {
    Source* s = FindSource(id, "Pause");
    if (!s) return;
    if (s->playback == Playback::Playing) {
        Silence(*s);  // ends it instead when its clip had run out
        // Checked again because Silence may have changed the state; a clip that had already ended
        // must not become Paused, or Play would resume it.
        if (s->playback == Playback::Playing) s->playback = Playback::Paused;
    }
    // One-shots are paused even when the source's own clip is not playing.
    voices_->PauseOwner(id);
}

bool OpenAlAudioEngine::IsPlaying(SourceId id) const {
    const Source* s = FindSource(id, "IsPlaying");
    if (!s || s->playback != Playback::Playing) return false;
    // Playing without a voice still counts as playing: the source is just not heard at the moment.
    if (s->voice == 0) return true;
    ALint state = AL_STOPPED;
    // The clip may have run out since the last Update, so OpenAL is asked rather than the stored
    // state. The preset AL_STOPPED is the answer if the query fails.
    alGetSourcei(s->voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlAudioEngine::PlayOneShot(SourceId id, ClipId clip, float volumeScale) {
    constexpr const char* op = "PlayOneShot";
    Source* s = FindSource(id, op);
    if (!s) return;
    const Clip* c = FindClipRecord(clip, op);
    if (!c) return;
    if (!std::isfinite(volumeScale) || volumeScale < 0) {
        Fail(op, "volume scale must be 0 or more, got " + std::to_string(volumeScale));
        return;
    }
    // The scale is handed to the pool along with the voice, so that ApplyEverywhere can use it
    // again when the source's settings change.
    const auto voice = voices_->Acquire(id, clip, volumeScale);
    if (!voice) {
        Fail(op, "OpenAL has no source left for a one-shot");
        return;
    }
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(c->buffer));
    // The buffer and settings are in place before playback starts, so the first samples already
    // have the right gain and position.
    Apply(s->settings, voice->source, volumeScale, false);
    alSourcePlay(voice->source);
}

AudioSourceSettings OpenAlAudioEngine::Settings(SourceId id) const {
    const Source* s = FindSource(id, "Settings");
    return s ? s->settings : AudioSourceSettings{};
}

// ---- listener

void OpenAlAudioEngine::SetListener(Vec3 position, Quat rotation) {
    device_->MakeCurrent();
    if (!Finite(position) || !Finite(rotation)) {
        Fail("SetListener", "position or rotation is not finite");
        return;
    }
    // Stored before the sources are visited below, because Apply reads both members to place
    // partly spatial sources.
    listenerPosition_ = position;
    listenerRotation_ = rotation.Normalized();
    const Vec3 p = spatial::ToOpenAl(position);
    const Vec3 at = spatial::ToOpenAl(listenerRotation_ * Vec3::Forward());
    const Vec3 up = spatial::ToOpenAl(listenerRotation_ * Vec3::Up());
    // OpenAL expects six numbers in one array: the forward direction, then the up direction.
    const ALfloat orientation[] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
    // Fully 3D sources follow the listener inside OpenAL; partly spatial ones are mixed by hand.
    sources_.ForEach([this](SourceId id, const Source& source) {
        const float blend = source.settings.spatialBlend;
        if (blend > 0 && blend < 1) ApplyEverywhere(id, source);
    });
}

void OpenAlAudioEngine::SetListenerEnabled(bool enabled) {
    device_->MakeCurrent();
    // The listener's gain scales the whole mix, so this mutes everything while the sounds keep
    // running.
    alListenerf(AL_GAIN, enabled ? 1.0f : 0.0f);
}

// ---- frame

void OpenAlAudioEngine::Update(float deltaSeconds) {
    device_->MakeCurrent();
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0) {
        Fail("Update", "frame time must be 0 or more, got " + std::to_string(deltaSeconds));
        return;
    }
    // Finished one-shots are cleared first, so that AnythingPlaying below does not count them.
    voices_->Recycle();
    // A long stall advances the sound by one second at most rather than mixing it all at once.
    const float seconds = std::min(deltaSeconds, 1.0f);
    // Only Render moves a Capture device on, the silent sources with it.
    if (kind_ != AudioDeviceKind::Capture) AdvanceSilent(seconds);
    // A Null device has no hardware asking for samples, so time passes for its voices only when
    // the mix is rendered here and thrown away.
    if (kind_ == AudioDeviceKind::Null) {
        // Fractions of a frame carry over to the next update, so sound keeps pace with game time.
        // At 48000 Hz a step of 0.0101 s owes 484.8 frames: 484 are rendered and 0.8 is kept.
        pendingFrames_ += seconds * device_->SampleRate();
        constexpr int kChunk = 2048;
        if (!AnythingPlaying()) {
            // Silence moves nothing: the owed whole frames go unmixed, the fraction is kept.
            pendingFrames_ -= std::floor(pendingFrames_);
        } else {
            scratch_.resize(kChunk * 2);
            while (pendingFrames_ >= 1.0) {
                // Renders in chunks that fit the scratch buffer: 5000 owed frames go as 2048, 2048
                // and 904.
                const int frames = static_cast<int>(std::min<double>(pendingFrames_, kChunk));
                device_->Render(std::span<float>(scratch_.data(), static_cast<std::size_t>(frames) * 2));
                pendingFrames_ -= frames;
            }
            // The rendering above may have brought more one-shots to their end.
            voices_->Recycle();
        }
    }
    // These run last, so they see the state after this update's time has passed.
    EndFinished();
    HandOverVoices();
}

bool OpenAlAudioEngine::AnythingPlaying() const {
    if (voices_->ActiveCount() > 0) return true;
    bool playing = false;
    sources_.ForEach([&](SourceId, const Source& source) {
        // ForEach visits every source, so once one is found playing the rest return early without
        // asking OpenAL. Sources without a voice add nothing to the mix and do not count.
        if (playing || source.voice == 0) return;
        ALint state = AL_STOPPED;
        alGetSourcei(source.voice, AL_SOURCE_STATE, &state);
        playing = state == AL_PLAYING;
    });
    return playing;
}

int OpenAlAudioEngine::OutputSampleRate() const {
    return device_->SampleRate();
}

std::vector<float> OpenAlAudioEngine::Render(int frames) {
    device_->MakeCurrent();
    // A real output takes its samples by itself; only a loopback device hands its mix to the
    // caller.
    if (!device_->IsLoopback()) {
        Fail("Render", "only the Null and Capture devices can be rendered");
        return {};
    }
    // Ten minutes at most per call, which at 48000 Hz is 28800000 frames.
    const int maxFrames = device_->SampleRate() * 600;
    if (frames <= 0 || frames > maxFrames) {
        Fail("Render", "frame count must be 1 to " + std::to_string(maxFrames) + ", got " +
                           std::to_string(frames));
        return {};
    }
    // The output is stereo, with two floats per frame.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    device_->Render(out);
    // Sources without a voice must move on by the same time as the rendered ones. For a Null
    // device Update already does this, so doing it here too would count that time twice.
    if (kind_ == AudioDeviceKind::Capture) AdvanceSilent(double(frames) / device_->SampleRate());
    return out;
}

std::size_t OpenAlAudioEngine::ActiveOneShotCount() const {
    return voices_->ActiveCount();
}

// ---- helpers

OpenAlAudioEngine::Source* OpenAlAudioEngine::FindSource(SourceId id, const char* operation) {
    // Casting const away is sound here because this overload runs on a non-const engine.
    return const_cast<Source*>(std::as_const(*this).FindSource(id, operation));
}

const OpenAlAudioEngine::Source* OpenAlAudioEngine::FindSource(SourceId id,
                                                               const char* operation) const {
    // Makes the context current for its callers too, which is why methods that begin with
    // FindSource do not do so themselves.
    device_->MakeCurrent();
    if (const Source* source = sources_.Find(id)) return source;
    Fail(operation, "no source with id " + ToString(id));
    return nullptr;
}

const OpenAlAudioEngine::Clip* OpenAlAudioEngine::FindClipRecord(ClipId id,
                                                                 const char* operation) const {
    if (const Clip* clip = clips_.Find(id)) return clip;
    Fail(operation, "no clip with id " + ToString(id));
    return nullptr;
}

// Writes a full set of settings to one OpenAL source. Fully 3D sources leave distance and panning
// to OpenAL; for the others both are worked out here and OpenAL's own distance gain is switched
// off. Both branches set the relative flag and the rolloff, since the same voice may have been set
// up the other way before.
void OpenAlAudioEngine::Apply(const AudioSourceSettings& s, std::uint32_t alSource,
                              float volumeScale, bool isOwnVoice) const {
    alSourcef(alSource, AL_PITCH, s.pitch);
    alSourcei(alSource, AL_LOOPING, isOwnVoice && s.loop ? AL_TRUE : AL_FALSE);
    float gain = s.volume * volumeScale;
    if (s.spatialBlend >= 1) {
        alSourcei(alSource, AL_SOURCE_RELATIVE, AL_FALSE);
        SetVector(alSource, AL_POSITION, spatial::ToOpenAl(s.position));
        alSourcef(alSource, AL_REFERENCE_DISTANCE, s.minDistance);
        alSourcef(alSource, AL_MAX_DISTANCE, s.maxDistance);
        alSourcef(alSource, AL_ROLLOFF_FACTOR, 1.0f);
        alSourcef(alSource, AL_GAIN, gain);
        return;
    }
    // 2D and partly spatial sources sit around the listener with our own gain; a partly
    // spatial one pans toward its direction as far as its blend says.
    Vec3 direction;
    if (s.spatialBlend > 0) {
        const Vec3 local =
            spatial::ToListenerSpace(s.position, listenerPosition_, listenerRotation_);
        const float distance = local.Length();
        gain = spatial::BlendedGain(
            gain, spatial::LinearRolloff(distance, s.minDistance, s.maxDistance), s.spatialBlend);
        // Right at the listener there is no direction to speak of, and dividing by a length near
        // zero would blow up; the source then keeps the default direction.
        if (distance > 1e-4f)
            direction =
                spatial::ToOpenAl(spatial::NarrowedDirection(local / distance, s.spatialBlend));
    }
    // The position is now an offset from the listener, so a 2D source stays put as the listener
    // moves or turns.
    alSourcei(alSource, AL_SOURCE_RELATIVE, AL_TRUE);
    SetVector(alSource, AL_POSITION, direction);
    // The distance is already in the gain; with a rolloff above 0 OpenAL could lower it a second
    // time.
    alSourcef(alSource, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcef(alSource, AL_GAIN, gain);
}

void OpenAlAudioEngine::ApplyEverywhere(SourceId id, const Source& source) const {
    // The source's own voice plays at a scale of 1 and may loop; the one-shots below keep the
    // scale they were started with.
    if (source.voice != 0) Apply(source.settings, source.voice, 1.0f, true);
    voices_->ForEachOfOwner(id, [&](const VoicePool::Voice& v) {
        Apply(source.settings, v.source, v.volumeScale, false);
    });
}

}  // namespace sup
