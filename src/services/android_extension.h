#pragma once

#include <string>
#include <vector>

#include "platform/host/activity.h"

// Calls to the activity around the game. None is retried, and no caller changes its course when one fails.
namespace pelvaro {

class World;

// `callActivity(world, "LevelUp", {"LevelUp_2"})`. A failure is silent.
void callActivity(World& world, const std::string& method,
                  const std::vector<ActivityArgument>& arguments = {});

struct AndroidExtension {
    // Logs a failure, and returns whether the call went through.
    static bool CallMethod(World& world, const std::string& methodName,
                           const std::vector<ActivityArgument>& arguments = {});
};

}  // namespace pelvaro
