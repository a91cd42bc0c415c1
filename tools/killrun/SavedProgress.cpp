/*
 * Turns a data folder into a Progress plus a list of problems, then compares two such readings to
 * find what was lost. Inspect reads each JSON save through ReadJson, which notes a problem instead
 * of throwing on torn text, and pulls the fields out with lenient helpers. The economy file
 * decides whether the other three saves must exist. Regressions takes an earlier and a later
 * Progress and returns one sentence per loss.
 */
#include "SavedProgress.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

namespace killrun {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// A file that cannot be opened gives an empty string, so a missing analytics log counts as zero
// events.
std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file's JSON, or null with a problem noted when it is there but does not parse. A file
// that is not there is null without a problem when it need not be yet.
Json ReadJson(const fs::path& path, bool needed, std::vector<std::string>& problems) {
    if (!fs::exists(path)) {
        if (needed) problems.push_back(path.filename().string() + " is missing");
        return nullptr;
    }
    // With exceptions turned off, a parse error comes back as a discarded value. A file cut short
    // therefore ends up as a noted problem, and so does valid JSON whose top level is not an
    // object.
    Json parsed = Json::parse(Text(path), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problems.push_back(path.filename().string() + " is not a whole JSON object");
        return nullptr;
    }
    return parsed;
}

// The pointer points into `wrapper`, which must outlive it. A null wrapper returns quietly because
// ReadJson has already noted whatever was wrong with that file.
const Json* Items(const Json& wrapper, const std::string& name, std::vector<std::string>& problems) {
    if (wrapper.is_null()) return nullptr;
    const auto items = wrapper.find("Items");
    if (items == wrapper.end() || !items->is_array()) {
        problems.push_back(name + " has no \"Items\" array");
        return nullptr;
    }
    return &*items;
}

// A missing key or a value of another type reads as 0 and notes no problem.
int Int(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
}

bool Bool(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

int Progress::totalServed() const { return std::accumulate(served.begin(), served.end(), 0); }
int Progress::totalRefused() const { return std::accumulate(refused.begin(), refused.end(), 0); }

// `data` must exist, since the directory listing at the end throws otherwise.
Inspection Inspect(const fs::path& data) {
    Inspection result;
    Progress& p = result.progress;
    std::vector<std::string>& problems = result.problems;

    const Json economy = ReadJson(data / "GameEconomy", false, problems);
    // A damaged economy file is null as well, so `started` stays false, but then a problem has
    // been noted.
    p.started = !economy.is_null();
    if (p.started) {
        p.level = Int(economy, "levelNumber");
        p.tutorialState = Int(economy, "tutorialCompletionState");
        p.tutorialCompleted = Bool(economy, "isTutorialCompleted");
        p.gameCompleted = Bool(economy, "isGameCompleted");
        p.rp = Int(economy, "totalRP");
        // Regressions does not compare cash, which a purchase may lower.
        p.cash = Int(economy, "totalCash");
    }
    // The owners write their files one after another at the first start.
    const bool needed = p.started;
    const Json customers = ReadJson(data / "customersData", needed, problems);
    const Json shelvesFile = ReadJson(data / "ShelvesData", needed, problems);
    const Json cartsFile = ReadJson(data / "CartsData", needed, problems);
    // Both counts are pushed for each level, so `served` and `refused` have the same length;
    // Regressions indexes them together.
    if (const Json* levels = Items(customers, "customersData", problems))
        for (const Json& level : *levels) {
            p.served.push_back(Int(level, "totalServedCustomers"));
            p.refused.push_back(Int(level, "numberOfCustomersRefusedToServe"));
        }
    // A shelf without the key counts as locked.
    if (const Json* shelves = Items(shelvesFile, "ShelvesData", problems))
        for (const Json& shelf : *shelves) p.unlockedShelves += shelf.value("lockedStatus", true) ? 0 : 1;
    if (const Json* carts = Items(cartsFile, "CartsData", problems))
        for (const Json& cart : *carts) p.cartsOwned.push_back(Int(cart, "maxAvailableCarts"));
    // Read only for the problems they may add; the returned JSON is dropped. Neither file has to
    // exist.
    ReadJson(data / "preferences.json", false, problems);
    ReadJson(data / "notifications.json", false, problems);

    const std::string events = Text(data / "analytics_events.log");
    // Only ended lines count: a log holding two full lines and a torn third gives 2.
    for (const char c : events) p.analyticsEvents += c == '\n' ? 1 : 0;

    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt") != std::string::npos)
            problems.push_back(name + ": a damaged file was kept aside");
    }
    return result;
}

// The order of arguments matters: `before` is the older reading. Nothing can be lost from a game
// that had not started.
std::vector<std::string> Regressions(const Progress& before, const Progress& now) {
    std::vector<std::string> lost;
    if (!before.started) return lost;
    // Without an economy file the remaining fields are mostly defaults, so one message replaces a
    // list of them.
    if (!now.started) return {"the economy file is gone"};
    const auto check = [&](bool kept, const std::string& what) {
        if (!kept) lost.push_back(what);
    };
    check(now.level >= before.level, "the level went back from " + std::to_string(before.level) +
                                         " to " + std::to_string(now.level));
    check(now.tutorialState >= before.tutorialState,
          "the tutorial marker went back from " + std::to_string(before.tutorialState) + " to " +
              std::to_string(now.tutorialState));
    // A flag may turn from false to true, but not back.
    check(now.tutorialCompleted || !before.tutorialCompleted, "the tutorial is no longer complete");
    check(now.gameCompleted || !before.gameCompleted, "the game is no longer complete");
    check(now.unlockedShelves >= before.unlockedShelves, "an unlocked shelf was locked again");
    check(now.analyticsEvents >= before.analyticsEvents,
          "analytics events were lost (" + std::to_string(before.analyticsEvents) + " before, " +
              std::to_string(now.analyticsEvents) + " now)");
    // The loop follows the older list. A level now absent reads as 0, so served {5, 2} followed by
    // {5} reports level index 1 going back from 2 to 0.
    for (std::size_t i = 0; i < before.served.size(); ++i) {
        const int served = i < now.served.size() ? now.served[i] : 0;
        const int refused = i < now.refused.size() ? now.refused[i] : 0;
        check(served >= before.served[i], "level index " + std::to_string(i) + ": served went back from " +
                                              std::to_string(before.served[i]) + " to " + std::to_string(served));
        check(refused >= before.refused[i], "level index " + std::to_string(i) + ": refused went back");
    }
    // Here an absent entry is a loss even if the old count was 0.
    for (std::size_t i = 0; i < before.cartsOwned.size(); ++i)
        check(i < now.cartsOwned.size() && now.cartsOwned[i] >= before.cartsOwned[i],
              "carts of type " + std::to_string(i + 1) + " were lost");
    // A refusal takes 10 points and is counted nowhere in the saves, and the last scan of a
    // customer earns them before the customer counts as served, so the points are checked only
    // to move in their steps of 10.
    check((before.rp - now.rp) % 10 == 0, "respect points went from " + std::to_string(before.rp) +
                                               " to " + std::to_string(now.rp) + ", not in steps of 10");
    return lost;
}

// The stored level counts from 0, so 0 is printed as "level 1".
std::string Describe(const Progress& p) {
    if (!p.started) return "not started";
    return "level " + std::to_string(p.level + 1) + ", served " + std::to_string(p.totalServed()) +
           ", RP " + std::to_string(p.rp) + ", cash " + std::to_string(p.cash) + ", tutorial " +
           std::to_string(p.tutorialState) + (p.gameCompleted ? ", game complete" : "");
}

}  // namespace killrun
