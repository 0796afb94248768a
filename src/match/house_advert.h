#pragma once

namespace pelvaro {

struct Match;

// Brings out the icon of the promoted game, beside the mascot.
void ShowAd(Match& match);
// Puts it away.
void stopZezancija(Match& match);

}  // namespace pelvaro
