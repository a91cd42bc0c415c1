/*
 * Each test starts a one-second tween on an object, steps the world frame by frame and reads the
 * transform or the world's tween count, as tweens advance with the world's own scaled time.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenManager.h"
#include "support/Steps.h"

using namespace sup;

TEST(ObjectTweens, MoveReachesItsEndAndPauseFreezesIt) {
    World world;
    GameObject& o = world.CreateObject("bag");
    tween::Move(o, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    test::StepFrames(world, 30);
    // Thirty of sixty frames bring x to 5. One frame moves it by about 0.17, so the tolerance of
    // 0.2 allows for one frame either way.
    EXPECT_NEAR(o.transform().position().x, 5.0f, 0.2f);
    world.SetTimeScale(0);
    test::StepFrames(world, 60);
    EXPECT_NEAR(o.transform().position().x, 5.0f, 0.2f);
    world.SetTimeScale(1);
    // Ten frames more than the rest needs: the tween must stop at its end.
    test::StepFrames(world, 40);
    EXPECT_NEAR(o.transform().position().x, 10.0f, 1e-4);
}

TEST(ObjectTweens, TweenOfADestroyedObjectEndsQuietly) {
    World world;
    GameObject& o = world.CreateObject("product");
    bool completed = false;
    tween::Move(o, {0, 5, 0}, 1.0f).OnComplete([&] { completed = true; });
    world.Tick(1.0f / 60);
    world.Destroy(o);
    test::StepFrames(world, 90);
    EXPECT_FALSE(completed);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST(ObjectTweens, LocalPathPassesThroughItsWaypoints) {
    World world;
    GameObject& parent = world.CreateObject("counter");
    parent.transform().SetPosition({100, 0, 0});
    GameObject& item = world.CreateObject("item", &parent);
    PathOptions options;
    options.type = PathType::CatmullRom;
    tween::LocalPath(item, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1.0f, options).SetEase(Ease::Linear);
    test::StepFrames(world, 61);
    // The path is local: its last point (0, 1, 0) under a parent at x 100 is (100, 1, 0) in the
    // world.
    EXPECT_NEAR(item.transform().position().x, 100.0f, 1e-3);
    EXPECT_NEAR(item.transform().position().y, 1.0f, 1e-3);
}
