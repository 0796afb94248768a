#pragma once

namespace pelvaro {

class ScriptRegistry;
struct Progress;
struct RaceState;
struct Services;

// The scripts of turns/ and match/.
void registerMatchScripts(ScriptRegistry& scripts, Progress& progress, Services& services, RaceState& race);

}  // namespace pelvaro
