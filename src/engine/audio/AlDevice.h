#pragma once
// An OpenAL Soft device with its context: the system's output, or a loopback device whose mix
// we pull ourselves. Only engine/audio sources include this header.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <span>
#include <string>

namespace sup {

class AlDevice {
    struct Key {  // only the Open functions construct devices
        explicit Key() = default;
    };

  public:
    // Null when the system has no output that opens.
    static std::unique_ptr<AlDevice> OpenOutput();
    // Stereo float mix at sampleRate; null when loopback is not available.
    static std::unique_ptr<AlDevice> OpenLoopback(int sampleRate);
    AlDevice(Key, ALCdevice* device, ALCcontext* context, LPALCRENDERSAMPLESSOFT render);
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    // OpenAL has one current context per process; every engine call makes ours current first.
    void MakeCurrent() const;
    bool IsLoopback() const { return render_ != nullptr; }
    int SampleRate() const { return sampleRate_; }
    const std::string& Name() const { return name_; }
    // Mixes out.size() / 2 stereo frames into out. Loopback devices only.
    void Render(std::span<float> out) const;

  private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    int sampleRate_ = 0;
    std::string name_;
};

}  // namespace sup
