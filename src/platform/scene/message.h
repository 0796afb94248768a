#pragma once

#include <string>
#include <variant>

#include "platform/scene/object_ref.h"

namespace pelvaro {

using MessageArgument = std::variant<std::monostate, int, std::string, ObjectRef>;

// That a required receiver is absent is logged, and no more.
enum class Receiver { Optional, Required };

}  // namespace pelvaro
