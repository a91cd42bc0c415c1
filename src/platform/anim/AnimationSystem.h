#pragma once
// Poses the frame's animators together once every LateUpdate has run. Each animator's LateUpdate
// hands it over; the system then poses their rigs from their states, calls the IK receivers on
// the calling thread in the animators' order, and bends the limbs to the goals those set. The
// posing and the bending run side by side on a few threads of the system's own when there are
// enough animators to be worth them: each touches only its own rig, so the poses come out the
// same whatever the number of threads, and the same as posing the animators one after another.
//
// While the threads run, a rig's parents above its character are only read: a rig must not
// hang under another rig's bones.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace sup {

class Animator;
class World;

namespace anim {
class PoseWorkers;
}

class AnimationSystem {
  public:
    // threads: worker threads besides the calling one; 0 poses everything on the calling thread.
    explicit AnimationSystem(int threads = DefaultThreads());
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // What this machine can spare: the crowd's threads and the caller's run at the same time.
    static int DefaultThreads();
    // Fewer animators than this are posed on the calling thread: handing them to other threads
    // would cost more than it saves.
    static constexpr std::size_t kAnimatorsWorthAThread = 64;

    // An animator's LateUpdate hands it over for this frame.
    void Defer(Animator& animator);
    // Poses the animators handed over since the last run, in that order.
    void Run();
    // Poses these animators as one pass.
    void Pose(std::span<Animator* const> animators);

  private:
    // A pass whose animators share a rig runs on the calling thread alone.
    bool RigsAreShared(std::span<Animator* const> animators);

    int threads_;
    std::unique_ptr<anim::PoseWorkers> workers_;  // made by the first pass worth them
    std::vector<Animator*> deferred_;
    std::vector<Animator*> running_;
    std::uint64_t passes_ = 0;
    bool threadedLast_ = false;  // the last pass ran on the threads
};

namespace animation {
// Runs the world's animation system (Services::animation) after the late updates.
void InstallAnimationSystem(World& world);
}  // namespace animation

}  // namespace sup
