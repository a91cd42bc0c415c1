/*
 * Picks which candidates speak by dropping the inaudible ones and sorting the rest by distance,
 * with a bonus for those already speaking.
 */
#include "engine/audio/SpeakerChoice.h"

#include <algorithm>

namespace sup::speakers {

std::vector<std::size_t> Choose(std::vector<Candidate> candidates, std::size_t voices) {
    std::erase_if(candidates, [](const Candidate& c) { return !c.audible; });
    // With a margin of 1, a speaking source at 5.5 ranks as 4.5: it beats a silent one at 5 but
    // loses to one at 4.2.
    const auto rank = [](const Candidate& c) { return c.speaking ? c.distance - kKeepMargin : c.distance; };
    const auto before = [&](const Candidate& a, const Candidate& b) {
        const float ra = rank(a), rb = rank(b);
        return ra != rb ? ra < rb : a.index < b.index;
    };
    const std::size_t chosen = std::min(voices, candidates.size());
    // Only the first chosen places need sorting; the order of the rest does not matter.
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(chosen),
                      candidates.end(), before);
    std::vector<std::size_t> out;
    out.reserve(chosen);
    for (std::size_t i = 0; i < chosen; ++i) out.push_back(candidates[i].index);
    return out;
}

}  // namespace sup::speakers
