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
    // Each logs a failure, and returns whether the call went through.
    static bool CallMethod(World& world, const std::string& methodName,
                           const std::vector<ActivityArgument>& arguments = {});
    static bool CallMethod(World& world, const std::string& methodName, const std::string& value) {
        return CallMethod(world, methodName, std::vector<ActivityArgument>{value});
    }
    static bool CallMethod(World& world, const std::string& methodName, int v) {
        return CallMethod(world, methodName, std::vector<ActivityArgument>{v});
    }
};

}  // namespace pelvaro
