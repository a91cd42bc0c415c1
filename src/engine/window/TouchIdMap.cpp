/*
 * Keeps one entry per touching finger, so erasing an entry is what frees its id.
 */
#include "engine/window/TouchIdMap.h"

#include <algorithm>

namespace sup {

int TouchIdMap::Press(std::int64_t finger) {
    if (const int known = Find(finger); known >= 0) return known;
    int id = 0;
    // With ids 0 and 2 held, 0 is taken and 1 is not, so the finger gets 1.
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [&](const Entry& e) { return e.id == id; }))
        ++id;
    fingers_.push_back({finger, id});
    return id;
}

int TouchIdMap::Find(std::int64_t finger) const {
    for (const Entry& e : fingers_)
        if (e.finger == finger) return e.id;
    return -1;
}

int TouchIdMap::Release(std::int64_t finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Entry& e) { return e.finger == finger; });
    if (it == fingers_.end()) return -1;
    // Copied first, as erase invalidates the iterator.
    const int id = it->id;
    fingers_.erase(it);
    return id;
}

}  // namespace sup
