/*
 * Keeps one Driver for the whole process, which fuzzedGame creates on demand and moves to the
 * scene asked for. sendAndWatch passes a message through it, steps it and aborts if a fault is
 * recorded. Game state carries over from one input to the next.
 */
#include "fuzz_game.h"

#include <iostream>
#include <memory>

namespace pelvaro {

std::filesystem::path bakedAssets() { return PELVARO_ASSETS; }

Driver& fuzzedGame(std::string_view scene, const FuzzGameOptions& options) {
    static std::unique_ptr<Driver> driver;
    if (!driver) {
        // Warnings are what bad input is meant to cause, and would only slow the run down.
        driver = std::make_unique<Driver>(
            DriverOptions{.assets = options.assets.empty() ? bakedAssets() : options.assets,
                          .log = [](std::string_view line) {
                              if (line.starts_with("Fault: ")) std::cerr << line << '\n';
                          }});
        // Switched off before the first step, so no frame runs with the network on.
        driver->setNetwork(false);
        driver->step();
    }
    // A scene that already stands is not reloaded and keeps what earlier inputs did to it.
    if (driver->scene() != scene) {
        driver->world().loadScene(std::string(scene));
        driver->step(2);
    }
    return *driver;
}

std::string textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void sendAndWatch(std::string_view scene, const std::string& object, const std::string& method,
                  const std::string& text, int frames) {
    Driver& game = fuzzedGame(scene);
    game.send(object, method, text);
    game.step(frames);
    stopAtFaults(game);
}

void stopAtFaults(Driver& driver) {
    if (driver.faults().empty()) return;
    std::cerr << "Stopped at a fault: " << driver.faults().front() << '\n';
    std::abort();
}

}  // namespace pelvaro
