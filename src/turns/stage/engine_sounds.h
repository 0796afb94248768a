#pragma once

#include <array>
#include <string>

// Each type of vehicle has an engine sound for each pace, on an object named by the two: "KolaFast".
namespace pelvaro {

class World;

inline constexpr std::array kEnginePaces{"Slow", "Fast", "Regular"};

void fadeEngineIn(World& world, const std::string& engine);
void fadeEngineOut(World& world, const std::string& engine);

// All three paces of the type.
void fadeEnginesOut(World& world, const std::string& type);
void stopEngines(World& world, const std::string& type);
void stopAllEngines(World& world);

// The pace at which this type is sounding; "Regular" if it is silent.
std::string soundingPace(World& world, const std::string& type);

}  // namespace pelvaro
