#pragma once
// Owns items in numbered slots and hands out generation-checked handles to them, so a stale
// handle is recognised instead of reaching a recycled slot. Items live on the heap and never
// move while alive: a library may keep pointers into them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"

namespace sup {

template <typename Id, typename T>
class SlotPool {
  public:
    Id Insert(std::unique_ptr<T> item) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.item = std::move(item);
        ++size_;
        return Id{index, slot.generation};
    }

    // nullptr for an invalid, stale or unknown handle.
    T* Find(Id id) const {
        if (!id.IsValid() || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.item.get() : nullptr;
    }

    // The item, handed back so the caller decides when it goes; nullptr when unknown.
    std::unique_ptr<T> Remove(Id id) {
        if (Find(id) == nullptr) return nullptr;
        Slot& slot = slots_[id.index];
        std::unique_ptr<T> item = std::move(slot.item);
        // Skip 0 on wrap-around: it marks the invalid handle.
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        free_.push_back(id.index);
        --size_;
        return item;
    }

    std::size_t Size() const { return size_; }

    // Calls f(Id, T&) for every live item in slot order.
    template <typename F>
    void ForEach(F&& f) const {
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].item) f(Id{i, slots_[i].generation}, *slots_[i].item);
        }
    }

  private:
    struct Slot {
        std::unique_ptr<T> item;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t size_ = 0;
};

}  // namespace sup
