// GameManager's creation-time set-up: platform, the counter camera's field of view by screen
// size, the product copy counter, the lists, and the player's start placement.

#include <gtest/gtest.h>

#include <vector>

#include "checkout/GameManager.h"
#include "platform/core/DeviceInfo.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace sup {
namespace {

// Builds a small world around a GameManager and checks what its set-up leaves behind. The objects
// are put together between BeginBatch and EndBatch, so the fields a test fills in are in place
// when the creation step runs. Most results can be read straight after EndBatch; the player's
// placement belongs to the start step and needs a frame as well. The field of view is tested from
// a table that pairs a screen size and a list of known screens with the expected angle.
struct FovCase {
    const char* name;
    int width, height;
    std::vector<ScreenResolutions> entries;
    float expectedFov;
};

// An entry counts when both width and height match: 1920 by 1200 against 1920 by 1080 is a miss
// and gives 59. A miss on the first entry must not settle the result, as 2048 by 1536 still finds
// the second one and gives 72. With no entries at all the camera keeps its value.
std::vector<FovCase> FovCases() {
    const ScreenResolutions hd{{1920, 1080}, 60};
    const ScreenResolutions tablet{{2048, 1536}, 72};
    return {
        {"NoMatchGivesFiftyNine", 2400, 1080, {hd, tablet}, 59},
        {"FirstEntryMatches", 1920, 1080, {hd, tablet}, 60},
        {"MatchAfterAMiss", 2048, 1536, {hd, tablet}, 72},
        {"WidthAloneIsNoMatch", 1920, 1200, {hd}, 59},
        {"EmptyListKeepsTheScenesValue", 2400, 1080, {}, 45},
    };
}

class CounterFov : public ::testing::TestWithParam<FovCase> {};

TEST_P(CounterFov, FollowsTheScreenSize) {
    World world;
    DeviceInfo device;
    device.screenWidth = GetParam().width;
    device.screenHeight = GetParam().height;
    auto services = std::make_shared<Services>();
    services->device = &device;
    // The services go in before the GameManager is created, since its creation step reads the
    // screen size from them.
    world.SetServices(services);
    world.BeginBatch();
    VirtualCamera& counter = world.CreateObject("counterCamera").AddComponent<VirtualCamera>();
    // Differs from 59, 60 and 72, so an untouched camera can be told from each of the other
    // outcomes.
    counter.fieldOfView = 45;
    GameManager& game = world.CreateObject("GameManager").AddComponent<GameManager>();
    game.counterVirtualCamera = counter;
    game.predefinedScreenResolutions = GetParam().entries;
    world.EndBatch();
    EXPECT_FLOAT_EQ(counter.fieldOfView, GetParam().expectedFov);
    // The screen size is recorded from the device whether or not an entry matched.
    EXPECT_EQ(game.screenResolution.width, GetParam().width);
    EXPECT_EQ(game.screenResolution.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(GameManager, CounterFov, ::testing::ValuesIn(FovCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameManagerCreation, SetsThePlatformResetsTheCounterAndFindsThePlayerCamera) {
    World world;
    world.BeginBatch();
    GameObject& cameraHolder = world.CreateObject("PlayerFollowCamera");
    cameraHolder.SetTag("PlayerFollowCamera");
    // Nobody assigns this camera to the GameManager, so the pointer checked at the end can only
    // come from its own search.
    VirtualCamera& playerCamera = cameraHolder.AddComponent<VirtualCamera>();
    GameManager& game = world.CreateObject("GameManager").AddComponent<GameManager>();
    // Filled with values that are not the defaults, so the checks show a real reset.
    game.uniqueItemId = 41;
    game.itemsScannedIds = {"stale"};
    world.EndBatch();
    EXPECT_EQ(game.deviceCurrentPlatform, DeviceCurrentPlatform::Android);
    EXPECT_EQ(game.uniqueItemId, 0);
    EXPECT_TRUE(game.itemsScannedIds.empty());
    EXPECT_TRUE(game.movementSMList.empty());
    EXPECT_EQ(game.playerVirtualCamera.get(), &playerCamera);
}

TEST(GameManagerCreation, StartPlacesThePlayerAtTheStartPointsLocalValues) {
    World world;
    world.BeginBatch();
    GameObject& store = world.CreateObject("store");
    // Moves the parent so that local and world values differ: the start point is at x 102 in the
    // world and at x 2 locally. The player has no parent and must end at x 2, which shows that the
    // local values are the ones copied.
    store.transform().SetPosition({100, 0, 0});
    GameObject& start = world.CreateObject("playerStartPosition", &store);
    start.transform().SetLocalPosition({2, 1, -3});
    start.transform().SetLocalRotation(Quat::Euler({0, 90, 0}));
    GameObject& player = world.CreateObject("player");
    GameManager& game = world.CreateObject("GameManager").AddComponent<GameManager>();
    game.player = player;
    game.playerStartPosition = start;
    world.EndBatch();
    // The placement happens in the start step, which runs with the first frame and not at
    // EndBatch.
    world.Tick(1.0f / 60.0f);
    const Vec3 at = player.transform().position();
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.y, 1);
    EXPECT_FLOAT_EQ(at.z, -3);
    // The angle goes through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(player.transform().eulerAngles().y, 90, 0.01);
}

}  // namespace
}  // namespace sup
