#pragma once
// The running game: the objects of the loaded scene (and those kept across loads), the frame
// loop in its fixed order, time, routines, delayed calls, scenes by index, templates, the
// random source and the services the app plugged in.
//
// One frame (Tick):
//   frame-start systems -> start steps of new components -> physics steps (fixed 0.02 s, accumulated) with their
//   FixedUpdate and triggers -> main-thread work -> before-update systems (a large crowd's new
//   poses) -> Update -> routines -> delayed calls -> tweens -> after-update systems (navigation)
//   -> LateUpdate -> after-late-update systems (animation) -> draw (poses, sound) -> end-of-frame routines ->
//   deferred destroys -> a requested scene load.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"

namespace sup {

class Services;

// Where engine systems plug into the frame.
enum class FramePhase {
    FrameStart,   // first, once the frame's time is set (services finishing last frame's work)
    FixedStep,    // after FixedUpdate, once per physics step (physics, triggers)
    BeforeUpdate, // after the fixed steps and the starts, before every Update
    AfterUpdate,  // after routines, delayed calls and tweens (navigation, sound)
    AfterLateUpdate,  // after every LateUpdate (the animators' posing)
    Draw,             // after those
};

class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- frame loop
    void Tick(float realDeltaSeconds);
    const Time& time() const { return time_; }
    void SetTimeScale(float scale);
    float timeScale() const { return time_.timeScale; }
    using SystemId = std::uint64_t;
    SystemId AddSystem(FramePhase phase, std::function<void(World&, float dt)> step);
    void RemoveSystem(SystemId id);

    // ---- objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroyed at the end of the frame (or after delay seconds of scaled time), with its children.
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component);
    void KeepAcrossScenes(GameObject& root);
    GameObject* FindById(std::uint64_t id) const;
    // Active objects only, as a scene search would see them.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Any object, active or not: for tools and tests that address objects by name.
    GameObject* FindIncludingInactive(std::string_view name) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const TypedComponent& e : ComponentsOf<T>())
            if (Visible(*e.component, includeInactive)) return static_cast<T*>(e.typed);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const TypedComponent& e : ComponentsOf<T>())
            if (Visible(*e.component, includeInactive)) out.push_back(static_cast<T*>(e.typed));
        return out;
    }
    // Like FindComponents without building a list; fn must not add or remove components.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn, bool includeInactive = false) const {
        for (const TypedComponent& e : ComponentsOf<T>())
            if (Visible(*e.component, includeInactive)) fn(*static_cast<T*>(e.typed));
    }
    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }
    // Grows whenever objects go: whoever keeps plain pointers to objects looks at them again.
    std::uint64_t destroyCount() const { return destroyCount_; }
    std::size_t ComponentCount() const { return components_.size(); }

    // ---- templates: named factories that fill a new object
    using TemplateBuilder = std::function<void(GameObject& root)>;
    void RegisterTemplate(std::string name, TemplateBuilder build);
    bool HasTemplate(std::string_view name) const;
    // Null (with an error logged) for an unknown template name.
    GameObject* Instantiate(std::string_view templateName, Vec3 position = {}, Quat rotation = {},
                            GameObject* parent = nullptr);

    // Creation steps (Awake, OnEnable) of objects made inside a batch wait for the batch's end,
    // so builders can wire references first. Scene loads and Instantiate run in a batch.
    void BeginBatch();
    void EndBatch();

    // ---- scenes by index
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(int index, std::string name, SceneBuilder build);
    // Applied at the end of the current frame, or at once outside a frame. An unknown index logs
    // an error and changes nothing.
    void LoadScene(int index);
    int sceneIndex() const { return sceneIndex_; }
    const std::string& sceneName() const;
    bool IsSceneRegistered(int index) const { return scenes_.count(index) != 0; }

    // ---- routines and delayed calls (components call these through their own members)
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return *tweens_; }
    void InvokeLater(const Component& owner, std::string_view name, float delay, float repeat,
                     std::function<void()> call);
    void CancelCall(const Component& owner, std::string_view name);
    void CancelAllInvokes(const Component& owner);
    bool IsCallPending(const Component& owner, std::string_view name) const;

    // ---- shared facilities
    Random& random() { return random_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    // Engine services plugged in by the app (physics, navigation, audio, input, ...).
    Services& services() { return *services_; }
    const Services& services() const { return *services_; }
    void SetServices(std::shared_ptr<Services> services);

    // Sends OnTriggerEnter/Stay/Exit to the components of both objects (physics calls this).
    enum class TriggerPhase { Enter, Stay, Exit };
    void DeliverTrigger(TriggerPhase phase, GameObject& trigger, GameObject& other);

    // Called by GameObject and Component; not for game code.
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& component);

private:
    // Components of one type in creation order, found once and then kept up to date as
    // components come and go: searches by type run every frame, attaching and destroying often.
    struct TypedComponent {
        Component* component;
        void* typed;  // the same object as the searched type
    };
    struct TypeCache {
        void* (*match)(Component&) = nullptr;  // the component as the type, or null
        std::vector<TypedComponent> entries;
    };
    template <class T>
    const std::vector<TypedComponent>& ComponentsOf() const {
        auto [it, added] = typeCaches_.try_emplace(std::type_index(typeid(T)));
        TypeCache& cache = it->second;
        if (added) {
            cache.match = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
            for (Component* c : components_)
                if (void* t = cache.match(*c)) cache.entries.push_back({c, t});
        }
        return cache.entries;
    }
    // Takes the components out of the lists of the types they are.
    void ForgetInCaches(const std::vector<Component*>& gone);

    struct Delayed {
        const Component* owner;
        std::weak_ptr<const void> life;
        std::string name;
        double due;
        float repeat;  // 0 = once
        std::function<void()> call;
        bool cancelled;
    };
    struct PendingDestroy {
        std::uint64_t id;
        double due;
    };
    struct System {
        SystemId id;
        FramePhase phase;
        std::function<void(World&, float)> step;
    };
    struct Scene {
        std::string name;
        SceneBuilder build;
    };

    static bool Visible(const Component& c, bool includeInactive);
    void RunStarts();
    void RunFixedSteps();
    template <class Fn>
    void ForEachLiveComponent(std::uint8_t step, Fn&& fn);
    void RunSystems(FramePhase phase, float dt);
    void RunDelayedCalls();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    void RemoveDestroyed();
    void ApplySceneLoad(int index);
    void Awaken(Component& c);
    void NotifyEnable(Component& c);
    void NotifyDisable(Component& c);

    Time time_;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    int batchDepth_ = 0;
    std::vector<Component*> batchPending_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::uint64_t, GameObject*> byId_;
    std::vector<Component*> components_;  // creation order
    // Those whose type overrides Update, LateUpdate, FixedUpdate (by frame_steps bit), each in
    // creation order: a pass walks only what it calls, not every mesh and collider.
    std::vector<Component*> stepped_[3];
    static std::size_t StepList(std::uint8_t step);
    template <class Gone>
    void ForgetComponents(Gone&& gone);
    mutable std::unordered_map<std::type_index, TypeCache> typeCaches_;
    std::vector<Component*> awaitingStart_;
    // Something may have become ready to start since the last look: a component added, awoken
    // or enabled, an object activated.
    bool startsDue_ = true;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Component*> pendingComponentDestroys_;
    std::uint64_t nextObjectId_ = 1;
    std::uint64_t destroyCount_ = 0;

    RoutineScheduler routines_{time_};
    std::unique_ptr<TweenManager> tweens_ = std::make_unique<TweenManager>();
    std::vector<Delayed> delayed_;
    std::vector<System> systems_;
    SystemId nextSystemId_ = 1;

    std::map<int, Scene> scenes_;
    int sceneIndex_ = -1;
    int requestedScene_ = -1;
    std::unordered_map<std::string, TemplateBuilder> templates_;

    Random random_;
    MainThreadDispatcher dispatcher_;
    std::shared_ptr<Services> services_;
};

}  // namespace sup
