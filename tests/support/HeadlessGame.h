#pragma once
// The whole game without a window or sound device, for the benchmarks that run it: its saves
// in a scratch folder of the process, its content from the source tree. Only programs that
// link the app include this.

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "platform/audio/AudioEngine.h"
#include "support/ScratchFolder.h"

namespace sup::test {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A fresh game saving into ScratchFolder(folderName); null with the reason in `error`.
inline std::unique_ptr<GameHost> StartHeadlessGame(std::string_view folderName, const char* contentDir,
                                                   std::filesystem::path& data, std::string& error) {
    data = ScratchFolder(folderName);
    AppOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.contentDir = contentDir;
    return GameHost::Create(options, AudioDeviceKind::Null, error);
}

}  // namespace sup::test
