#pragma once
// The bot's hands and eyes: the control protocol's commands run in process on one game, the
// same JSON a script sends. Only what a player does (taps, walks, looks, drags) and reading the
// state or letting time pass go through here.

#include <sstream>
#include <string>

#include "app/control/ControlSession.h"

namespace sup {

class GameHost;
class CaptureSink;

class BotControls {
  public:
    using Json = ControlSession::Json;

    BotControls(GameHost& host, const CaptureSink& logs);

    // Runs one command; a refused one answers {"ok": false, "error": ...} as on the wire.
    Json Send(const Json& command);
    // The parts of the state the bot reads (docs/automation.md lists them all).
    Json State();
    Json FullState();
    void Step(double seconds);
    // Presses a UI element; false (with the reason kept in lastError) when it cannot be
    // pressed. A full-screen ad in the way is closed first, as a player would.
    bool Tap(const std::string& target);
    // Presses an element inside a scroll view, swiping the view with a finger, on to its end and
    // then back, until the element shows.
    bool TapInScroll(const std::string& target, const std::string& scrollView);
    Json Walk(const Json& to, double radius);
    bool Drag(const std::string& object, const std::string& to, double hold);
    // Closes what the ads service shows full-screen; false when nothing is shown.
    bool CloseFullScreenAd();

    const std::string& lastError() const { return lastError_; }
    long long commandsSent() const { return commands_; }
    double gameTime();

  private:
    // One swipe across the middle of the view, along its longer side; forward shows what
    // comes after.
    bool Swipe(const std::string& scrollView, bool forward);

    std::ostringstream unused_;  // the session's own answer stream: the bot reads answers directly
    ControlSession session_;
    std::string lastError_;
    long long commands_ = 0;
};

}  // namespace sup
