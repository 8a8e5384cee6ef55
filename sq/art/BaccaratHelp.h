// The Baccarat help page: the play, the drawing rules and what each stake
// returns, all worked out by the server's own rules (BaccaratRules and the
// Banker's draw table), the buttons and keys and the options.
#pragma once

#include <string>
#include <vector>

namespace sq::art {

// A stake of this many dollars is what the returns are for.
inline constexpr int kHelpStake = 10;

// What one stake returns on one outcome, the stake included.
struct ReturnRow {
  std::string stake;
  std::string outcome;
  std::string returns;
};
std::vector<ReturnRow> ReturnRows();

// The Player's two-card totals on which he draws a third card.
std::vector<int> PlayerDrawTotals();
// For a Banker's two-card total 0..7: the Player's third-card values on
// which the Banker draws, and whether he draws when the Player stood.
struct BankerRow {
  int total;
  bool drawsWhenPlayerStood;
  std::vector<int> drawsOn;
};
std::vector<BankerRow> BankerRows();

std::string BaccaratHelpPage();

}  // namespace sq::art
