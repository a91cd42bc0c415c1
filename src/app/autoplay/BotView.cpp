/*
 * Answers the skills' questions from one JSON reading, taken over at construction and not changed
 * afterwards. Lookups chain through At, which yields a shared null for a missing key, a wrong type
 * or an index out of range, and Int, Bool and Ints turn that null into a default, so the chains
 * need no checks between their steps. The names of the elements on screen are gathered once in the
 * constructor for Shown and the prefix search, while Text goes back to the JSON.
 */
#include "app/autoplay/BotView.h"

#include <algorithm>

namespace sup {

namespace {

using BJson = BotView::Json;

// At returns references, so its "nothing there" value has to outlive the call; a local null would
// leave them dangling.
const BJson& Null() {
    static const BJson null;
    return null;
}

const BJson& At(const BJson& j, const char* key) {
    if (!j.is_object()) return Null();
    const auto it = j.find(key);
    return it == j.end() ? Null() : *it;
}

// A negative int cast to size_t becomes a huge index and fails the range test, so Served(-1) gives
// 0 instead of reading outside the array.
const BJson& At(const BJson& j, std::size_t index) {
    if (!j.is_array() || index >= j.size()) return Null();
    return j[index];
}

int Int(const BJson& j, int fallback = 0) { return j.is_number() ? j.get<int>() : fallback; }
// Just a real JSON true counts; a 1 or the text "true" reads as false.
bool Bool(const BJson& j) { return j.is_boolean() && j.get<bool>(); }

// An entry that is not a number becomes 0 instead of being dropped, so the later entries keep
// their positions.
std::vector<int> Ints(const BJson& j) {
    std::vector<int> out;
    if (j.is_array())
        for (const BJson& v : j) out.push_back(Int(v));
    return out;
}

}  // namespace

BotView::BotView(BJson state) : state_(std::move(state)) {
    // A missing ui section comes back as null, which iterates zero times and leaves nothing shown.
    for (const BJson& e : At(state_, "ui"))
        if (e.contains("name")) shown_.push_back(e["name"].get<std::string>());
}

double BotView::time() const { return At(state_, "time").is_number() ? state_["time"].get<double>() : 0; }
// Without a value the game is taken as running. PanelsSkill relies on this number, waiting while
// it is above 0 before it taps the tutorial-complete button.
double BotView::timeScale() const {
    return At(state_, "timeScale").is_number() ? state_["timeScale"].get<double>() : 1;
}

bool BotView::Shown(const std::string& name) const {
    return std::find(shown_.begin(), shown_.end(), name) != shown_.end();
}

// An element that is not shown and one without text both give an empty string; use Shown to tell
// them apart.
std::string BotView::Text(const std::string& name) const {
    for (const BJson& e : At(state_, "ui"))
        if (e.value("name", std::string()) == name) return e.value("text", std::string());
    return {};
}

std::string BotView::Bubble() const { return Text("tutorialInstructionText"); }

// rfind with position 0 can match at the very start alone, which makes it a starts-with test.
std::string BotView::FirstShownStartingWith(const std::string& prefix) const {
    for (const std::string& name : shown_)
        if (name.rfind(prefix, 0) == 0) return name;
    return {};
}

const BJson& BotView::Economy() const { return At(state_, "gameEconomyData"); }

bool BotView::InGameplay() const {
    return Int(At(state_, "scene"), -1) == 1 && Bool(At(At(state_, "player"), "isGameStarted"));
}
int BotView::Level() const { return Int(At(Economy(), "levelNumber")); }
int BotView::Cash() const { return Int(At(Economy(), "totalCash")); }
int BotView::Rp() const { return Int(At(Economy(), "totalRP")); }
bool BotView::TutorialCompleted() const { return Bool(At(Economy(), "isTutorialCompleted")); }
int BotView::TutorialMarker() const { return Int(At(Economy(), "tutorialCompletionState")); }
bool BotView::GameCompleted() const { return Bool(At(Economy(), "isGameCompleted")); }

int BotView::Served(int level) const {
    return Int(At(At(At(state_, "levelWiseCustomersDataList"), std::size_t(level)), "totalServedCustomers"));
}

int BotView::TotalServed() const {
    int total = 0;
    for (const BJson& l : At(state_, "levelWiseCustomersDataList")) total += Int(At(l, "totalServedCustomers"));
    return total;
}

int BotView::Quota(int level) const {
    return Int(At(At(At(state_, "levelWiseCustomersDataList"), std::size_t(level)), "numberOfCustomersNeedToServe"));
}

// A reading without economy data counts as the tutorial, since TutorialCompleted is then false,
// and this keeps CashSkill from acting on it.
bool BotView::InTutorial() const { return !TutorialCompleted() || (Level() == 1 && Served(1) <= 1); }

bool BotView::AtCounter() const { return Bool(At(At(state_, "checkout"), "isPlayerAtCounter")); }

bool BotView::CutScenePlaying() const {
    return Bool(At(At(state_, "cutScenes"), "isCutScenePlaying"));
}

// Returns copies, which stay valid after the view is gone. A product without takesTouches is left
// out here, whereas the bot's give-up report treats that missing field as true.
std::vector<BJson> BotView::ProductsToScan() const {
    std::vector<BJson> out;
    for (const BJson& p : At(At(state_, "checkout"), "productsAtCounter"))
        if (Bool(At(p, "takesTouches")) && !Bool(At(p, "scanned")) && !Bool(At(p, "inBasket")) &&
            !Bool(At(p, "flying")) && !Bool(At(p, "held")) && At(p, "productId").is_string())
            out.push_back(p);
    return out;
}

// A customer without a counter entry fails at the first test, and one already marked as served no
// longer counts even while its timer runs.
bool BotView::CustomerWaitsAtCounter() const {
    for (const BJson& c : At(state_, "customers")) {
        const BJson& counter = At(c, "counter");
        if (Bool(At(counter, "freeThisCart")) && Bool(At(At(c, "countdowns"), "timerIsRunning")) &&
            !Bool(At(At(c, "flags"), "isCustomerServed")))
            return true;
    }
    return false;
}

int BotView::ShelfCount() const { return int(At(state_, "shelvesDataList").size()); }

// The object test rejects an index past the list, which would otherwise pass as bought because a
// missing lockedStatus reads as false.
bool BotView::ShelfBought(int shelf) const {
    const BJson& s = At(At(state_, "shelvesDataList"), std::size_t(shelf));
    return s.is_object() && !Bool(At(s, "lockedStatus"));
}

int BotView::ShelfPrice(int shelf) const {
    return Int(At(At(At(state_, "shelvesDataList"), std::size_t(shelf)), "shelfPrice"));
}

// Falls back to 1, so the first shelf still counts when the number is absent.
int BotView::ShelvesForCustomers() const { return Int(At(state_, "totalUnlockedShleves"), 1); }

// Stock comes from shelvesDataListHolder while the prices below come from shelvesDataList; a shelf
// absent from its list gives an empty vector.
std::vector<int> BotView::Stock(int shelf) const {
    return Ints(At(At(At(At(state_, "shelvesDataListHolder"), std::size_t(shelf)), "items"), "availableQuantity"));
}

std::vector<int> BotView::BuyingPrices(int shelf) const {
    return Ints(At(At(At(At(state_, "shelvesDataList"), std::size_t(shelf)), "items"), "itemPrice"));
}

int BotView::CartTypes() const { return int(At(state_, "cartsList").size()); }

int BotView::CartsOwned(int type) const {
    return Int(At(At(At(state_, "cartsList"), std::size_t(type)), "maxAvailableCarts"));
}

int BotView::CartsFree(int type) const {
    return Int(At(At(At(state_, "cartsList"), std::size_t(type)), "availableCarts"));
}

bool BotView::CustomersWaitForCart(int type) const {
    return Bool(At(At(state_, "waitingForCarts"), std::size_t(type)));
}

int BotView::CartPrice(int type) const {
    // The shop card's price label, "<sprite=0> 300", read while the shop shows it.
    const std::string text = Text("cartPrice[" + std::to_string(type) + "]");
    // Despite its name, digit is the index of the last space: 10 in "<sprite=0> 300", so the text
    // from 11 on, "300", is parsed. The 0 inside the tag is never reached.
    const auto digit = text.find_last_of(' ');
    if (text.empty() || digit == std::string::npos) return -1;
    try {
        return std::stoi(text.substr(digit + 1));
    } catch (const std::exception&) {
        // stoi throws when no number follows the space or it does not fit an int. The -1 means the
        // price is unknown, which callers must keep apart from a real price.
        return -1;
    }
}

}  // namespace sup
