/*
 * Declares the one call that registers the menu's scripts.
 */
#pragma once

#include "menu/menu.h"

namespace pelvaro {

class ScriptRegistry;

void registerMenuScripts(ScriptRegistry& scripts, Progress& progress, InputShim& input, MenuHistory& history);

}  // namespace pelvaro
