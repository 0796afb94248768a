#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "drive/driver.h"

// What the fuzzers have in common: the real game, launched once for all the inputs of a run, with every web
// request failing so that no input reaches the network.
namespace pelvaro {

struct FuzzGameOptions {
    std::filesystem::path assets;  // the baked ones if empty
};

// Launches the game on the first call, and opens that scene if it is not the one that stands. The game's
// options are those of the first call.
Driver& fuzzedGame(std::string_view scene, const FuzzGameOptions& options = {});
std::filesystem::path bakedAssets();

// A fault is a mistake of ours, so the run stops at the first one, and keeps the input that caused it.
void stopAtFaults(Driver& driver);

std::string textOf(const std::uint8_t* data, std::size_t size);

// Sends `text` as a message from the host, lets the game take it for a few frames, and stops at a fault.
void sendAndWatch(std::string_view scene, const std::string& object, const std::string& method,
                  const std::string& text, int frames);

}  // namespace pelvaro
