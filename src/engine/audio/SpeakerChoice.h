#pragma once
// Which playing sources get one of the few OpenAL voices: the nearest to the listener, plain
// 2D sources first (they sound the same wherever they are), none that is out of earshot. A
// source already speaking keeps its voice against one only a little nearer, so two customers
// walking side by side do not hand a voice back and forth every frame.

#include <cstddef>
#include <vector>

namespace sup::speakers {

struct Candidate {
    std::size_t index = 0;  // the caller's own numbering; ties go to the lower
    float distance = 0;     // from the listener; 0 for a plain 2D source
    bool audible = true;    // false out of earshot: never chosen
    bool speaking = false;  // holds a voice now
};

// How much nearer a silent source must be to take a speaking one's voice, in metres.
inline constexpr float kKeepMargin = 1.0f;

// The indices of at most `voices` candidates to speak, nearest first.
std::vector<std::size_t> Choose(std::vector<Candidate> candidates, std::size_t voices);

}  // namespace sup::speakers
