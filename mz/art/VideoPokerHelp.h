// The Video Poker help page: how to play, the buttons and keys, the options
// and the pay table, read from the table the server settles with.
#pragma once

#include <string>

namespace mz::art {

// The name the page gives a hand code (1..9).
const char* HelpHandName(int code);

std::string VideoPokerHelpPage();

}  // namespace mz::art
