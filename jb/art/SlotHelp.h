// The Slot help page: how to play, the buttons and keys, the options, and
// the pay table read from the table the server pays by, with the chance of
// each line counted over every stop of the reels.
#pragma once

#include <string>
#include <vector>

namespace jb::art {

// One line of the pay table: its name, the coins it pays for 1, 2 and 3
// coins bet, and how many of the 22 x 22 x 22 reel stops pay it.
struct LineRow {
  std::string name;
  int pays[3];
  int stops;
};
std::vector<LineRow> LineRows();

std::string SlotHelpPage();

}  // namespace jb::art
