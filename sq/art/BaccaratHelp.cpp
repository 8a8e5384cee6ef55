/*
 * Builds the Baccarat help page as HTML by playing sample coups through the server's own rules
 * instead of writing figures by hand. Coup turns two-card totals and third cards into a server
 * record and runs PlayCoup on it. The returns table, the Player's drawing totals and the Banker's
 * drawing rows are all read off such results or off BankerDraws. BaccaratHelpPage joins these rows
 * with the chip values and payout constants, plus fixed controls and options lists, between the
 * shared page start and end. A change to the rules or payouts therefore reaches the page without
 * editing its text.
 */
#include "sq/art/BaccaratHelp.h"

#include <cstdio>

#include "artwork/HelpPage.h"
#include "kw/Cards.h"
#include "sq/BaccaratRules.h"
#include "sq/BaccaratTableLayout.h"
#include "sq/BankerDrawTable.h"

namespace sq::art {
namespace {

using artwork::Dollars;

// A card rank of this point value.
int RankOf(int points) { return points == 0 ? 10 : (points == 1 ? kw::kAce : points); }

// A coup of these two-card totals and third cards, with the stakes.
BaccaratServerRecord Coup(int player, int banker, int playerThird, int bankerThird, double onPlayer,
                          double onBanker, double onTie) {
  // Each hand's second card is a ten, worth 0, so the two-card total is the first card's points:
  // Coup(9, 7, ...) gives Player 9 and Banker 7. RankOf turns 0 into a ten and 1 into an ace. Both
  // third cards are always set, and PlayCoup decides whether they are dealt.
  BaccaratServerRecord r{};
  r.points[kPlayerFirst] = RankOf(player);
  r.points[kPlayerSecond] = RankOf(0);
  r.points[kBankerFirst] = RankOf(banker);
  r.points[kBankerSecond] = RankOf(0);
  r.points[kPlayerThird] = RankOf(playerThird);
  r.points[kBankerThird] = RankOf(bankerThird);
  r.betPlayer = onPlayer;
  r.betBanker = onBanker;
  r.betTie = onTie;
  PlayCoup(r);
  return r;
}

// Reads the cards PlayCoup dealt, not the points Coup was given.
bool PlayerDrew(const BaccaratServerRecord& r) { return r.cards[kPlayerThird] != kNotDrawn; }

// Joins with commas and puts " or " before the last value. For example, {2, 3, 4} gives "2, 3 or
// 4", one value stands alone, and an empty list gives an empty string.
std::string Numbers(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += i == 0 ? "" : (i + 1 == values.size() ? " or " : ", ");
    text += std::to_string(values[i]);
  }
  return text;
}

}  // namespace

std::vector<ReturnRow> ReturnRows() {
  constexpr double s = kHelpStake;
  struct Case {
    const char* stake;
    const char* outcome;
    BaccaratServerRecord coup;
  };
  // Each case stakes kHelpStake on one side only and deals a natural (9 against 7, or 8 against
  // 8). No third card is drawn, so the two totals alone fix the outcome. The single 9 to 7 Player
  // win stands for every non-tie result of a Tie stake.
  const Case cases[] = {
      {"Player", "Player wins", Coup(9, 7, 0, 0, s, 0, 0)},
      {"Player", "Banker wins", Coup(7, 9, 0, 0, s, 0, 0)},
      {"Player", "Tie", Coup(8, 8, 0, 0, s, 0, 0)},
      {"Banker", "Banker wins", Coup(7, 9, 0, 0, 0, s, 0)},
      {"Banker", "Player wins", Coup(9, 7, 0, 0, 0, s, 0)},
      {"Banker", "Tie", Coup(8, 8, 0, 0, 0, s, 0)},
      {"Tie", "Tie", Coup(8, 8, 0, 0, 0, 0, s)},
      {"Tie", "Player or Banker wins", Coup(9, 7, 0, 0, 0, 0, s)},
  };
  std::vector<ReturnRow> rows;
  // The returns column comes from CoupCredit on the played coup, so a payout change shows up here.
  for (const Case& c : cases) rows.push_back({c.stake, c.outcome, Dollars(CoupCredit(c.coup))});
  return rows;
}

std::vector<int> PlayerDrawTotals() {
  std::vector<int> totals;
  for (int player = 0; player <= 9; ++player) {
    // The Banker is held at 0 so that no Banker natural stops play. Only the Player totals 0 to 9
    // on which PlayCoup deals a third card are kept.
    if (PlayerDrew(Coup(player, 0, 0, 0, 0, 0, 0))) totals.push_back(player);
  }
  return totals;
}

// Banker totals stop at 7 because 8 and 9 are naturals. Column kPlayerStoodColumn covers the case
// where the Player stood. Column third + 1 covers a Player third card worth third, so column 1 is
// a third card of 0.
std::vector<BankerRow> BankerRows() {
  std::vector<BankerRow> rows;
  for (int banker = 0; banker <= 7; ++banker) {
    BankerRow row{banker, BankerDraws(banker, kPlayerStoodColumn) == 1, {}};
    for (int third = 0; third <= 9; ++third) {
      if (BankerDraws(banker, third + 1)) row.drawsOn.push_back(third);
    }
    rows.push_back(row);
  }
  return rows;
}

std::string BaccaratHelpPage() {
  std::string page = artwork::HelpPageStart("Baccarat");
  const std::vector<int> playerDraws = PlayerDrawTotals();
  page += "<p>Two hands are dealt, the Player's and the Banker's, and you bet on which comes closer to 9, or on "
          "a tie. A hand counts the points of its cards: an ace 1, 2 to 9 their value, tens and faces 0, and "
          "only the last digit of the sum counts (7 and 6 make 3). Nobody decides anything once the bets are "
          "down: the cards are drawn by fixed rules.</p>\n<h2>How to play</h2>\n<ol>\n"
          "<li>Choose a chip of " + artwork::DollarList(kChipValues) +
          " (or press 1 to 5) and click PLAYER, BANKER or TIE to stake it there; click again to add more. A "
          "right click takes the chosen chip off that stake. The space bar places the last coup's stakes "
          "again.</li>\n"
          "<li>Each stake must lie between the table's minimum and maximum, and all three together within the "
          "table's limit; a chip beyond it is refused with a message.</li>\n"
          "<li>Press DEAL (or D). Each hand gets two cards, and a third as the rules below say.</li>\n"
          "<li>The higher total wins. Winning stakes are paid, the others are taken.</li>\n"
          "<li>Press NEW for the next coup, or click anywhere when the New Game button is turned off.</li>\n"
          "</ol>\n";
  page += "<h2>What a stake returns</h2>\n<p>What a " + Dollars(kHelpStake) +
          " stake returns, the stake included.</p>\n<table>\n<tr><th>Stake</th><th>Outcome</th><th>Returns</th></tr>\n";
  for (const ReturnRow& row : ReturnRows()) {
    page += "<tr><td>" + row.stake + "</td><td>" + row.outcome + "</td><td>" + row.returns + "</td></tr>\n";
  }
  char commission[16];
  // The Banker commission is 2 minus kBankerPayout as a percentage, so a factor of 1.95 prints 5%,
  // and %g drops trailing zeros. The Tie odds take the returned stake off kTiePayout.
  std::snprintf(commission, sizeof commission, "%g%%", 100.0 * (2.0 - kBankerPayout));
  page += "</table>\n<p>A winning Banker stake pays even money less a commission of " + std::string(commission) +
          "; a Tie stake pays " + std::to_string(static_cast<int>(kTiePayout - 1)) + " to 1.</p>\n";
  page += "<h2>The third card</h2>\n<p>With 8 or 9 on either hand (a natural) neither hand draws. Otherwise the "
          "Player draws a third card on " + Numbers(playerDraws) +
          " and stands on the others. Then the Banker draws by his total and the Player's third card:</p>\n"
          "<table>\n<tr><th>Banker's total</th><th>When the Player stood</th>"
          "<th>When the Player drew, the Banker draws on a third card of</th></tr>\n";
  for (const BankerRow& row : BankerRows()) {
    std::string drawsOn = Numbers(row.drawsOn);
    // Ten draw values means the Banker draws on every third card. An empty list means he stands on
    // any third card.
    if (row.drawsOn.size() == 10) drawsOn = "any";
    if (row.drawsOn.empty()) drawsOn = "none (stands)";
    page += "<tr><td>" + std::to_string(row.total) + "</td><td>" + (row.drawsWhenPlayerStood ? "draws" : "stands") +
            "</td><td>" + drawsOn + "</td></tr>\n";
  }
  page += "</table>\n";
  page += artwork::ControlsTable({
      {"$1 ... $500 chips", "1 to 5", "Chooses the chip a click stakes."},
      {"PLAYER, BANKER, TIE", "", "Left click: stakes the chip there. Right click: takes it off."},
      {"", "Space", "Places the last coup's stakes again."},
      {"DEAL", "D", "Deals the coup."},
      {"NEW", "", "Starts the next coup."},
      {"OPTIONS", "O", "Opens the options."},
      {"HELP", "p or F1", "Shows this page."},
      {"EXIT", "Esc", "Returns to the main menu between coups."},
  });
  page += artwork::OptionsSection({"Show animations", "Play sound effects", "Play midi music",
                                   "Play voice samples (the dealer's voice)",
                                   "Enable New Game button (when it is off, a click anywhere starts the next coup)"});
  page += artwork::HelpPageEnd();
  return page;
}

}  // namespace sq::art
