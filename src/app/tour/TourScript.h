#pragma once
// The scripted tour of `./run play` with no display: boot, press play on the start panel,
// walk to the counter with the player's own controls, and write a screenshot at each stop.

#include <functional>
#include <string>
#include <vector>

namespace sup {

class GameHost;
class Renderer;

struct TourResult {
    std::vector<std::string> screenshots;  // paths written, in order
    std::vector<std::string> notes;        // stops that could not be made, and why
    bool ok() const { return !screenshots.empty(); }
};

class TourScript {
  public:
    // `drawFrame` draws the game's current state into the renderer (and shows it).
    TourScript(GameHost& host, Renderer& renderer, std::function<void()> drawFrame);

    // Writes the screenshots into `folder` (made when missing).
    TourResult Run(const std::string& folder);

  private:
    void Step(double seconds);
    bool StepUntil(const std::function<bool()>& done, double maxSeconds);
    void Shot(const std::string& folder, const std::string& name, TourResult& result);
    bool PressPlay(TourResult& result);
    void WalkToCounter(const std::string& folder, TourResult& result);

    GameHost& host_;
    Renderer& renderer_;
    std::function<void()> drawFrame_;
};

}  // namespace sup
