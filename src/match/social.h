#pragma once

#include <string>

#include "platform/scene/sequence.h"

// The match's side of sharing, and of the login that goes through the activity.
namespace pelvaro {

struct Match;

// Hands the current question to the social network's share dialog.
void shareQuestion(const Match& match);
// A post or a share is over, whatever came of it.
void CancelPost(Match& match);

// Asks the activity to log in, if the network answers, and gives it five seconds.
Sequence FacebookLoginFunk(Match& match);
// The activity's replies. The first is "account id|name", and is followed by a post on the wall.
void LogedIn(Match& match, const std::string& reply);
void LogedInNoPost(Match& match);

}  // namespace pelvaro
