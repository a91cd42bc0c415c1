#pragma once
// The limbs an inverse-kinematics goal can pull: the two hands and the two feet.

#include <cstddef>
#include <string_view>

namespace sup {

enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot };

inline constexpr std::size_t kIKGoalCount = 4;

constexpr std::size_t Index(IKGoal goal) {
    return static_cast<std::size_t>(goal);
}

std::string_view ToString(IKGoal goal);

}  // namespace sup
