#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "kills/snapshot.h"

namespace pelvaro {

// The game in a process of its own, played by the simulated player on a save folder. Before it plays it
// checks that it found what the file is expected to hold.
class GameProcess {
public:
    enum class Pace { Own, Fastest };

    // Its temporary files go into `temporaryFolder`.
    GameProcess(const std::filesystem::path& saveFolder, const SavedState& expected, Pace pace,
                std::uint64_t seed, const std::filesystem::path& temporaryFolder);
    // Kills it, if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Empty once it plays, or else what went wrong.
    std::string waitUntilPlaying();
    // Stops it where it is, with SIGSTOP. Empty if it was still playing, or else what went wrong.
    std::string stop();
    void kill();

private:
    std::string whatItSaid();

    pid_t pid_ = -1;
    int reports_ = -1;
};

}  // namespace pelvaro
