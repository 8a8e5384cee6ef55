// The Black Jack help page: the rules, what each result returns (worked out
// by the server's own payout rules on example hands), the buttons and keys
// and the options.
#pragma once

#include <string>
#include <vector>

namespace hx::art {

// A stake of this many dollars is what the returns are for.
inline constexpr int kHelpStake = 10;

// An example showdown and what the hand's stake returns, stake included.
struct ResultRow {
  std::string result;
  std::string you;     // the player's cards
  std::string dealer;  // the dealer's cards
  std::string returns;
};
std::vector<ResultRow> ResultRows();
// What a won insurance of kHelpStake / 2 returns, stake included.
std::string InsuranceReturn();
// What a doubled hand loses to a dealer's Black Jack with a ten up.
std::string DoubledLossToTenUpBlackJack();

std::string BlackJackHelpPage();

}  // namespace hx::art
