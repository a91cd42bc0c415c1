// The animation system poses a crowd's characters together, on its threads when there are enough
// of them: bone by bone, they come out as posing them one after another leaves them, and the IK
// receivers run on the calling thread in the characters' order.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorIKReceiver.h"
#include "platform/anim/HumanoidController.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"

using namespace sup;

namespace {

using H = HumanoidController;
using B = HumanoidBone;

// More than enough to be worth the threads, and not a whole number of their shares.
constexpr int kCharacters = static_cast<int>(AnimationSystem::kAnimatorsWorthAThread) + 37;

struct ReceiverCalls {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
};

// Holds the right hand on a grip of the character's cart, like the carrying pose; every third
// character also plants its left foot.
class HoldsTheGrip : public Component, public AnimatorIKReceiver {
  public:
    HoldsTheGrip(int index, ReceiverCalls& calls, GameObject& grip)
        : index_(index), calls_(calls), grip_(grip) {}
    void OnApplyIK(Animator& animator) override {
        calls_.order.push_back(index_);
        calls_.threads.push_back(std::this_thread::get_id());
        animator.SetIKPositionWeight(IKGoal::RightHand, 1);
        animator.SetIKRotationWeight(IKGoal::RightHand, 0.5f);
        animator.SetIKPosition(IKGoal::RightHand, grip_.transform().position());
        animator.SetIKRotation(IKGoal::RightHand, grip_.transform().rotation());
        if (index_ % 3 != 0) return;
        animator.SetIKPositionWeight(IKGoal::LeftFoot, 1);
        animator.SetIKPosition(IKGoal::LeftFoot,
                               animator.transform().TransformPoint({-0.1f, 0.05f, 0.1f}));
    }

  private:
    int index_;
    ReceiverCalls& calls_;
    GameObject& grip_;
};

// Characters standing, walking and pushing carts at their own paces, under two shared parents
// that move and turn every frame, as customers stand under their spawn points.
struct Crowd {
    Crowd(World& world, int count) {
        holders = {&world.CreateObject("holderA"), &world.CreateObject("holderB")};
        holders[1]->transform().SetPosition({6, 0, -2});
        for (int i = 0; i < count; ++i) {
            GameObject& root = world.CreateObject("customer" + std::to_string(i), holders[i % 2]);
            root.transform().SetLocalPosition({0.7f * static_cast<float>(i % 9), 0, 0.9f * static_cast<float>(i / 9)});
            root.transform().SetLocalRotation(Quat::AngleAxis(17.0f * static_cast<float>(i), Vec3::Up()));
            rigs.push_back(&HumanoidRig::Build(root, 1.55f + 0.02f * static_cast<float>(i % 15)));
            Animator& animator = root.AddComponent<Animator>(H::Create());
            animator.SetFloat(H::kSpeed, 0.8f + 0.07f * static_cast<float>(i % 11));
            animators.push_back(&animator);
            GameObject& cart = world.CreateObject("cart", &root);
            cart.transform().SetLocalPosition({0, 0, 0.6f});
            GameObject& grip = world.CreateObject("grip", &cart);
            grip.transform().SetLocalPosition({0.2f, 1.0f, -0.3f});
            grip.transform().SetLocalRotation(Quat::Euler(0, 0, 90));
            root.AddComponent<HoldsTheGrip>(i, calls, grip);
        }
    }
    // What changes between frames: the parents move, characters start and stop walking.
    void Move(int frame) {
        holders[0]->transform().Rotate({0, 1.5f, 0});
        holders[1]->transform().Translate({0.01f, 0, 0.02f});
        for (std::size_t i = 0; i < animators.size(); ++i) {
            if ((i + static_cast<std::size_t>(frame)) % 13 != 0) continue;
            const std::string_view walk = i % 2 ? H::kHandCarryCartWalk : H::kSimpleWalk;
            animators[i]->SetBool(walk, !animators[i]->GetBool(walk));
        }
        calls = {};
    }

    std::vector<GameObject*> holders;
    std::vector<HumanoidRig*> rigs;
    std::vector<Animator*> animators;
    ReceiverCalls calls;
};

struct ThreadsCase {
    const char* name;
    int threads;
};
void PrintTo(const ThreadsCase& c, std::ostream* out) { *out << c.name; }

class PoseTogether : public ::testing::TestWithParam<ThreadsCase> {};

TEST_P(PoseTogether, BonesComeOutAsPosedOneAfterAnother) {
    World alone;  // no animation system: each animator poses in its own LateUpdate
    AnimationSystem system(GetParam().threads);
    World together;
    together.services().animation = &system;
    animation::InstallAnimationSystem(together);
    Crowd expected(alone, kCharacters);
    Crowd posed(together, kCharacters);

    std::vector<int> inOrder;
    for (int i = 0; i < kCharacters; ++i) inOrder.push_back(i);
    for (int frame = 0; frame < 45; ++frame) {
        SCOPED_TRACE(frame);
        expected.Move(frame);
        posed.Move(frame);
        alone.Tick(test::kFrame);
        together.Tick(test::kFrame);
        ASSERT_EQ(posed.calls.order, inOrder);
        for (const std::thread::id& id : posed.calls.threads)
            ASSERT_EQ(id, std::this_thread::get_id()) << "a receiver ran on another thread";
        for (int c = 0; c < kCharacters; ++c)
            for (std::size_t b = 0; b < kHumanoidBoneCount; ++b) {
                const Transform& want = expected.rigs[c]->bone(static_cast<B>(b))->transform();
                const Transform& got = posed.rigs[c]->bone(static_cast<B>(b))->transform();
                ASSERT_TRUE(got.localRotation() == want.localRotation() &&
                            got.localPosition() == want.localPosition())
                    << "character " << c << ", " << BoneName(static_cast<B>(b));
            }
    }
    EXPECT_NE(posed.rigs[1]->bone(B::RightHand)->transform().localRotation(), Quat::Identity())
        << "the hands were posed at all";
}

INSTANTIATE_TEST_SUITE_P(Threads, PoseTogether,
                         ::testing::Values(ThreadsCase{"CallingThreadOnly", 0},
                                           ThreadsCase{"OneWorker", 1},
                                           ThreadsCase{"ThreeWorkers", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
