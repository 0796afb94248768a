#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/core/files.h"

namespace bake {

struct Folders {
    Path source;    // the top of the source tree
    Path packages;  // node_modules
    Path assets;    // what is baked

    Path data() const { return source / "data"; }
    // A subject's own code is an input of its jobs: a change to it bakes that subject again, and no other.
    Path code(const std::string& subject) const { return source / "tools/bake" / subject; }
    // A layer of the game's code that the baker uses, and which is an input in the same way.
    Path gameCode(const std::string& layer) const { return source / "src" / layer; }
    // The game's code that wraps texts and shapes their letters, which the baker runs to measure them.
    std::vector<Path> textCode() const { return {gameCode("content"), gameCode("platform/base")}; }
    // Stands for every npm package among a job's inputs.
    Path lockFile() const { return source / "tools/bake/package-lock.json"; }
};

// Where a job puts its files. They are remembered, so that those which it stops making can be removed.
class Output {
public:
    explicit Output(Path assets) : assets_(std::move(assets)) {}

    void write(const std::string& asset, std::string_view bytes);
    const std::vector<std::string>& written() const { return written_; }

private:
    Path assets_;
    std::vector<std::string> written_;
};

// Jobs run side by side, in any order, and fail by throwing.
struct Job {
    std::string name;          // unique
    std::vector<Path> inputs;  // files or folders; the job runs again when one of them changes
    std::function<void(Output&)> run;
};

struct Plan {
    Folders folders;
    std::vector<Job> jobs;

    // A name given twice would have the two jobs share, and lose, each other's entry in the ledger.
    void add(Job job);
    void addCopy(const Path& file, const std::string& asset);
};

// Runs the jobs whose inputs have changed, and removes what no job makes any more. Returns the failures.
std::vector<std::string> run(const Plan& plan);

}  // namespace bake
