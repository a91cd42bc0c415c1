#pragma once
// Gives each touching finger the smallest pointer id not in use, so ids stay small and a
// finger keeps its id from down to up whatever the system calls it.

#include <cstdint>
#include <vector>

namespace sup {

class TouchIdMap {
  public:
    // The id for a finger that just touched (an already known finger keeps its id).
    int Press(std::int64_t finger);
    // The id of a finger that is down, or -1.
    int Find(std::int64_t finger) const;
    // Frees the finger's id and returns it, or -1 when the finger was unknown.
    int Release(std::int64_t finger);
    std::size_t size() const { return fingers_.size(); }

  private:
    struct Entry {
        std::int64_t finger;
        int id;
    };
    std::vector<Entry> fingers_;
};

}  // namespace sup
