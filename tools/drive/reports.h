#pragma once

#include <nlohmann/json.hpp>

#include "drive/driver.h"

// The longer answers of the driver's language.
namespace pelvaro {

using Json = nlohmann::ordered_json;

Json lookReport(Driver& driver);
Json raceReport(Driver& driver);
Json preferenceReport(Driver& driver, const std::string& key);

}  // namespace pelvaro
