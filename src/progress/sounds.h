#pragma once

#include <string_view>

namespace pelvaro {

class Preferences;
class World;

struct Switches {
    bool musicOn = false;
    bool soundOn = false;

    // Takes both from the preferences. One that is not stored yet is switched on, and stored.
    void load(Preferences& preferences);

    // Plays the audio source of the object of that name, if the switch is on.
    void playSound(World& world, std::string_view name) const;
    void playMusic(World& world, std::string_view name) const;
};

}  // namespace pelvaro
