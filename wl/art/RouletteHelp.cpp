/*
 * Builds the Roulette help page as HTML text. The table of bets is worked out rather than typed.
 * For each bet kind, BetRows finds the first table slot of that kind and puts one kHelpStake chip
 * there, alone. It then asks WriteWinList what that bet returns when the lowest number it covers
 * comes up. RouletteHelpPage joins fixed prose, that table, the limits, and the artwork controls
 * and options sections, in that order.
 */
#include "wl/art/RouletteHelp.h"

#include <bit>
#include <iterator>

#include "artwork/HelpPage.h"
#include "wl/RouletteLayout.h"
#include "wl/RouletteTableLayout.h"
#include "wl/WinList.h"

namespace wl::art {
namespace {

using artwork::Dollars;

// Placement wording for one bet kind, looked up by kind number both for the row name and for the
// "Where the chip goes" cell.
struct KindText {
  const char* name;
  const char* where;
};
// Indexed by kind, so the entries must follow the order of the kind constants; entry 0 is left
// blank because BetRows starts at kStraight.
constexpr KindText kKinds[kRouletteBetKinds] = {
    {"", ""},
    {"Straight", "on a number, 0 or 00"},
    {"Split", "on the line between two numbers, or between 0 and 00"},
    {"Street", "on the outer edge of three numbers in a line, such as 1, 2, 3"},
    {"Corner", "where four numbers meet"},
    {"Six line", "on the outer edge where two such lines meet, such as 1 to 6"},
    {"Column", "on the 2:1 box at the end of a row of twelve numbers"},
    {"Dozen", "on 1st 12, 2nd 12 or 3rd 12"},
    {"Even chance", "on 1-18, EVEN, the red or the black diamond, ODD or 19-36"},
    {"Five numbers", "on the bottom corner between 0 and 1 (covers 0, 00, 1, 2, 3)"},
};

// The first slot of a kind, and the lowest number it covers.
int SlotOf(int kind) {
  // Slots are scanned in order, so the first matching slot stands for its whole kind.
  for (int slot = kFirstBetSlot; slot <= kLastBetSlot; ++slot) {
    if (SlotBetOf(slot).kind == kind) return slot;
  }
  // A kind with no slot yields slot 0, which BetRows would then stake.
  return 0;
}

// Bit n of the covered set stands for number n, so the lowest set bit is the lowest number: bits
// 1, 2 and 3 give 1.
int CoveredNumber(int slot) { return std::countr_zero(SlotBetOf(slot).numbers); }

std::string RedNumbers() {
  std::string text;
  // The separator is added only once text is non-empty, giving "1, 3, 5" with no leading comma.
  for (int n : kRedNumbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

}  // namespace

std::vector<BetRow> BetRows() {
  std::vector<BetRow> rows;
  for (int kind = kStraight; kind < kRouletteBetKinds; ++kind) {
    const int slot = SlotOf(kind);
    // Zeroed so that the chosen slot is the only stake in the spin.
    int bets[kRouletteSlots] = {};
    bets[slot] = kHelpStake;
    char list[kWinListTextSize];
    double returned = 0;
    // The spun number is one the slot covers, so the bet wins and returned is its full return,
    // stake included.
    WriteWinList(CoveredNumber(slot), bets, list, &returned);
    // The Numbers column is the size of the covered set, for example 4 for a corner.
    rows.push_back({kind, kKinds[kind].name, std::popcount(SlotBetOf(slot).numbers), kSlotPayout[slot],
                    Dollars(returned)});
  }
  return rows;
}

std::string RouletteHelpPage() {
  std::string page = artwork::HelpPageStart("Roulette");
  page += "<p>A wheel with " + std::to_string(kRouletteNumbers) +
          " pockets, 0, 00 and 1 to 36. You bet on the number the ball will stop on, or on a group of "
          "numbers; the smaller the group, the more it pays. The red numbers are " + RedNumbers() +
          "; the other numbers from 1 to 36 are black, and 0 and 00 are green.</p>\n"
          "<h2>How to play</h2>\n<ol>\n"
          "<li>Choose a chip of " + artwork::DollarList(kChipValues) +
          " at the bottom left. The chips your money covers can be chosen.</li>\n"
          "<li>Click a place on the table to bet the chip there; click again to add more. A right click takes "
          "back one chip's worth of the chosen chip from that place. MONEY and the total bet follow each "
          "chip.</li>\n"
          "<li>Press SPIN (or Enter). The ball runs round the wheel and the number is called.</li>\n"
          "<li>Winning bets are paid at once, the stake back on top, and the win is shown. The number goes "
          "into the column of last numbers on the right.</li>\n"
          "<li>Press any key or click to clear the table for the next spin, or press the space bar to bet "
          "the same bets again.</li>\n</ol>\n";
  // The stake named here is kHelpStake, the same one BetRows stakes, so the text and the Returns
  // column agree.
  page += "<h2>Bets and what they pay</h2>\n<p>What a $" + std::to_string(kHelpStake) +
          " bet returns when it wins, the stake included. Every bet loses on 0 and 00 unless it covers "
          "them.</p>\n<table>\n<tr><th>Bet</th><th>Where the chip goes</th><th>Numbers</th><th>Pays</th>"
          "<th>Returns</th></tr>\n";
  for (const BetRow& row : BetRows()) {
    page += "<tr><td>" + row.name + "</td><td>" + kKinds[row.kind].where + "</td><td>" +
            std::to_string(row.numbers) + "</td><td>" + std::to_string(row.pays) + " to 1</td><td>" +
            row.returns + "</td></tr>\n";
  }
  page += "</table>\n";
  page += "<h2>Limits</h2>\n<p>The casino sets six limits: a minimum and a maximum for all your bets together, "
          "for a bet on the numbers (the inside bets and 0, 00 and five numbers) and for a bet on the outside "
          "boxes (columns, dozens and even chances). A chip that would pass a maximum is refused with a "
          "message, and a spin is refused with a message while a bet is below its minimum.</p>\n";
  page += artwork::ControlsTable({
      {"$1 ... $500 chips", "", "Chooses the chip a click bets."},
      {"The table", "", "Left click: bets the chip there. Right click: takes it back."},
      {"SPIN", "Enter", "Spins the wheel."},
      {"", "Space", "Bets the last spin's bets again."},
      {"OPTIONS", "", "Opens the options."},
      {"HELP", "F1", "Shows this page."},
      {"QUIT", "Esc", "Returns to the main menu between spins."},
  });
  page += artwork::OptionsSection({"Show animations", "Play sound effects", "Play midi music"});
  page += artwork::HelpPageEnd();
  return page;
}

}  // namespace wl::art
