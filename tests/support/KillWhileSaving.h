#pragma once
// A writer killed in the middle of its saves, as a power cut or a killed app would leave it: a
// forked child runs start() once, then save(n) for n = from, from + 1, ... without end; once its
// first save is complete it runs on for `delay` and is killed with SIGKILL.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace sup::test {

struct KilledWriter {
    pid_t pid = -1;
    std::string failure;  // empty when the writer was killed while saving
};

KilledWriter KillWhileSaving(int from, std::chrono::microseconds delay,
                             const std::function<void()>& start,
                             const std::function<void(int generation)>& save);

}  // namespace sup::test
