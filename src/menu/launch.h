#pragma once

#include <string_view>

#include "platform/scene/script.h"
#include "progress/progress.h"

namespace pelvaro {

// The start-up work of the whole run: the device's settings, the first preferences, the objects that outlive
// the first scene, and the first fetch of the date, which runs on `script`.
void launch(Script& script, Progress& progress, std::string_view soundsHolder);

}  // namespace pelvaro
