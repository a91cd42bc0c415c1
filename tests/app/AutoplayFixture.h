/*
 * Lets a test start a seeded game, have the bot play it to a condition, and compare records of the
 * same run: the files in the data folder, the texts on screen and the reported events. StartGame
 * must come before PlayUntil and Look, which both go through the bot it creates. The log sink is
 * added before the game exists, so it also collects messages from the start.
 */
#pragma once
// The autoplay bot on a fresh game in this process, and the check that at the end the saves,
// the analytics events and the HUD tell the same story.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "app/autoplay/AutoplayBot.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

namespace sup::testing {

class AutoplayFixture : public ::testing::Test {
  protected:
    using Json = BotView::Json;

    void SetUp() override {
        data_ = ScratchFolder("autoplay");
        std::filesystem::create_directories(data_);
        log::AddSink(logs_);
    }
    void TearDown() override {
        // The bot was built on the host, so it goes first; the sink stays until both are gone, and
        // the folder goes last, when no game uses it.
        bot_.reset();
        host_.reset();
        log::RemoveSink(logs_);
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    // A fresh game with this seed; `settings` (JSON text) becomes its --settings file.
    void StartGame(std::uint64_t seed, const std::string& settings = "") {
        AppOptions options;
        options.headless = true;
        options.dataDir = data_.string();
        options.contentDir = SUPERETTE_CONTENT;
        options.seed = seed;
        if (!settings.empty()) {
            const auto file = data_ / "settings.json";
            // The temporary stream closes at the end of this statement, so the text is on file
            // before GameHost::Create runs.
            std::ofstream(file) << settings;
            options.settingsFile = file.string();
        }
        std::string error;
        host_ = GameHost::Create(options, AudioDeviceKind::Null, error);
        // A fatal assertion returns from StartGame only, which keeps the bot from being built on a
        // null host.
        ASSERT_TRUE(host_) << error;
        bot_ = std::make_unique<AutoplayBot>(*host_, *logs_);
    }

    AutoplayResult PlayUntil(std::function<bool(const BotView&)> reached) {
        AutoplayGoal goal;
        goal.reached = std::move(reached);
        return bot_->Run(goal);
    }

    BotView Look() { return BotView(bot_->controls().FullState()); }

    Json Saved(const std::string& name) const {
        std::ifstream in(data_ / name);
        // With exceptions off, a missing or malformed file gives a discarded value; ExpectAllAgree
        // asserts on that before it looks inside.
        return Json::parse(in, nullptr, false);
    }

    std::vector<std::string> Events(const BotView& view) const {
        std::vector<std::string> names;
        for (const Json& e : view.state()["analyticsEvents"]) names.push_back(e["name"].get<std::string>());
        return names;
    }

    static bool Has(const std::vector<std::string>& events, const std::string& name) {
        return std::find(events.begin(), events.end(), name) != events.end();
    }

    // The saves, the HUD and the analytics events agree with the game's own records.
    void ExpectAllAgree(const BotView& view) {
        const Json economy = Saved("GameEconomy");
        const Json customers = Saved("customersData");
        ASSERT_FALSE(economy.is_discarded());
        ASSERT_FALSE(customers.is_discarded());
        EXPECT_EQ(economy["levelNumber"], view.Level());
        EXPECT_EQ(economy["totalCash"], view.Cash());
        EXPECT_EQ(economy["totalRP"], view.Rp());
        EXPECT_EQ(view.Text("TotalEarnedCashText"), std::to_string(view.Cash()));
        EXPECT_EQ(view.Text("RpText"), std::to_string(view.Rp()));
        // Level() counts from 0 and the text from 1: level 0 shows "1", and index 12 is the
        // highest shown, as "13".
        const int shown = std::min(view.Level(), 12);
        EXPECT_EQ(view.Text("LevelUpText"), std::to_string(shown + 1));
        EXPECT_EQ(view.Text("ServedCustomersText"),
                  std::to_string(view.Served(shown)) + "/" + std::to_string(view.Quota(shown)));
        const std::vector<std::string> events = Events(view);
        int servedEvents = 0;
        for (std::size_t level = 0; level < customers["Items"].size(); ++level) {
            const int served = customers["Items"][level]["totalServedCustomers"];
            EXPECT_EQ(served, view.Served(int(level))) << "level index " << level;
            // Items[0] pairs with "Lvl_1_C_Served". The event must occur once per served customer,
            // so a level nobody was served in must have none.
            const std::string name = "Lvl_" + std::to_string(level + 1) + "_C_Served";
            const int reported = int(std::count(events.begin(), events.end(), name));
            EXPECT_EQ(reported, served) << name;
            servedEvents += reported;
        }
        EXPECT_EQ(servedEvents, view.TotalServed());
        // With Level() at 2, levels 1 and 2 must have reported completion; the level at index 2 is
        // not asked about.
        for (int level = 1; level <= view.Level(); ++level)
            EXPECT_TRUE(Has(events, "GP_Lvl_" + std::to_string(level) + "_Completed")) << level;
        for (const Json& line : view.state()["log"]) EXPECT_NE(line["level"], "error") << line.dump();
    }

    std::filesystem::path data_;
    std::shared_ptr<CaptureSink> logs_ = std::make_shared<CaptureSink>();
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<AutoplayBot> bot_;
};

}  // namespace sup::testing
