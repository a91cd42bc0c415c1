/*
 * Plays the first level by sending commands through `send_` and choosing the next action from two
 * sources: the screen and checkout state the game reports, and the economy file on disk. The saved
 * marker decides where PlayFirstLevel resumes, so a restarted game does not repeat purchases
 * already saved. Nothing here catches exceptions, so one thrown by `send_` ends the whole play at
 * once.
 */
#include "TutorialDriver.h"

#include <fstream>

namespace killrun {

namespace {

// A missing or unparsable file gives null, which the two readers below turn into the values of a
// new game.
nlohmann::json ReadSaved(const std::filesystem::path& path) {
    std::ifstream in(path);
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

}  // namespace

// The step is taken even when the tap failed.
bool TutorialDriver::Tap(const std::string& target, double settle) {
    const bool pressed = Do({{"cmd", "tap"}, {"target", target}}).value("ok", false);
    Step(settle);
    return pressed;
}

bool TutorialDriver::Shown(const std::string& name) {
    const Json answer = Do({{"cmd", "ui"}});
    for (const Json& element : answer["elements"])
        if (element.value("name", "") == name) return true;
    return false;
}

// Looks four times per second of stepping: 3 seconds make at most 12 looks, 0.25 apart.
bool TutorialDriver::StepUntilShown(const std::string& name, int seconds) {
    for (int i = 0; i < seconds * 4; ++i) {
        if (Shown(name)) return true;
        Step(0.25);
    }
    return false;
}

int TutorialDriver::SavedTutorialState() const {
    const nlohmann::json economy = ReadSaved(data_ / "GameEconomy");
    return economy.is_object() ? economy.value("tutorialCompletionState", 1) : 1;
}

int TutorialDriver::SavedLevel() const {
    const nlohmann::json economy = ReadSaved(data_ / "GameEconomy");
    return economy.is_object() ? economy.value("levelNumber", 0) : 0;
}

void TutorialDriver::BuyTheFirstShelf() {
    Tap("storeButton", 1);
    Tap("shelfCards[0]", 1);
    Tap("shelfGetButton", 6);
}

void TutorialDriver::OrderTheFirstStock() {
    Tap("marketPlaceButton", 1);
    for (int i = 0; i < 5; ++i) Tap("itemCard_0_" + std::to_string(i), 0.2);
    Tap("NextButton", 0.5);
    // Three taps on each of the five lines, 15 in all.
    for (int line = 0; line < 5; ++line)
        for (int tap = 0; tap < 3; ++tap) Tap("CartItem[" + std::to_string(line) + "]/plusButton", 0.2);
    Tap("payButton", 1);
    if (StepUntilShown("tapToContinueSellingButton", 30)) Tap("tapToContinueSellingButton", 1);
}

void TutorialDriver::BuyTheFirstCart() {
    Tap("storeButton", 1);
    Tap("cartCards[0]", 1);
    Tap("cartGetButton", 6);
}

// `seconds` counts the one-second waits, not the time spent scanning.
bool TutorialDriver::ServeNextCustomer(int seconds) {
    for (int s = 0; s < seconds; ++s) {
        if (Shown("tutorialCompleteContinueButton")) Tap("tutorialCompleteContinueButton", 1);
        const Json state = Do({{"cmd", "state"}})["state"];
        const Json& checkout = state["checkout"];
        const bool waiting = checkout.is_object() && checkout["customerAtCounter"].is_object() &&
                             !checkout["productsAtCounter"].empty();
        if (!waiting) {
            Step(1);
            continue;
        }
        Do({{"cmd", "walk"}, {"to", "playerPositionForScanning"}, {"radius", 0.6}});
        Step(1.5);
        // Asked again after the walk, and copied, so the list stays fixed while the drags change
        // the counter. Products already scanned or in the basket are skipped.
        const Json at = Do({{"cmd", "state"}})["state"]["checkout"]["productsAtCounter"];
        for (const Json& product : at) {
            if (product.value("inBasket", false) || product.value("scanned", false)) continue;
            Do({{"cmd", "drag"}, {"object", product["productId"]}, {"to", "scanner"}, {"hold", 0.3}});
            Step(1.2);
        }
        Step(4);
        return true;
    }
    return false;
}

// The marker is read from disk before each purchase, so a play can pass through all three or join
// at a later one: a saved 2 skips the shelf and starts with the order.
bool TutorialDriver::PlayFirstLevel() {
    Step(5);
    Tap("playButton", 3);
    if (SavedTutorialState() <= 1) BuyTheFirstShelf();
    if (SavedTutorialState() == 2) OrderTheFirstStock();
    if (SavedTutorialState() == 3) BuyTheFirstCart();
    // Closing a panel uses up one of the 12 visits too, which bounds the loop if the saved level
    // never moves.
    for (int visit = 0; visit < 12 && SavedLevel() == 0; ++visit) {
        if (Shown("tapToContinueButton")) {
            Tap("tapToContinueButton", 2);
            continue;
        }
        if (!ServeNextCustomer(240)) return false;
        if (StepUntilShown("tapToContinueButton", 3)) Tap("tapToContinueButton", 2);
    }
    return SavedLevel() >= 1;
}

}  // namespace killrun
