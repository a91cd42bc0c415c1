#include "HudFixture.h"

#include "boot/SelectSound.h"
#include "boot/SoundManager.h"
#include "assets/sounds/BuiltInClips.h"
#include "platform/core/World.h"
#include "save/FileHandler.h"

namespace sup::hud_test {

void HudRun::SetUp() {
    run = std::make_unique<save_test::GameRun>(folder.path());
    run->LoadGamePlay();
    ASSERT_TRUE(UIManager::instance);
    ASSERT_TRUE(SoundManager::Instance);
    SoundManager::Instance->audioClips.clear();
    for (std::string_view clip : BuiltInClipNames().first(kSelectSoundCount))
        SoundManager::Instance->audioClips.emplace_back(clip);
    widgets = BuildGameplayUi(run->world, run->content, ui());
    run->world.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    ads = &run->world.CreateObject("AdManager").AddComponent<CountingAdManager>();
    customer = &run->world.CreateObject("customer").AddComponent<CounterCustomer>();
    GameManager::instance->currentCustomerMovementFS = customer;
    test::StepFrames(run->world, 1);  // start steps
}

void HudRun::TearDown() {
    for (const LogLine& line : logs.sink().Lines(LogLevel::Error)) ADD_FAILURE() << line.text;
}

GameEconomyData HudRun::Saved() {
    auto read = FileHandler(*run->files).ReadFromJSON<GameEconomyData>(GameEconomy::kFileName);
    EXPECT_TRUE(read.value) << "the economy file reads back";
    return read.value ? *read.value : GameEconomyData{};
}

void HudRun::SetBalances(int cash, int rp) {
    economy().totalCash = cash;
    economy().totalRP = rp;
    ui().SetGameEconomyData();
}

}  // namespace sup::hud_test
