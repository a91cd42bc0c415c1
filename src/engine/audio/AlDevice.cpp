#include "engine/audio/AlDevice.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace sup {

namespace {

ALCcontext* CreateContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) return nullptr;
    if (!alcMakeContextCurrent(context)) {
        alcDestroyContext(context);
        return nullptr;
    }
    // Our rolloff is linear between min and max distance; the Doppler shift is not wanted.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alDopplerFactor(0.0f);
    return context;
}

// OpenAL starts its output backends on its first call, and the sound server's client among them
// runs threads and connects even when nothing is ever played. A process whose first device is a
// loopback mix wants no output at all, so it gets the null backend only (unless the user chose
// the backends). OpenAL reads this once, so a later output device in the same process would be
// silent; the game opens one kind of device per run.
void WantNoOutputBackend() { ::setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0); }

}  // namespace

std::unique_ptr<AlDevice> AlDevice::OpenOutput() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = CreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AlDevice>(Key{}, device, context, nullptr);
}

std::unique_ptr<AlDevice> AlDevice::OpenLoopback(int sampleRate) {
    WantNoOutputBackend();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log::Error("Audio: the OpenAL library has no loopback device (ALC_SOFT_loopback)");
        return nullptr;
    }
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto isSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !isSupported || !render) {
        log::Error("Audio: the OpenAL loopback functions are missing");
        return nullptr;
    }
    ALCdevice* device = openLoopback(nullptr);
    if (!device) {
        log::Error("Audio: opening the OpenAL loopback device failed");
        return nullptr;
    }
    if (!isSupported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        log::Error("Audio: the loopback device cannot mix stereo float at " +
                   std::to_string(sampleRate) + " Hz");
        alcCloseDevice(device);
        return nullptr;
    }
    // Plain stereo panning and no limiter, so levels measured in tests are the mix itself.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = CreateContext(device, attributes);
    if (!context) {
        log::Error("Audio: creating the OpenAL loopback context failed");
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AlDevice>(Key{}, device, context, render);
}

AlDevice::AlDevice(Key, ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render)
    : device_(device), context_(context), render_(render) {
    ALCint rate = 0;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
    sampleRate_ = rate;
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    name_ = name ? name : "";
}

AlDevice::~AlDevice() {
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AlDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void AlDevice::Render(std::span<float> out) const {
    if (!render_ || out.size() < 2) return;
    render_(device_, out.data(), static_cast<ALCsizei>(out.size() / 2));
}

}  // namespace sup
