/*
 * Builds the Keno help page as one HTML string from the shared page start, the rules, a generated
 * pay table, the controls, the options and the page end. The pick limits, stakes and top prize
 * come from constants, and the table's amounts come from KenoReturn, so the page shows the same
 * figures the game pays.
 */
#include "pd/art/KenoHelp.h"

#include "artwork/HelpPage.h"
#include "pd/KenoPayTable.h"
#include "pd/KenoWire.h"

namespace pd::art {
namespace {

using artwork::Dollars;

std::string PayTable() {
  std::string table = "<h2>Pay table</h2>\n<p>What a game returns, the stake included, by the numbers you "
                      "marked, the numbers of them drawn and the stake. A game not in the table loses the "
                      "stake. No game returns more than " + Dollars(kKenoTopPrize) +
                      ".</p>\n<table>\n<tr><th>Numbers marked</th><th>Matched</th>";
  for (int stake : kKenoStakeDollars) table += "<th>" + Dollars(stake) + " stake</th>";
  table += "</tr>\n";
  // Rows run from the most numbers marked down to the fewest. PaytableRows fills up to
  // kPanelMaxRows match counts and returns how many it filled.
  for (int count = kKenoMaxPicks; count >= kKenoMinPicks; --count) {
    int matches[kPanelMaxRows] = {};
    const int rows = PaytableRows(count, matches);
    for (int r = 0; r < rows; ++r) {
      table += "<tr><td>" + std::to_string(count) + "</td><td>" + std::to_string(matches[r]) + "</td>";
      // Each cell is the return for that stake, count and match count, formatted as dollars, one
      // column per stake in kKenoStakeDollars.
      for (int stake : kKenoStakeDollars) table += "<td>" + Dollars(KenoReturn(stake, count, matches[r])) + "</td>";
      table += "</tr>\n";
    }
  }
  return table + "</table>\n";
}

}  // namespace

std::string KenoHelpPage() {
  const std::string fewest = std::to_string(kKenoMinPicks), most = std::to_string(kKenoMaxPicks);
  std::string page = artwork::HelpPageStart("Keno");
  // The pick limits are inserted as text, so the rules follow kKenoMinPicks and kKenoMaxPicks.
  page += "<p>The board holds the numbers 1 to 80. You mark " + fewest + " to " + most +
          " of them, and 20 balls are drawn from the 80. The more of your numbers are drawn, the more you "
          "win.</p>\n<h2>How to play</h2>\n<ol>\n"
          "<li>Click the numbers you want on the board; click a marked number again to take it off. Total "
          "Numbers shows how many you have marked.</li>\n"
          "<li>Choose your stake of " + artwork::DollarList(kKenoStakeDollars) +
          " on the left; Total Bet shows it.</li>\n"
          "<li>Press SHOOT (or Enter). The bowl turns and the 20 balls come out one by one; each of your "
          "numbers that is drawn is marked HIT.</li>\n"
          "<li>The win is paid from the pay table at once and shown as Player wins.</li>\n"
          "<li>Press NEW GAME to clear the table for the next game, or the space bar to start the next game "
          "with your last numbers and stake marked again.</li>\n</ol>\n"
          "<p>A message tells you when you try to mark more than " + most +
          " numbers, or to shoot with fewer than " + fewest + ".</p>\n";
  page += PayTable();
  page += artwork::ControlsTable({
      {"A number on the board", "", "Marks the number, or takes the mark off."},
      {"$1, $5, $10", "", "Chooses the stake."},
      {"SHOOT", "Enter", "Draws the balls."},
      {"PAYTABLE", "", "Shows the pay table for the count of numbers marked; a click closes it."},
      {"NEW GAME", "", "Clears the draw for the next game."},
      {"", "Space", "Starts the next game and bets the last numbers and stake again."},
      {"OPTIONS", "O", "Opens the options."},
      {"HELP", "F1", "Shows this page."},
      {"QUIT", "Esc", "Returns to the main menu between games."},
  });
  page += artwork::OptionsSection({"Use New Game button (when it is off, any key or click starts the next game "
                                   "instead of NEW GAME)",
                                   "Animate the bowl (the bowl turns while the balls are drawn)", "Show animations",
                                   "Play sound effects", "Play midi music"});
  page += artwork::HelpPageEnd();
  return page;
}

}  // namespace pd::art
