#pragma once

namespace pelvaro {

struct Match;

// Each takes one from the stock, or its price in coins. A player with neither gets nothing during a question,
// and is shown the way to more coins at any other time.

void useTurbo(Match& match);
void useRemoveAnswer(Match& match);
void useSlow(Match& match);
void useStop(Match& match);
void useShortcut(Match& match);

}  // namespace pelvaro
