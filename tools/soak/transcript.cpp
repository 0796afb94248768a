/*
 * Records commands as lines and merges step commands that follow each other into one.
 */
#include "soak/transcript.h"

#include <charconv>
#include <utility>

namespace pelvaro {
namespace {

constexpr std::string_view kStep = "step ";

// The frames of a step command, or 0 for any other.
int framesOf(std::string_view command) {
    if (!command.starts_with(kStep)) return 0;
    command.remove_prefix(kStep.size());
    int frames = 0;
    const auto [end, error] = std::from_chars(command.data(), command.data() + command.size(), frames);
    // The number must fill the rest of the text: "step 5x" gives 0 and is kept as it stands.
    return error == std::errc{} && end == command.data() + command.size() ? frames : 0;
}

}  // namespace

void Transcript::add(const std::string& command) {
    if (const int frames = framesOf(command); frames > 0) {
        steps_ += frames;
        return;
    }
    // Two "step 1" and a tap become "step 2" and the tap; the exchange empties the count.
    if (steps_ > 0) lines_.push_back(std::string(kStep) + std::to_string(std::exchange(steps_, 0)));
    lines_.push_back(command);
}

std::vector<std::string> Transcript::lines() const {
    std::vector<std::string> lines = lines_;
    if (steps_ > 0) lines.push_back(std::string(kStep) + std::to_string(steps_));
    return lines;
}

}  // namespace pelvaro
