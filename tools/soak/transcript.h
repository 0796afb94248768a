#pragma once

#include <string>
#include <vector>

namespace pelvaro {

// The commands of pelvaro-drive that repeat a game, in order. Frames stepped one at a time are written as
// one step.
class Transcript {
public:
    void add(const std::string& command);
    std::vector<std::string> lines() const;

private:
    std::vector<std::string> lines_;
    int steps_ = 0;  // not yet written
};

}  // namespace pelvaro
