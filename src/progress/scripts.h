#pragma once

namespace pelvaro {

class ScriptRegistry;
struct Progress;

// The scripts of content/ and progress/.
void registerProgressScripts(ScriptRegistry& scripts, Progress& progress);

}  // namespace pelvaro
