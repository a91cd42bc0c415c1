/*
 * Owns the game objects and drives them frame by frame. Tick advances time, then runs starts,
 * fixed steps, updates, routines, delayed calls, tweens and drawing in a fixed order, with
 * registered systems between them, and frees destroyed objects last. Several lists hold raw
 * component pointers, so the destroy paths call the hooks first, clear those lists next and free
 * the memory at the end. Creation can be batched, which holds back Awake until a template or scene
 * is fully built. A scene load asked for during a frame waits until the frame is over.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Services.h"

namespace sup {

World::World(std::uint64_t seed) : random_(seed), services_(std::make_shared<Services>()) {}

World::~World() {
    // Tear down in an orderly way so OnDisable/OnDestroy run while everything still exists.
    std::vector<GameObject*> roots = RootObjects();
    // Hooks run by DestroyNow may still use routines and tweens, so both are shut down after the
    // last object.
    for (GameObject* root : roots) DestroyNow(*root);
    routines_.StopAll();
    tweens_->KillAll();
}

void World::SetServices(std::shared_ptr<Services> services) {
    services_ = services ? std::move(services) : std::make_shared<Services>();
}

// ---------------------------------------------------------------- frame loop

void World::Tick(float realDelta) {
    inFrame_ = true;
    realDelta = std::max(realDelta, 0.0f);
    ++time_.frameCount;
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;
    // The cap is applied before the scale: with a maximumDeltaTime of 0.1 and a timeScale of 2,
    // half a real second advances game time by 0.2. unscaledTime above takes the full half second.
    const float scaled = std::min(realDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;

    RunSystems(FramePhase::FrameStart, realDelta);
    RunStarts();
    RunFixedSteps();
    dispatcher_.Drain();
    // A second pass, so components attached by fixed steps or drained calls can get Start before
    // this frame's Update.
    RunStarts();
    RunSystems(FramePhase::BeforeUpdate, scaled);
    ForEachLiveComponent(frame_steps::kUpdate, [](Component& c) { c.Update(); });
    routines_.ResumeDue();
    RunDelayedCalls();
    tweens_->Update(scaled, realDelta);
    RunSystems(FramePhase::AfterUpdate, scaled);
    ForEachLiveComponent(frame_steps::kLateUpdate, [](Component& c) { c.LateUpdate(); });
    RunSystems(FramePhase::AfterLateUpdate, scaled);
    RunSystems(FramePhase::Draw, realDelta);
    routines_.ResumeEndOfFrame();
    // Late in the frame, so objects destroyed during it still exist through updates, drawing and
    // end-of-frame routines.
    ProcessDestroys();
    inFrame_ = false;
    if (requestedScene_ >= 0) {
        const int index = std::exchange(requestedScene_, -1);
        ApplySceneLoad(index);
    }
}

void World::SetTimeScale(float scale) { time_.timeScale = std::max(scale, 0.0f); }

World::SystemId World::AddSystem(FramePhase phase, std::function<void(World&, float)> step) {
    const SystemId id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(step)});
    return id;
}

void World::RemoveSystem(SystemId id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void World::RunSystems(FramePhase phase, float dt) {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase) systems_[i].step(*this, dt);
}

void World::RunStarts() {
    if (awaitingStart_.empty() || !startsDue_) return;
    // Cleared before any Start runs, so a component attached by one sets it again for the next
    // pass. Without the flag the waiting list would be scanned on each call, inactive components
    // included.
    startsDue_ = false;
    // Collected first, because Start can attach components and so change awaitingStart_ under
    // erase_if.
    std::vector<Component*> ready;
    std::erase_if(awaitingStart_, [&](Component* c) {
        if (c->started_) return true;
        if (!c->awoken_ || !c->isActiveAndEnabled()) return false;
        ready.push_back(c);
        return true;
    });
    for (Component* c : ready) {
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunFixedSteps() {
    // Whole steps are taken from the accumulator and the rest is carried over: with a 0.02 step,
    // 0.05 seconds give two steps and leave 0.01. The step must be above zero or the loop doesn't
    // end.
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    const float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ + 1e-6 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        // Components read the fixed step as deltaTime here; the frame's own value is put back
        // after the loop.
        time_.deltaTime = time_.fixedDeltaTime;
        ForEachLiveComponent(frame_steps::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        RunSystems(FramePhase::FixedStep, time_.fixedDeltaTime);
    }
    time_.deltaTime = frameDelta;
}

std::size_t World::StepList(std::uint8_t step) {
    return step == frame_steps::kUpdate ? 0 : step == frame_steps::kLateUpdate ? 1 : 2;
}

// Removes matches from the full list and the per-step lists together, so the frame passes don't
// reach a freed component.
template <class Gone>
void World::ForgetComponents(Gone&& gone) {
    std::erase_if(components_, gone);
    for (std::vector<Component*>& list : stepped_) std::erase_if(list, gone);
}

template <class Fn>
void World::ForEachLiveComponent(std::uint8_t step, Fn&& fn) {
    // Components added during the pass wait for the next frame; those whose type leaves the
    // step empty are not in its list.
    const std::vector<Component*>& list = stepped_[StepList(step)];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        // started_ is set by RunStarts, so Update and the other steps don't come before Start.
        if (c && c->started_ && c->isActiveAndEnabled()) fn(*c);
    }
}

void World::DeliverTrigger(TriggerPhase phase, GameObject& trigger, GameObject& other) {
    auto send = [phase](GameObject& to, GameObject& from) {
        // Most objects in a trigger (floors, shelves) have nothing that listens.
        if (to.triggerHandlers_ == 0 || !to.activeInHierarchy() || to.IsDestroyed()) return;
        // Copy: a handler may add components.
        std::vector<Component*> targets;
        for (const auto& c : to.components())
            if (c->handlesTriggers_ && c->awoken_ && !c->IsDestroyed()) targets.push_back(c.get());
        const auto fromLife = from.LifeToken();
        for (Component* c : targets) {
            if (fromLife.expired()) return;
            switch (phase) {
                case TriggerPhase::Enter: c->OnTriggerEnter(from); break;
                case TriggerPhase::Stay: c->OnTriggerStay(from); break;
                case TriggerPhase::Exit: c->OnTriggerExit(from); break;
            }
        }
    };
    send(trigger, other);
    send(other, trigger);
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    const std::uint64_t id = nextObjectId_++;
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), id));
    GameObject& object = *objects_.back();
    byId_[id] = &object;
    if (parent) object.SetParent(parent, false);
    return object;
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // Parents come before their children. Callers work on this copy, since hooks may change the
    // hierarchy while they loop.
    out.push_back(&root);
    for (GameObject* child : root.children()) CollectSubtree(*child, out);
}

void World::Destroy(GameObject& object, float delaySeconds) {
    if (object.IsDestroyed()) return;
    // Without a delay the subtree is marked at once, so Find stops returning it, though it is
    // freed later by ProcessDestroys. With a delay it stays unmarked and live: 2 seconds asked at
    // time 10 come due at 12.
    if (delaySeconds <= 0) {
        std::vector<GameObject*> subtree;
        CollectSubtree(object, subtree);
        for (GameObject* o : subtree) {
            o->MarkDestroyRequested();
            ++o->componentsVersion_;
            for (const auto& c : o->components()) c->MarkDestroyRequested();
        }
    }
    // Stores the id, not a pointer: ids aren't reused, so an object freed earlier is simply not
    // found when the entry comes due.
    pendingDestroys_.push_back({object.id(), time_.time + std::max(delaySeconds, 0.0f)});
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    component.MarkDestroyRequested();
    ++component.gameObject_->componentsVersion_;
    pendingComponentDestroys_.push_back(&component);
}

void World::KeepAcrossScenes(GameObject& root) {
    // ApplySceneLoad tests the flag on roots only, so it would have no effect on a child.
    if (root.parent()) {
        log::Warning("Only a root object can be kept across scene loads: " + root.name());
        return;
    }
    root.keptAcrossScenes_ = true;
}

void World::ProcessDestroys() {
    if (!pendingComponentDestroys_.empty()) {
        // Taken out first, so components that OnDestroy asks to destroy queue up for the next call
        // and don't alter this loop.
        auto doomed = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        std::unordered_set<Component*> gone(doomed.begin(), doomed.end());
        for (Component* c : doomed) {
            NotifyDisable(*c);
            if (c->awoken_) c->OnDestroy();
            routines_.StopAllOf(c);
            CancelAllInvokes(*c);
        }
        // The raw pointers leave these lists before the erase below frees the components.
        // ForgetInCaches also tests each component's type, so they must still exist here.
        ForgetComponents([&](Component* c) { return gone.count(c) != 0; });
        ForgetInCaches(doomed);
        std::erase_if(awaitingStart_, [&](Component* c) { return gone.count(c); });
        std::erase_if(batchPending_, [&](Component* c) { return gone.count(c); });
        for (Component* c : doomed) {
            ++c->gameObject_->componentsVersion_;
            // Keeps the count by which DeliverTrigger skips objects without listeners.
            if (c->handlesTriggers_) --c->gameObject_->triggerHandlers_;
            std::erase_if(c->gameObject_->components_,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }

    if (pendingDestroys_.empty()) return;
    // Collected before destroying, because OnDestroy may append to pendingDestroys_. An id can be
    // gone by its turn, as when its parent was destroyed just before.
    std::vector<std::uint64_t> due;
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) {
        if (p.due > time_.time + 1e-9) return false;
        due.push_back(p.id);
        return true;
    });
    for (std::uint64_t id : due)
        if (GameObject* o = FindById(id)) DestroyNow(*o);
}

void World::DestroyNow(GameObject& root) {
    ++destroyCount_;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::unordered_set<Component*> goneComponents;
    // Marks the whole subtree before any hook runs, so each hook sees its relatives as destroyed.
    for (GameObject* o : subtree) {
        o->MarkDestroyRequested();
        ++o->componentsVersion_;
        for (const auto& c : o->components()) {
            c->MarkDestroyRequested();
            goneComponents.insert(c.get());
        }
    }
    for (GameObject* o : subtree)
        for (const auto& c : o->components()) NotifyDisable(*c);
    // A separate pass, so OnDisable has run across the subtree before the first OnDestroy.
    for (GameObject* o : subtree)
        for (const auto& c : o->components()) {
            if (c->awoken_) c->OnDestroy();
            routines_.StopAllOf(c.get());
            CancelAllInvokes(*c);
        }

    if (root.parent()) std::erase(root.parent_->children_, &root);
    root.parent_ = nullptr;

    auto gone = [&](Component* c) { return goneComponents.count(c) != 0; };
    ForgetComponents(gone);
    std::vector<Component*> goneList;
    goneList.reserve(goneComponents.size());
    for (GameObject* o : subtree)
        for (const auto& c : o->components()) goneList.push_back(c.get());
    ForgetInCaches(goneList);
    std::erase_if(awaitingStart_, gone);
    std::erase_if(batchPending_, gone);
    std::erase_if(pendingComponentDestroys_, gone);
    std::unordered_set<GameObject*> goneObjects(subtree.begin(), subtree.end());
    // Reads ids from the objects, so it comes before the erase that frees them.
    for (GameObject* o : subtree) byId_.erase(o->id());
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return goneObjects.count(o.get()); });
}

GameObject* World::FindById(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name() == name && o->activeInHierarchy() && !o->IsDestroyed()) return o.get();
    return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name() == name && !o->IsDestroyed()) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->CompareTag(tag) && o->activeInHierarchy() && !o->IsDestroyed()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->CompareTag(tag) && o->activeInHierarchy() && !o->IsDestroyed()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->parent()) out.push_back(o.get());
    return out;
}

void World::ForgetInCaches(const std::vector<Component*>& gone) {
    if (gone.empty()) return;
    for (auto& [type, cache] : typeCaches_) {
        // Most lists hold none of them: a type test per gone component is cheaper than a pass.
        std::size_t held = 0;
        for (Component* c : gone) held += cache.match(*c) ? 1 : 0;
        if (held == 0) continue;
        // A single match is removed by plain pointer comparison, which avoids building the hash
        // set for that list.
        if (held == 1) {
            for (Component* c : gone)
                if (cache.match(*c))
                    std::erase_if(cache.entries, [c](const TypedComponent& e) { return e.component == c; });
            continue;
        }
        const std::unordered_set<Component*> doomed(gone.begin(), gone.end());
        std::erase_if(cache.entries, [&](const TypedComponent& e) { return doomed.count(e.component) != 0; });
    }
}

bool World::Visible(const Component& c, bool includeInactive) {
    if (c.IsDestroyed()) return false;
    return includeInactive || c.gameObject().activeInHierarchy();
}

// ---------------------------------------------------------------- lifecycle

void World::OnComponentAttached(Component& c) {
    components_.push_back(&c);
    // A component joins one list for each step it uses, so the frame passes skip those with
    // nothing to do.
    for (const std::uint8_t step : {frame_steps::kUpdate, frame_steps::kLateUpdate, frame_steps::kFixedUpdate})
        if ((c.frameSteps_ & step) != 0) stepped_[StepList(step)].push_back(&c);
    // The newest component goes last, so each list stays in creation order.
    for (auto& [type, cache] : typeCaches_)
        if (void* t = cache.match(c)) cache.entries.push_back({&c, t});
    awaitingStart_.push_back(&c);
    startsDue_ = true;
    // In a batch Awake waits for EndBatch, so the builder can finish setting up the object.
    // Outside one, an inactive object's component is woken later by OnActiveChanged.
    if (batchDepth_ > 0) {
        batchPending_.push_back(&c);
        return;
    }
    if (c.gameObject().activeInHierarchy()) Awaken(c);
}

void World::Awaken(Component& c) {
    if (c.awoken_ || c.IsDestroyed()) return;
    // Set before the call, so an Awake that toggles its object's active state doesn't run a second
    // time.
    c.awoken_ = true;
    startsDue_ = true;
    c.Awake();
    // Tested after Awake, which may have disabled or destroyed the component.
    if (c.enabled_ && c.gameObject().activeInHierarchy() && !c.IsDestroyed()) NotifyEnable(c);
}

void World::NotifyEnable(Component& c) {
    // The flag pairs the hooks: OnEnable isn't repeated, and OnDisable runs only after an
    // OnEnable.
    if (c.enableNotified_) return;
    c.enableNotified_ = true;
    c.OnEnable();
}

void World::NotifyDisable(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    c.OnDisable();
}

void World::OnActiveChanged(GameObject& object, bool nowActive) {
    startsDue_ = true;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Component*> targets;
    // A child switched off on its own stays off when a parent is turned on, so it is left out.
    for (GameObject* o : subtree)
        if (o->activeInHierarchy() == nowActive)
            for (const auto& c : o->components()) targets.push_back(c.get());
    const bool inBatch = batchDepth_ > 0;
    for (Component* c : targets) {
        if (c->IsDestroyed()) continue;
        if (nowActive) {
            if (!c->gameObject().activeInHierarchy()) continue;
            if (!c->awoken_) {
                // Components of an open batch are left to EndBatch, which keeps their Awake after
                // the whole build.
                const bool waiting = inBatch && std::find(batchPending_.begin(), batchPending_.end(), c) !=
                                                    batchPending_.end();
                if (!waiting) Awaken(*c);
            } else if (c->enabled_) {
                NotifyEnable(*c);
            }
        } else {
            NotifyDisable(*c);
            // Turning the object off ends its components' routines; disabling just a component, in
            // OnComponentEnabledChanged, doesn't, and delayed calls go on in both cases.
            routines_.StopAllOf(c);
        }
    }
}

void World::OnComponentEnabledChanged(Component& c) {
    startsDue_ = true;
    // Awaken checks enabled_ itself, so a change before that needs no hook.
    if (!c.awoken_) return;
    if (c.enabled_ && c.gameObject().activeInHierarchy())
        NotifyEnable(c);
    else if (!c.enabled_)
        NotifyDisable(c);
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    // Batches nest, and only the outermost end wakes the components; an extra call is ignored.
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0) return;
    auto pending = std::move(batchPending_);
    batchPending_.clear();
    // Every creation step of the batch runs before any start step (starts run in the frame).
    for (Component* c : pending)
        if (c->gameObject().activeInHierarchy()) Awaken(*c);
}

// ---------------------------------------------------------------- templates

void World::RegisterTemplate(std::string name, TemplateBuilder build) {
    templates_[std::move(name)] = std::move(build);
}

bool World::HasTemplate(std::string_view name) const {
    return templates_.count(std::string(name)) != 0;
}

GameObject* World::Instantiate(std::string_view templateName, Vec3 position, Quat rotation,
                               GameObject* parent) {
    auto it = templates_.find(std::string(templateName));
    if (it == templates_.end()) {
        log::Error("No template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    BeginBatch();
    GameObject& root = CreateObject(std::string(templateName), parent);
    it->second(root);
    // Runs after the builder, so the caller's world pose replaces what the builder set on the
    // root, and before EndBatch, so Awake sees it.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    EndBatch();
    return &root;
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int index, std::string name, SceneBuilder build) {
    scenes_[index] = Scene{std::move(name), std::move(build)};
}

const std::string& World::sceneName() const {
    static const std::string none;
    auto it = scenes_.find(sceneIndex_);
    return it == scenes_.end() ? none : it->second.name;
}

void World::LoadScene(int index) {
    if (!scenes_.count(index)) {
        log::Error("Cannot load scene " + std::to_string(index) + ": no scene has that index");
        return;
    }
    if (inFrame_) {
        // Kept until the end of Tick; a later request in the same frame replaces it.
        requestedScene_ = index;
        return;
    }
    ApplySceneLoad(index);
}

void World::ApplySceneLoad(int index) {
    for (GameObject* root : RootObjects())
        if (!root->keptAcrossScenes() && FindById(root->id())) DestroyNow(*root);
    // Entries for kept objects stay, so their delayed destruction still happens in the new scene.
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) { return !FindById(p.id); });
    sceneIndex_ = index;
    // The scene is built as one batch, so Awake hooks can find objects built later in it.
    BeginBatch();
    scenes_.at(index).build(*this);
    EndBatch();
}

// ---------------------------------------------------------------- delayed calls

void World::InvokeLater(const Component& owner, std::string_view name, float delay, float repeat,
                        std::function<void()> call) {
    // A negative delay counts as 0, and a repeat of 0 or less means the call runs once.
    delayed_.push_back({&owner, owner.LifeToken(), std::string(name), time_.time + std::max(delay, 0.0f),
                        std::max(repeat, 0.0f), std::move(call), false});
}

void World::CancelCall(const Component& owner, std::string_view name) {
    // Only marked, since this may be called from inside RunDelayedCalls, which is walking the list
    // by index.
    for (auto& d : delayed_)
        if (d.owner == &owner && d.name == name) d.cancelled = true;
}

void World::CancelAllInvokes(const Component& owner) {
    for (auto& d : delayed_)
        if (d.owner == &owner) d.cancelled = true;
}

bool World::IsCallPending(const Component& owner, std::string_view name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return d.owner == &owner && d.name == name && !d.cancelled && !d.life.expired();
    });
}

void World::RunDelayedCalls() {
    // Calls added during the pass wait for the next one.
    const std::size_t count = delayed_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (delayed_[i].cancelled || delayed_[i].life.expired()) {
            delayed_[i].cancelled = true;
            continue;
        }
        if (time_.time + 1e-7 < delayed_[i].due) continue;
        std::function<void()> call = delayed_[i].call;  // the list may grow while it runs
        // Counts from the old due time, so repeats don't drift: due at 1.0 with repeat 0.5 and run
        // at 1.2, the next is due at 1.5. A one-shot is marked first, so it no longer counts as
        // pending while it runs.
        if (delayed_[i].repeat > 0)
            delayed_[i].due += delayed_[i].repeat;
        else
            delayed_[i].cancelled = true;
        call();
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
}

}  // namespace sup
