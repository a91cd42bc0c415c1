#pragma once
// A player's moves through the control protocol, each one small step: press a named button, read
// the tutorial's bubble, walk to the counter, drag a product across the scanner, serve whoever
// stands at the counter. A failed step answers false (or the game's reason) instead of stopping,
// so a test can say what it expected and a scripted run can decide what to do next.

#include <string>
#include <vector>

#include "GameProcess.h"

namespace sup::testing {

class PlayerSteps {
  public:
    using Json = GameProcess::Json;

    explicit PlayerSteps(GameProcess& game) : game_(game) {}

    Json Send(const Json& command) { return game_.Send(command); }
    Json State() { return Send({{"cmd", "state"}})["state"]; }
    void Step(double seconds) { Send({{"cmd", "step"}, {"seconds", seconds}}); }

    // The texts of the shown elements of that name, in the order they are listed.
    std::vector<std::string> Texts(const std::string& name);
    bool Shown(const std::string& name) { return !Texts(name).empty(); }
    // The tutorial bubble's text; empty while it is hidden.
    std::string Bubble();
    // Presses a button as a finger would; empty when it was pressed, else the game's reason.
    std::string Tap(const std::string& name);
    // Steps a tenth of a second at a time until the element is shown (or the bubble reads
    // `text`); false when it did not happen within `seconds`.
    bool StepUntilShown(const std::string& name, double seconds);
    bool StepUntilBubble(const std::string& text, double seconds);
    // The names of the analytics events reported so far, in order.
    std::vector<std::string> Events();

    // Walks until the player stands there (a named object or [x, z]); false when stuck.
    bool WalkTo(const Json& where);
    bool WalkToTheCounter();
    // Leaves the scanning view by its exit button; false when it was not shown.
    bool LeaveTheCounter();
    // The products of the customer at the counter, as `state.checkout.productsAtCounter`.
    Json ProductsAtCounter();
    // Picks a counter product, holds it over the scanner and lets go (it flies into the basket).
    bool DragAcrossTheScanner(const std::string& productId);
    // Walks to the counter and drags each product of the customer there across the scanner.
    bool ServeAtTheCounter();
    // Steps a second at a time until a customer's products lie on the counter with its clock
    // running; its state entry, or null.
    Json UntilSomeoneAtTheCounter(int maxSeconds);

  private:
    GameProcess& game_;
};

// Whether `wanted` appears in `events` in that order (other events may come between).
bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted);

}  // namespace sup::testing
