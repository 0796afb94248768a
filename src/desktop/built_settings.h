#pragma once

#include "platform/host/product_settings.h"

namespace pelvaro {

// The product settings that this build was configured with: see cmake/ProductSettings.cmake.
ProductSettings builtSettings();

}  // namespace pelvaro
