#pragma once

#include <string>

#include "drive/driver.h"

namespace pelvaro {

// Carries out one line of the driver's language (docs/driver.md), and returns the answer as a line of JSON.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace pelvaro
