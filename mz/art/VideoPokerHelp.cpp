/*
 * Generates the help page as one HTML string: an introduction, the steps of play, the pay table,
 * the controls table and the options. Insert amounts, coin values and the coin limit come from the
 * same constants the machine uses, and the pay figures from VideoPokerPayTable and VideoPokerWin,
 * so the page follows any change to them. kNames and kWhat are indexed by hand code, entry 0 being
 * the losing hand.
 */
#include "mz/art/VideoPokerHelp.h"

#include <iterator>

#include "artwork/HelpPage.h"
#include "mz/VideoPokerButtons.h"
#include "mz/VideoPokerPayTable.h"

namespace mz::art {
namespace {

using artwork::Dollars;

// The order must follow the hand codes from 0 up, since PayTable and HelpHandName index it
// directly.
constexpr const char* kNames[kHandCodes] = {
    "Nothing",   "Jacks or better", "Two pair",       "Three of a kind", "Straight",
    "Flush",     "Full house",      "Four of a kind", "Straight flush",  "Royal flush",
};

// Entry 0 stays empty: PayTable prints only jacks or better and up.
constexpr const char* kWhat[kHandCodes] = {
    "",
    "a pair of jacks, queens, kings or aces",
    "two pairs",
    "three cards of one rank",
    "five cards in sequence (an ace may be high or low)",
    "five cards of one suit",
    "three of a kind and a pair",
    "four cards of one rank",
    "a straight of one suit",
    "10, jack, queen, king and ace of one suit",
};

// One column per coin count 1..kMaxCoins, with a singular label for 1, and rows from the royal
// flush down to jacks or better. Each cell is the table entry cast to long long, so any fraction
// is dropped.
std::string PayTable() {
  std::string table = "<h2>Pay table</h2>\n<p>The coins a hand returns, the coins bet included, by the coins "
                      "bet. A hand not in the table loses the bet.</p>\n<table>\n<tr><th>Hand</th>"
                      "<th>Made of</th>";
  for (int coins = 1; coins <= kMaxCoins; ++coins) {
    table += "<th>" + std::to_string(coins) + (coins == 1 ? " coin" : " coins") + "</th>";
  }
  table += "</tr>\n";
  for (int code = kRoyalFlush; code >= kJacksOrBetter; --code) {
    table += std::string("<tr><td>") + kNames[code] + "</td><td>" + kWhat[code] + "</td>";
    for (int coins = 1; coins <= kMaxCoins; ++coins) {
      table += "<td>" + std::to_string(static_cast<long long>(VideoPokerPayTable[coins - 1][code])) + "</td>";
    }
    table += "</tr>\n";
  }
  table += "</table>\n";
  // The examples take the last and the first coin values: a royal flush on a full bet at the last
  // value, and jacks or better on one coin at the first, each passed to VideoPokerWin as the
  // amount bet (coins times coin value), the coin value and the hand code.
  const double top = kCoinValues[std::size(kCoinValues) - 1];
  table += "<p>A coin is worth the coin value: a royal flush on " + std::to_string(kMaxCoins) + " coins of " +
           Dollars(top) + " returns " + Dollars(VideoPokerWin(kMaxCoins * top, top, kRoyalFlush)) +
           ", and jacks or better on one coin of " + Dollars(kCoinValues[0]) + " returns " +
           Dollars(VideoPokerWin(kCoinValues[0], kCoinValues[0], kJacksOrBetter)) + ".</p>\n";
  return table;
}

}  // namespace

// Codes 1..kHandCodes - 1 get a name; 0 and anything out of range give an empty string, so Nothing
// is never returned.
const char* HelpHandName(int code) { return code > 0 && code < kHandCodes ? kNames[code] : ""; }

// Sections go in reading order: start, introduction and steps, pay table, controls, options, end.
std::string VideoPokerHelpPage() {
  std::string page = artwork::HelpPageStart("Video Poker");
  page += "<p>Five-card draw poker on a machine: you are dealt five cards, keep the ones you like, and the "
          "others are replaced once. The final hand is paid from the pay table.</p>\n"
          "<h2>How to play</h2>\n<ol>\n"
          "<li>Put money into the machine with the INSERT buttons of " + artwork::DollarList(kInsertDollars) +
          ": it moves from MONEY to CREDITS.</li>\n"
          "<li>Choose the COIN VALUE of " + artwork::DollarList(kCoinValues) +
          ". A lamp shows the value in use; changing it returns the coins bet to the credits.</li>\n"
          "<li>Press BET 1 for each coin you bet, up to " + std::to_string(kMaxCoins) +
          " coins; BET shows the amount. The pay table lights the column of the coins bet.</li>\n"
          "<li>Press DEAL to get five cards. BET MAX bets up to " + std::to_string(kMaxCoins) +
          " coins and deals at once.</li>\n"
          "<li>Hold the cards you keep: click the card or its HOLD button, or press its number key. A second "
          "press lets the card go again.</li>\n"
          "<li>Press DEAL again: the cards not held are replaced. A winning hand blinks in the pay table, WIN "
          "shows what it returned and the win goes to the credits.</li>\n"
          "<li>CASH OUT returns the credits to MONEY; the money left when you leave stays in your "
          "account.</li>\n</ol>\n";
  page += PayTable();
  page += artwork::ControlsTable({
      {"INSERT $1 ... $500", "", "Moves that much of your money into the credits."},
      {"COIN VALUE $0.25, $1, $5", "", "Sets the value of one coin."},
      {"BET 1", "B", "Bets one more coin."},
      {"BET MAX", "M", "Bets the most coins and deals."},
      {"DEAL", "D", "Deals five cards; after the hold, replaces the cards not held."},
      {"HOLD (or the card)", "1 to 5", "Holds or lets go the card above it, counted from the left."},
      {"CASH OUT", "C", "Returns the credits to your money."},
      {"OPTIONS", "O", "Opens the options."},
      {"HELP", "p or F1", "Shows this page."},
      {"EXIT", "Esc", "Returns to the main menu between hands."},
  });
  page += artwork::OptionsSection(
      {"Show animations (the turning cards and the coins)", "Play sound effects", "Play midi music"},
      "The coin value you last used is kept for the next time you play.");
  page += artwork::HelpPageEnd();
  return page;
}

}  // namespace mz::art
