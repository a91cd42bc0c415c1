#pragma once
// Where content sits inside a rectangle: text in its label, children in a layout group.

namespace sup {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along x (left to right) and along y measured from the top.
inline float AnchorFractionX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline float AnchorFractionFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace sup
