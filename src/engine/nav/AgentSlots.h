#pragma once
// Owns agent records in numbered slots and hands out generation-checked ids for them, so a stale
// id is recognised instead of reaching a recycled slot.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/nav/AgentId.h"

namespace sup::nav {

template <typename T>
class AgentSlots {
  public:
    AgentId Insert(T item) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.item.emplace(std::move(item));
        ++size_;
        return AgentId{index, slot.generation};
    }

    T* Find(AgentId id) { return Holds(id) ? &*slots_[id.index].item : nullptr; }
    const T* Find(AgentId id) const { return Holds(id) ? &*slots_[id.index].item : nullptr; }

    bool Remove(AgentId id) {
        if (Find(id) == nullptr) return false;
        Slot& slot = slots_[id.index];
        slot.item.reset();
        // Skip 0 on wrap-around: it marks the invalid id.
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        free_.push_back(id.index);
        --size_;
        return true;
    }

    std::size_t Size() const { return size_; }

    // Calls f(AgentId, T&) for every live record in slot order.
    template <typename F>
    void ForEach(F&& f) {
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].item) f(AgentId{i, slots_[i].generation}, *slots_[i].item);
        }
    }

  private:
    bool Holds(AgentId id) const {
        if (!id.IsValid() || id.index >= slots_.size()) return false;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation && slot.item.has_value();
    }

    struct Slot {
        std::optional<T> item;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t size_ = 0;
};

}  // namespace sup::nav
