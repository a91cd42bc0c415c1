/*
 * Plays the game turn by turn until a goal holds or a limit ends the run. Each turn takes a fresh
 * state reading, updates the result, tests the goal, the patience, the time limit and the cancel
 * callback in that order, and then starts play, lets the first willing skill act, or idles. The
 * skills share one memory that outlives the turns, while a view is good for its own turn alone. On
 * a stall, the Describe helpers turn the last view into the reason for giving up.
 */
#include "app/autoplay/AutoplayBot.h"

#include <ostream>
#include <sstream>

namespace sup {

namespace {

constexpr int kGameplayScene = 1;
constexpr double kIdleStep = 1.0;  // game seconds between turns when no skill has work

// What counts as getting on: a level, a served customer, a tutorial step.
std::string Progress(const BotView& view) {
    // The parts are compared as one text, so a change in any of them restarts the patience clock
    // in Run: serving a fourth customer turns "0/3/2/f" into "0/4/2/f".
    return std::to_string(view.Level()) + "/" + std::to_string(view.TotalServed()) + "/" +
           std::to_string(view.TutorialMarker()) + "/" + (view.TutorialCompleted() ? "t" : "f") +
           (view.GameCompleted() ? "/done" : "");
}

// The set of customer types belongs to one level, so a level change empties it and sets
// nextCartLook back to 0 before the current customers are added. Types are stored one lower than
// the state gives them: a customerType of 3 is kept as 2.
void NoteCustomers(const BotView& view, BotMemory& memory) {
    if (memory.level != view.Level()) {
        memory.level = view.Level();
        memory.customerTypesSeen.clear();
        memory.nextCartLook = 0;
    }
    for (const auto& c : view.state()["customers"])
        if (c.contains("customerType") && c["customerType"].is_number())
            memory.customerTypesSeen.insert(c["customerType"].get<int>() - 1);
}

// The parts of the reason the bot gives when it gives up, each what a player would look at.
void DescribeLevel(std::ostream& out, const BotView& view, double since) {
    // Levels are stored from zero and printed from one, so stored level 0 reads as level 1, while
    // Served and Quota still take the stored index.
    out << "no progress for " << int(view.time() - since) << " s of game time at level " << view.Level() + 1
        << " (served " << view.Served(view.Level()) << "/" << view.Quota(view.Level()) << ", cash "
        << view.Cash() << ")";
}

void DescribeTutorialBubble(std::ostream& out, const BotView& view) {
    if (const std::string bubble = view.Bubble(); !bubble.empty()) out << "; the tutorial says \"" << bubble << "\"";
}

// Where each product on the counter lies, as the player would find it.
void DescribeCounterProduct(std::ostream& out, const BotView::Json& product) {
    const auto& at = product["position"];
    // A second coordinate under 0.5 counts as the floor: [2, 0.1, 3] is reported there, [2, 0.9,
    // 3] is not, nor is a position without a numeric second entry.
    const bool onFloor = at.is_array() && at.size() > 1 && at[1].is_number() && at[1].get<double>() < 0.5;
    out << " " << product.value("productId", std::string("?")) << (product["screen"].is_null() ? " out of view" : "")
        << (onFloor ? " on the floor" : "") << (product.value("scanned", false) ? " scanned" : "")
        << (product.value("takesTouches", true) ? "" : " settled");
}

void DescribeCounter(std::ostream& out, const BotView& view) {
    const auto& checkout = view.state()["checkout"];
    out << "; player " << (view.AtCounter() ? "at" : "away from") << " the counter, "
        << (checkout.is_object() ? checkout["productsAtCounter"].size() : 0) << " products on it";
    if (!checkout.is_object()) return;
    for (const auto& product : checkout["productsAtCounter"]) DescribeCounterProduct(out, product);
}

// The camera shown and the panels open.
void DescribeScreen(std::ostream& out, const BotView& view) {
    out << "; camera " << view.state().value("activeVirtualCamera", std::string("-")) << "; panels:";
    for (const auto& e : view.state()["ui"]) {
        const std::string name = e.value("name", std::string());
        // The length test must come first, because size() - 5 wraps round for names shorter than
        // five characters. It also leaves out an element called just "Panel".
        if (name.size() > 5 && name.compare(name.size() - 5, 5, "Panel") == 0) out << " " << name;
    }
}

void DescribeGeneration(std::ostream& out, const BotView& view) {
    const auto& generation = view.state()["customerGeneration"];
    if (!generation.is_object()) return;
    out << "; generation: " << generation.value("sentToStoreCustomers", 0) << " sent, timer "
        << generation.value("generateCustomersTimer", 0.0) << (generation.value("generateCustomers", false) ? "" : ", off")
        << (generation.value("stopCustomerGeneration", false) ? ", stopped" : "");
}

// Each customer's walking state, and for a shopper its queue place and what it waits for.
void DescribeCustomer(std::ostream& out, const BotView::Json& c) {
    out << " " << c.value("customerName", c.value("name", std::string("?"))) << "="
        << (c.contains("state") && c["state"].is_string() ? c["state"].get<std::string>() : "-");
    // The queue, flags and stock fields below are read just for customers that have a counter
    // entry; the others end with their state.
    if (!c.contains("counter")) return;
    const auto& counter = c["counter"];
    out << "(queue " << counter.value("customerQueueIndex", -1) << (counter.value("isAtTopOfTheQueue", false) ? " top" : "")
        << (c["flags"].value("isCustomerWaitingForCart", false) ? " cart-wait" : "")
        << (c["outOfStock"]["bubble"].empty() ? "" : " missing") << ")";
}

void DescribeCustomers(std::ostream& out, const BotView& view) {
    out << "; customers:";
    for (const auto& c : view.state()["customers"]) DescribeCustomer(out, c);
}

}  // namespace

// The order here is the priority: Run asks the skills from first to last and stops at the first
// that acts. Panels come first because an open one would take or block the taps of the others, and
// cash gets its chance after the other five have declined.
AutoplayBot::AutoplayBot(GameHost& host, const CaptureSink& logs) : controls_(host, logs) {
    skills_.push_back(MakePanelsSkill());
    skills_.push_back(MakeTutorialSkill());
    skills_.push_back(MakeServingSkill());
    skills_.push_back(MakeShoppingSkill());
    skills_.push_back(MakeRestockingSkill());
    skills_.push_back(MakeCashSkill());
}

bool AutoplayBot::GameFinished(const BotView& view) { return view.GameCompleted(); }

// Returns true while play has not begun, which makes Run take a new reading instead of asking the
// skills. The step follows the tap whether or not it was accepted, so a refused press still lets
// time pass and is tried again next turn.
bool AutoplayBot::StartPlay(const BotView& view) {
    if (view.InGameplay()) return false;
    // The loading scene, then the start panel's play button and its loading bar.
    if (view.Shown("playButton")) {
        lastDone_ = "tap playButton";
        controls_.Tap("playButton");
        controls_.Step(2.5);
    } else {
        controls_.Step(kIdleStep);
    }
    return true;
}

std::string AutoplayBot::Stuck(const BotView& view, double since) const {
    std::ostringstream out;
    DescribeLevel(out, view, since);
    DescribeTutorialBubble(out, view);
    DescribeCounter(out, view);
    DescribeScreen(out, view);
    DescribeGeneration(out, view);
    DescribeCustomers(out, view);
    out << "; last action: " << (lastDone_.empty() ? "none" : lastDone_);
    return out.str();
}

AutoplayResult AutoplayBot::Run(const AutoplayGoal& goal) {
    const auto reached = goal.reached ? goal.reached : [](const BotView& v) { return GameFinished(v); };
    AutoplayResult result;
    // Progress never returns an empty text, so the first turn differs from this one and starts the
    // patience clock at the game's current time, even when the game was already hours in.
    std::string progress;
    double progressAt = 0;
    while (true) {
        const BotView view(controls_.State());
        result.gameSeconds = view.time();
        // The scene test lets the figures be recorded once the store scene is there, before
        // isGameStarted turns true. In other scenes the last recorded figures stay.
        if (view.InGameplay() || view.state().value("scene", 0) == kGameplayScene) {
            result.level = view.Level();
            result.totalServed = view.TotalServed();
            result.cash = view.Cash();
            result.rp = view.Rp();
        }
        // Tested ahead of the limits, so a goal met on the very turn the time runs out still
        // counts as success.
        if (view.InGameplay() && reached(view)) {
            result.reached = true;
            result.reason = "reached at level " + std::to_string(view.Level() + 1);
            break;
        }
        // With a patience of 600 and the last change seen at 1000 s, the run ends at the first
        // reading later than 1600 s.
        if (const std::string now = Progress(view); now != progress) {
            progress = now;
            progressAt = view.time();
        } else if (view.time() - progressAt > goal.patienceSeconds) {
            result.reason = Stuck(view, progressAt);
            break;
        }
        if (view.time() > goal.maxGameSeconds) {
            result.reason = "still not done after " + std::to_string(int(view.time())) + " s of game time";
            break;
        }
        // Asked between turns, so an action already under way is completed first.
        if (goal.cancelled && goal.cancelled()) {
            result.reason = "stopped before the end";
            break;
        }
        if (StartPlay(view)) continue;
        NoteCustomers(view, memory_);
        bool acted = false;
        for (const auto& skill : skills_) {
            // Cleared before each skill is asked, so that text left by one that wrote an action
            // and then declined is not traced under the next one's name.
            memory_.lastAction.clear();
            if (!skill->Act(controls_, view, memory_)) continue;
            acted = true;
            // A skill that merely waited leaves the text empty, and lastDone_ then keeps the last
            // real action for the give-up reason.
            if (!memory_.lastAction.empty()) lastDone_ = memory_.lastAction;
            if (goal.trace && !memory_.lastAction.empty())
                *goal.trace << int(view.time()) << " s, level " << view.Level() + 1 << ", cash " << view.Cash()
                            << ": " << skill->Name() << ": " << memory_.lastAction << "\n";
            // One action per turn: the view was read before it and no longer describes the game.
            break;
        }
        // With no skill at work, this step is what moves game time on towards the limits.
        if (!acted) controls_.Step(kIdleStep);
    }
    // The memory and the command count belong to the bot and are not reset by Run, so a second run
    // on the same bot reports totals that include the first.
    result.memory = memory_;
    result.commands = controls_.commandsSent();
    return result;
}

std::string Describe(const AutoplayResult& r) {
    std::ostringstream out;
    out << (r.reached ? "autoplay: " : "autoplay gave up: ") << r.reason << " after " << int(r.gameSeconds)
        << " s of game time; level " << r.level + 1 << ", served " << r.totalServed << ", cash " << r.cash
        << ", RP " << r.rp << "; " << r.memory.productsDragged << " products scanned, " << r.memory.ordersPaid
        << " orders, " << r.memory.cartsBought << " carts, " << r.memory.shelvesBought << " shelves, "
        << r.memory.adsClosed << " ads closed, " << r.memory.rewardedWatched << " rewarded videos; " << r.commands << " commands";
    return out.str();
}

}  // namespace sup
