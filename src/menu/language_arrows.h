#pragma once

namespace pelvaro {

class Object;
struct Menu;
struct Venue;

// Shows the chosen language's flag on the options screen, and returns the object that bears it.
Object& showLanguageFlag(const Venue& venue);

// Goes on to the next language, or with -1 back to the one before.
void stepLanguage(Menu& menu, int step);

}  // namespace pelvaro
