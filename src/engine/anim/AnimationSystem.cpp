#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <functional>
#include <thread>

#include "engine/anim/PoseWorkers.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"

namespace sup {

namespace {

// Animators a thread takes at a time: enough that claiming them costs little beside posing them,
// few enough that the threads finish together.
constexpr std::size_t kAnimatorsPerPiece = 8;
// More threads than this wait on one another's memory more than they pose.
constexpr int kMaxThreads = 3;
// Busy while the animators pose: the calling thread and the crowd's two.
constexpr int kBusyThreads = 3;

}  // namespace

AnimationSystem::AnimationSystem(int threads) : threads_(std::max(threads, 0)) {}

AnimationSystem::~AnimationSystem() = default;

int AnimationSystem::DefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - kBusyThreads, 0, kMaxThreads);
}

void AnimationSystem::Defer(Animator& animator) {
    // The first of a frame: the threads wake while the late updates go on.
    if (deferred_.empty() && threadedLast_) workers_->Wake();
    deferred_.push_back(&animator);
}

void AnimationSystem::Run() {
    // The late updates are over: nothing hands over an animator while these pose.
    running_.swap(deferred_);
    Pose(running_);
    running_.clear();
}

bool AnimationSystem::RigsAreShared(std::span<Animator* const> animators) {
    for (Animator* a : animators) {
        HumanoidRig* rig = a->posing();
        if (!rig) continue;
        if (rig->posedInPass_ == passes_) return true;
        rig->posedInPass_ = passes_;
    }
    return false;
}

void AnimationSystem::Pose(std::span<Animator* const> animators) {
    ++passes_;
    for (Animator* a : animators) a->BeginPose();
    const bool threaded = threads_ > 0 && animators.size() >= kAnimatorsWorthAThread &&
                          !RigsAreShared(animators);
    if (threaded && !workers_) workers_ = std::make_unique<anim::PoseWorkers>(threads_);
    threadedLast_ = threaded;
    const auto forEach = [&](void (Animator::*step)()) {
        if (!threaded) {
            for (Animator* a : animators) (a->*step)();
            return;
        }
        const std::size_t pieces = (animators.size() + kAnimatorsPerPiece - 1) / kAnimatorsPerPiece;
        const std::function<void(std::size_t)> piece = [&](std::size_t p) {
            const std::size_t end = std::min((p + 1) * kAnimatorsPerPiece, animators.size());
            for (std::size_t i = p * kAnimatorsPerPiece; i < end; ++i) (animators[i]->*step)();
        };
        workers_->Run(pieces, piece);
    };

    forEach(&Animator::Pose);
    // Game code: on this thread, in order. A receiver may switch a later animator off, or move
    // what the characters stand on: the goals begin once every receiver has run.
    for (Animator* a : animators)
        if (a->isActiveAndEnabled()) a->CallIKReceivers();
    for (Animator* a : animators)
        if (a->isActiveAndEnabled()) a->BeginGoals();
    forEach(&Animator::SolveGoals);
    // Nothing more for the threads this frame: their cores go to the crowd, which moves on.
    if (threaded) workers_->Rest();
}

namespace animation {

void InstallAnimationSystem(World& world) {
    world.AddSystem(FramePhase::AfterLateUpdate, [](World& w, float) {
        if (AnimationSystem* system = w.services().animation) system->Run();
    });
}

}  // namespace animation

}  // namespace sup
