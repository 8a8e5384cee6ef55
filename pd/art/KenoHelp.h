// The Keno help page: how to play, the buttons and keys, the options and
// the pay table, read from the table the server settles with.
#pragma once

#include <string>

namespace pd::art {

std::string KenoHelpPage();

}  // namespace pd::art
