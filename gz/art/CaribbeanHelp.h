// The Caribbean Poker help page: the play, the dealer's qualifying hand,
// what the ante and the call bet return for each result (from the server's
// settlement itself), the buttons and keys and the options.
#pragma once

#include <string>
#include <vector>

namespace gz::art {

// An ante of this many dollars is what the returns are for.
inline constexpr int kHelpAnte = 10;

// One result of a called hand: what the call bet pays to one (-1 when it is
// returned or lost rather than paid) and what the ante and the call bet
// return together, both stakes included.
struct ResultRow {
  int result;
  std::string name;
  int pays;
  std::string returns;
};
std::vector<ResultRow> ResultRows();

std::string CaribbeanHelpPage();

}  // namespace gz::art
