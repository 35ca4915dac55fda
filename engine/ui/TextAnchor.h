#pragma once
// Nine-way placement of text in its rectangle and of children in a layout group.
namespace engine {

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

// 0 for left, 0.5 for centre, 1 for right.
constexpr float HorizontalFraction(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3 * 0.5f;
}
// 0 for upper, 0.5 for middle, 1 for lower: measured downwards from the top edge.
constexpr float VerticalFractionFromTop(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3 * 0.5f;
}

} // namespace engine
