#pragma once
// Holds SDL's video (and, for windows, game controller) subsystems for its lifetime; SDL
// counts the holders, so front ends may overlap.

#include <memory>
#include <string>

namespace sup {

class SdlVideo {
  public:
    // `driver` forces a video driver ("offscreen"); empty lets SDL choose. nullptr, with
    // SDL's reason in `error`, on failure.
    static std::unique_ptr<SdlVideo> Start(const std::string& driver, bool controllers,
                                           std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // The driver SDL's video runs on, or "" when it is not running.
    static std::string CurrentDriver();

  private:
    explicit SdlVideo(unsigned flags) : flags_(flags) {}
    unsigned flags_;
};

}  // namespace sup
