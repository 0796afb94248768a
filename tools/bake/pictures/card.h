#pragma once

namespace bake {

// The size of every map and landmark picture, in pixels.
constexpr int kCardWidth = 800;
constexpr int kCardHeight = 560;

}  // namespace bake
