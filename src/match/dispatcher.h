#pragma once

namespace pelvaro {

class Taps;
struct Match;

// Hands this frame's input to the first section of the modal chain that is in charge.
void dispatchInput(Match& match, Taps& taps);

}  // namespace pelvaro
