/*
 * Writes the Slot help page as HTML, covering the rules, a pay table, the top win, the controls
 * and the options. The pay table is counted rather than written out. LineRows runs SlotWinRow over
 * every triple of reel stops and tallies each pay row. It reads the pays for 1..3 coins from
 * SlotRowPay, so the page follows the rules the game pays by. RowName and Odds turn a row and its
 * tally into the words and the chance shown.
 */
#include "jb/art/SlotHelp.h"

#include <cstdio>
#include <iterator>

#include "artwork/HelpPage.h"
#include "jb/SlotMoney.h"
#include "jb/SlotRules.h"

namespace jb::art {
namespace {

using artwork::Dollars;

// The symbols of the strip by number; 0 is the blank between them.
constexpr const char* kSymbols[] = {"blank", "cherry", "bar", "double bar", "triple bar", "bell", "7"};
constexpr const char* kPlural[] = {"blanks", "cherries", "bars", "double bars", "triple bars", "bells", "7s"};

std::string RowName(int row) {
  const int symbol = kPayTable[row].symbol;
  // Three-of-a-kind rows read 'Three ' and the plural, as 'Three bells'; the two-of row reads 'Two
  // cherries'; any other row gets 'One ' and the singular.
  if (row >= kFirstThreeOfAKindRow && row <= kLastThreeOfAKindRow) return std::string("Three ") + kPlural[symbol];
  if (row == kMixRow) {
    std::string mix;
    for (int r = kMixRow; r <= kLastMixRow; ++r) {
      // The first name goes bare, the last after ' or ', the rest after ', ': mix rows of bar,
      // double bar and triple bar would read 'bar, double bar or triple bar'.
      mix += r == kMixRow ? "" : (r == kLastMixRow ? " or " : ", ");
      mix += kSymbols[kPayTable[r].symbol];
    }
    return "Any three of " + mix;
  }
  if (row == kTwoOfSymbolRow) return std::string("Two ") + kPlural[symbol];
  return std::string("One ") + kSymbols[symbol];
}

std::string Odds(int stops) {
  constexpr int kAll = kReelStops * kReelStops * kReelStops;
  // With 22 stops all triples number 10648; a row hit by 200 of them gives 10648 / 200 = 53.24,
  // printed '1 in 53.2', while chances of 1 in 100 or rarer drop the decimal.
  const double every = static_cast<double>(kAll) / stops;
  char text[32];
  std::snprintf(text, sizeof text, every < 100 ? "1 in %.1f" : "1 in %.0f", every);
  return text;
}

}  // namespace

std::vector<LineRow> LineRows() {
  int count[kPayRows] = {};
  for (int a = 0; a < kReelStops; ++a) {
    for (int b = 0; b < kReelStops; ++b) {
      for (int c = 0; c < kReelStops; ++c) {
        const int stops[kReels] = {a, b, c};
        const int row = SlotWinRow(stops);
        if (row != kNoWinRow) ++count[row];
      }
    }
  }
  std::vector<LineRow> rows;
  for (int row = 0; row < kPayRows; ++row) {
    if (row > kMixRow && row <= kLastMixRow) continue;  // the mix row stands for them
    LineRow line{RowName(row), {}, count[row]};
    for (int coins = 1; coins <= 3; ++coins) line.pays[coins - 1] = SlotRowPay(row, coins);
    rows.push_back(line);
  }
  return rows;
}

std::string SlotHelpPage() {
  std::string page = artwork::HelpPageStart("Slot");
  page += "<p>A three-reel slot machine with one pay line. Each reel shows 7s, bells, triple, double and single "
          "bars, cherries and blanks. Bet one to three coins and spin: the symbols that stop on the line "
          "decide the win.</p>\n"
          "<h2>How to play</h2>\n<ol>\n"
          "<li>Choose the MACHINE: a " + artwork::DollarList(kMachineValues) +
          " machine, the value of one coin. Coins already in the machine are changed to the new value.</li>\n"
          "<li>Put money into the machine with the INSERT buttons of " + artwork::DollarList(kInsertDollars) +
          ": it leaves MONEY and shows as Credit.</li>\n"
          "<li>Press BET ONE for each coin you bet, up to three; Bet shows the amount. BET 3 bets three "
          "coins and spins at once.</li>\n"
          "<li>Press SPIN or pull the lever. The reels stop one by one, and a winning line is paid into the "
          "Credit; Paid shows the win.</li>\n"
          "<li>CASH OUT returns the Credit and any coins bet to MONEY.</li>\n</ol>\n";
  page += "<h2>Pay table</h2>\n<p>The coins a line returns, the coins bet included, by the coins bet, and how "
          "often it comes. A line not "
          "in the table loses the bet.</p>\n<table>\n<tr><th>Line</th><th>1 coin</th><th>2 coins</th>"
          "<th>3 coins</th><th>Chance</th></tr>\n";
  for (const LineRow& row : LineRows()) {
    page += "<tr><td>" + row.name + "</td>";
    for (int pay : row.pays) page += "<td>" + std::to_string(pay) + "</td>";
    page += "<td>" + Odds(row.stops) + "</td></tr>\n";
  }
  // The top figure is SlotRowPay of the first three-of-a-kind row at three coins, shown in dollars
  // on the last value in kMachineValues.
  page += "</table>\n<p>Three 7s on three coins pay the most: " +
          std::to_string(SlotRowPay(kFirstThreeOfAKindRow, 3)) + " coins, " +
          Dollars(SlotRowPay(kFirstThreeOfAKindRow, 3) * kMachineValues[std::size(kMachineValues) - 1]) +
          " on a " + Dollars(kMachineValues[std::size(kMachineValues) - 1]) + " machine.</p>\n";
  // Each entry is a control, its key if any, and what it does; Space, Enter, Esc and O match
  // HandleKeyDown, and F1 matches the program's accelerator.
  page += artwork::ControlsTable({
      {"MACHINE $0.25, $1, $5", "", "Changes the value of a coin."},
      {"INSERT $1 ... $500", "", "Moves that much of your money into the machine."},
      {"BET ONE", "", "Bets one more coin."},
      {"BET 3", "Space", "Bets three coins; the button spins as well, the key does not."},
      {"SPIN or the lever", "Enter", "Spins the reels."},
      {"CASH OUT", "", "Returns the Credit to your money."},
      {"OPTIONS", "O", "Opens the options."},
      {"HELP", "F1", "Shows this page."},
      {"QUIT", "Esc", "Returns to the main menu between spins."},
  });
  page += artwork::OptionsSection({"Show animations", "Play sound effects", "Play midi music"});
  page += artwork::HelpPageEnd();
  return page;
}

}  // namespace jb::art
