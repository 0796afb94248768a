#pragma once

#include <string>

#include "desktop/render/batches.h"

namespace pelvaro {

// An atmosphere is clear where the cosine between its normal and the way to the eye is above this.
inline constexpr float kAtmosphereClearsAt = 0.55F;

// GLSL ES 3.00. They write colours that are multiplied by their alpha.
std::string vertexShader();
std::string fragmentShader(Paint paint);

}  // namespace pelvaro
