#pragma once
// Owns one agent of a NavigationWorld and removes it when destroyed, so a component's agent
// never outlives the component. The world must outlive the owner.

#include <utility>

#include "platform/nav/AgentId.h"
#include "platform/nav/NavigationWorld.h"

namespace sup {

class ScopedAgent {
  public:
    ScopedAgent() = default;
    ScopedAgent(NavigationWorld& world, AgentId id) : world_(&world), id_(id) {}
    ~ScopedAgent() { Reset(); }

    ScopedAgent(ScopedAgent&& other) noexcept
        : world_(std::exchange(other.world_, nullptr)), id_(std::exchange(other.id_, {})) {}
    ScopedAgent& operator=(ScopedAgent&& other) noexcept {
        if (this != &other) {
            Reset();
            world_ = std::exchange(other.world_, nullptr);
            id_ = std::exchange(other.id_, {});
        }
        return *this;
    }
    ScopedAgent(const ScopedAgent&) = delete;
    ScopedAgent& operator=(const ScopedAgent&) = delete;

    AgentId Id() const { return id_; }
    bool IsValid() const { return world_ != nullptr && id_.IsValid(); }

    void Reset() {
        if (IsValid()) world_->RemoveAgent(id_);
        world_ = nullptr;
        id_ = {};
    }

  private:
    NavigationWorld* world_ = nullptr;
    AgentId id_;
};

}  // namespace sup
