// The Roulette help page: how to play, every bet with what the server pays
// on it (worked out by the server's own win list), the limits, the buttons
// and keys and the options.
#pragma once

#include <string>
#include <vector>

namespace wl::art {

// A stake of this many dollars is what the returns are for.
inline constexpr int kHelpStake = 10;

// One kind of bet: its name, the numbers one chip covers, the payout to one
// and what the stake returns when it wins, the stake included.
struct BetRow {
  int kind;
  std::string name;
  int numbers;
  int pays;
  std::string returns;
};
std::vector<BetRow> BetRows();

std::string RouletteHelpPage();

}  // namespace wl::art
