/*
 * Passes named calls and their arguments to the host's activity through tryCall; one function
 * drops the result, the other logs a failure and returns the result.
 */
#include "services/android_extension.h"

#include "platform/scene/world.h"

namespace pelvaro {

void callActivity(World& world, const std::string& method, const std::vector<ActivityArgument>& arguments) {
    world.host().activity.tryCall(method, arguments);
}

bool AndroidExtension::CallMethod(World& world, const std::string& methodName,
                                  const std::vector<ActivityArgument>& arguments) {
    if (world.host().activity.tryCall(methodName, arguments)) return true;
    world.log().info("Error Contacting Android!");
    return false;
}

}  // namespace pelvaro
