#pragma once
// The whole game in-process on the fixed step, its analytics going to the SDK stand-in. A case
// arranges the records the player would have reached, acts as the player does (taps by element
// name, game time passing) and reads the event names the SDK logged meanwhile, in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/core/Log.h"
#include "save/GameEconomy.h"

namespace sup::test {

struct EventsGame;

// One trigger of a sender family: the names `act` sends after `arrange`, exactly and in order.
struct EventCase {
    const char* name;
    std::function<void(EventsGame&)> arrange;
    std::function<void(EventsGame&)> act;
    std::vector<std::string> sent;
};

inline void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

inline std::string CaseNameOf(const ::testing::TestParamInfo<EventCase>& info) {
    return info.param.name;
}

struct EventsGame : ::testing::TestWithParam<EventCase> {
    // Screens' interstitials would cover the buttons a case taps.
    static constexpr const char* kNoAds = R"({"ads": {"dontshowAdInTesting": true}})";

    // A fresh game into the gameplay scene with the reporter ready, on the start panel.
    void Boot(const std::string& settings = kNoAds);
    // The same game started again on its data folder, as far as Boot goes.
    void Restart();
    void TearDown() override;
    // The case of the parameter: booted, arranged, then acted with only its names expected.
    void RunCase(const std::string& settings = kNoAds);

    void Seconds(float s);
    bool Until(const std::function<bool()>& done, float maxSeconds);
    // Taps the element as a finger would (it must take the tap), then lets `settle` pass.
    void Tap(const std::string& name, float settle = 0.5f);
    bool Shown(const std::string& name) const;
    // The names the SDK logged since the last call, oldest first.
    std::vector<std::string> Sent();

    // The records of a game at level index `level` with these served counts on the first two
    // levels; past the tutorial when tutorialDone. Saved, as the game would have left them.
    void Records(int level, int served0, int served1, bool tutorialDone, int tutorialState = 4);
    void Cash(int cash);
    // Shelf s bought, with `units` of each product in stock.
    void OwnShelf(int s, int units = 10);
    // The play button and its loading bar.
    void Play();
    // No customer walks in while a case plays with the screens.
    void NoCustomers();
    // Playing past the tutorial at level index `level` with its first `shelvesBought` shelves
    // (all up to the level's by default), with no customers.
    void PlayingAt(int level, int shelvesBought = -1);
    // The level's shelf offered at play taken up as far as the shop, which is closed again.
    void PastTheUnlockShelfPanel();
    // The level's last customer served and the level-complete panel's tap to continue.
    void CompleteTheLevel();
    GameEconomyData& Economy() const { return GameEconomy::Instance->gameEconomyData; }

    std::filesystem::path data;
    std::string settingsFile;
    ScopedLogCapture logs;
    std::unique_ptr<GameHost> host;
    std::size_t seen = 0;
};

}  // namespace sup::test
