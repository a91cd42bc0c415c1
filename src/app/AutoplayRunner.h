#pragma once
// `superette --autoplay`: the bot plays the game from its data folder to the end of the last
// level. Exit code 0 once it is complete; 1 with the reason on standard error when the bot
// gives up.

#include <functional>

namespace sup {

class GameHost;
class CaptureSink;

// Runs the bot on a game the front end made; `stop` (optional) ends the run early.
int RunAutoplay(GameHost& host, const CaptureSink& logs, std::function<bool()> stop = {});

}  // namespace sup
