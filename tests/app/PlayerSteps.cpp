/*
 * Turns a player's moves into protocol commands and reads the results back from the game's
 * answers. Game time is advanced by explicit steps, so a move that sets off an animation also
 * steps through it before returning. ServeAtTheCounter chains the smaller moves, and the waiting
 * methods alternate a look at the game with a step.
 */
#include "PlayerSteps.h"

namespace sup::testing {

namespace {
constexpr double kTick = 0.1;
constexpr double kCounterRadius = 0.6;
constexpr double kSettleAtCounter = 1.5;   // the camera moves to the scanning view
constexpr double kDragHold = 0.3;          // held over the scanner long enough to scan
constexpr double kFlightToBasket = 1.2;
constexpr double kBagToCustomer = 4;
}  // namespace

std::vector<std::string> PlayerSteps::Texts(const std::string& name) {
    std::vector<std::string> texts;
    const Json answer = Send({{"cmd", "ui"}});
    // An element without a text adds an empty string, so Shown still counts it.
    for (const Json& element : answer["elements"])
        if (element["name"] == name) texts.push_back(element.value("text", ""));
    return texts;
}

std::string PlayerSteps::Bubble() {
    const std::vector<std::string> texts = Texts("tutorialInstructionText");
    return texts.empty() ? "" : texts.front();
}

std::string PlayerSteps::Tap(const std::string& name) {
    const Json answer = Send({{"cmd", "tap"}, {"target", name}});
    // An answer without ok counts as a failure, and one without error is returned whole as the
    // reason.
    if (answer.value("ok", false)) return "";
    return answer.value("error", answer.dump());
}

bool PlayerSteps::StepUntilShown(const std::string& name, double seconds) {
    // Looks before each step, so an element already shown costs no game time, and once more after
    // the last. Ten additions of 0.1 fall just short of 1, so a limit of 1 second takes 11 steps.
    for (double t = 0; t < seconds; t += kTick) {
        if (Shown(name)) return true;
        Step(kTick);
    }
    return Shown(name);
}

bool PlayerSteps::StepUntilBubble(const std::string& text, double seconds) {
    for (double t = 0; t < seconds; t += kTick) {
        if (Bubble() == text) return true;
        Step(kTick);
    }
    return Bubble() == text;
}

std::vector<std::string> PlayerSteps::Events() {
    std::vector<std::string> names;
    // Held in a local because the loop refers into it; a temporary State() would be gone before
    // the first pass.
    const Json state = State();
    for (const Json& event : state["analyticsEvents"]) names.push_back(event["name"]);
    return names;
}

bool PlayerSteps::WalkTo(const Json& where) {
    return Send({{"cmd", "walk"}, {"to", where}})["outcome"] == "arrived";
}

bool PlayerSteps::WalkToTheCounter() {
    const Json answer =
        Send({{"cmd", "walk"}, {"to", "playerPositionForScanning"}, {"radius", kCounterRadius}});
    if (answer["outcome"] != "arrived") return false;
    Step(kSettleAtCounter);
    return true;
}

bool PlayerSteps::LeaveTheCounter() {
    if (!Tap("exitViewButton").empty()) return false;
    Step(kSettleAtCounter);
    return true;
}

PlayerSteps::Json PlayerSteps::ProductsAtCounter() {
    const Json state = State();
    return state["checkout"]["productsAtCounter"];
}

bool PlayerSteps::DragAcrossTheScanner(const std::string& productId) {
    const Json dragged =
        Send({{"cmd", "drag"}, {"object", productId}, {"to", "scanner"}, {"hold", kDragHold}});
    if (!dragged.value("ok", false)) return false;
    Step(kFlightToBasket);
    return true;
}

bool PlayerSteps::ServeAtTheCounter() {
    if (!WalkToTheCounter()) return false;
    const Json products = ProductsAtCounter();
    if (products.empty()) return false;
    // The list was read once, before the first drag. A failed drag stops here with the earlier
    // products already scanned. Three products take 1.5 + 3 * 1.2 + 4 = 9.1 seconds of explicit
    // steps, besides the walk and the drags.
    for (const Json& product : products)
        if (!DragAcrossTheScanner(product["productId"])) return false;
    Step(kBagToCustomer);
    return true;
}

PlayerSteps::Json PlayerSteps::UntilSomeoneAtTheCounter(int maxSeconds) {
    for (int s = 0; s < maxSeconds; ++s) {
        // Steps before looking, so at least a second passes even if a customer is already waiting.
        Step(1);
        const Json state = State();
        for (const Json& c : state["customers"])
            if (c.contains("counter") && c["counter"]["freeThisCart"].get<bool>() &&
                c["countdowns"]["timerIsRunning"].get<bool>())
                return c;
    }
    return nullptr;
}

bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& event : events)
        if (at < wanted.size() && event == wanted[at]) ++at;
    return at == wanted.size();
}

}  // namespace sup::testing
