#pragma once
// Registers the protocol's commands on a session, acting on one running game.

#include <functional>
#include <memory>
#include <string>

namespace sup {

class ControlSession;
class GameHost;
class CaptureSink;
class Renderer;

struct CommandContext {
    GameHost& host;
    const CaptureSink& logs;
    Renderer* renderer = nullptr;  // set when drawing offscreen; screenshots need it
    // Draws the current frame into the renderer (the front end's job), for screenshots.
    std::function<void()> drawFrame;
};

void RegisterGameCommands(ControlSession& session, CommandContext context);

}  // namespace sup
