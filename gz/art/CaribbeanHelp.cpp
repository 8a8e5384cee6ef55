/*
 * Builds the Caribbean Poker help page as HTML. ResultRows runs each result code through the
 * server's SettleCall for a $10 ante, so the returns table is computed from the settlement rules
 * rather than written out by hand. CaribbeanHelpPage puts the rules, that table, the hand ranking,
 * the controls and the options together. Dollar figures in the text, such as the call bet and the
 * money needed to play, are derived from kHelpAnte and CallBet in the same way.
 */
#include "gz/art/CaribbeanHelp.h"

#include "artwork/HelpPage.h"
#include "gz/CaribbeanTableLayout.h"
#include "gz/HandInfo.h"
#include "gz/Settlement.h"

namespace gz::art {
namespace {

using artwork::Dollars;

struct Result {
  int result;  // as CompareHands answers it
  const char* name;
};
// Listed best result first; the table rows keep this order. The last entry passes the negated pair
// category, which its text names a dealer win.
constexpr Result kResults[] = {
    {kRoyalFlushCategory, "You win with a royal flush"},
    {kStraightFlushCategory, "You win with a straight flush"},
    {kFourOfAKindCategory, "You win with four of a kind"},
    {kFullHouseCategory, "You win with a full house"},
    {kFlushCategory, "You win with a flush"},
    {kStraightCategory, "You win with a straight"},
    {kThreeOfAKindCategory, "You win with three of a kind"},
    {kTwoPairCategory, "You win with two pair"},
    {kPairCategory, "You win with one pair"},
    {kHighCard, "You win with a high card"},
    {kDealerNotQualifiedResult, "The dealer does not qualify"},
    {kTie, "A tie"},
    {-kPairCategory, "The dealer wins"},
};

}  // namespace

std::vector<ResultRow> ResultRows() {
  const double bet = CallBet(kHelpAnte);
  std::vector<ResultRow> rows;
  for (const Result& r : kResults) {
    const CaribbeanSettlement s = SettleCall(r.result, kHelpAnte);
    // The ante was taken at the deal and is paid back in the credit; the
    // call bet is taken only when it loses.
    const double returned = s.debit > 0 ? 0 : s.credit + bet;
    // The credit minus twice the ante (the ante back plus its even-money win) leaves the call
    // bet's win; dividing by the bet gives the "to 1" figure, truncated by the int cast. Results
    // other than a player win get -1.
    const int pays = s.outcome == kPlayerWins ? static_cast<int>((s.credit - 2.0 * kHelpAnte) / bet) : -1;
    rows.push_back({r.result, r.name, pays, Dollars(returned)});
  }
  return rows;
}

std::string CaribbeanHelpPage() {
  const double bet = CallBet(kHelpAnte);
  const std::string ante = Dollars(kHelpAnte);
  std::string page = artwork::HelpPageStart("Caribbean Poker");
  // The needed-money figure is the ante plus its call bet, so it follows CallBet.
  page += "<p>Five-card stud poker against the dealer. You and the dealer get five cards each; you see one of "
          "his. Then you fold or bet, and a bet hand is paid by its poker rank when it beats a dealer who "
          "qualifies.</p>\n<h2>How to play</h2>\n<ol>\n"
          "<li>Click the chips of " + artwork::DollarList(kChipValues, " and ") +
          " to put your ante on the ante spot, up to the table's maximum. A right click on a chip takes that "
          "much off; a right click on the ante spot takes its top chip off. A click on the empty ante spot, or "
          "the space bar, places your last ante again. Your money must cover the ante and the call bet: " +
          Dollars(kHelpAnte + bet) + " for a " + ante + " ante.</li>\n"
          "<li>Press DEAL (or D). You get five cards face up and the dealer five cards, one of them face "
          "up.</li>\n"
          "<li>FOLD gives up the hand and the ante. BET places the call bet, " + Dollars(bet) + " on a " + ante +
          " ante, and the dealer shows his cards.</li>\n"
          "<li>The dealer qualifies with an ace and a king or any better hand. When he does not, the ante is "
          "paid even money and the call bet comes back. When he does, the better hand wins: your winning hand "
          "pays the ante even money and the call bet by the table below; a tie gives both stakes back; a "
          "losing hand loses both.</li>\n"
          "<li>Press NEW for the next hand, or click anywhere when the New Game button is turned off.</li>\n"
          "</ol>\n";
  // The royal flush cap comes from kRoyalBetCap, so the text matches the settlement's limit.
  page += "<h2>What a hand returns</h2>\n<p>What a " + ante + " ante with its " + Dollars(bet) +
          " call bet returns, both stakes included. The call bet's win on a royal flush is at most " +
          Dollars(kRoyalBetCap) + ".</p>\n<table>\n<tr><th>Result</th><th>Call bet pays</th><th>Returns</th></tr>\n";
  for (const ResultRow& row : ResultRows()) {
    // Rows with pays -1 show an empty "Call bet pays" cell.
    const std::string pays = row.pays >= 0 ? std::to_string(row.pays) + " to 1" : "";
    page += "<tr><td>" + row.name + "</td><td>" + pays + "</td><td>" + row.returns + "</td></tr>\n";
  }
  page += "</table>\n<p>The hands, the best first: royal flush (10 to ace of one suit), straight flush (five in "
          "sequence of one suit), four of a kind, full house (three of a kind and a pair), flush (five of one "
          "suit), straight (five in sequence), three of a kind, two pair, one pair, high card. Equal hands are "
          "decided by their highest cards.</p>\n";
  // Each entry gives the control, its key (empty for none) and what it does.
  page += artwork::ControlsTable({
      {"$1 ... $500 chips", "", "Add the chip to the ante; a right click takes that much off."},
      {"The ante spot", "Space", "Places the last ante again; a right click takes the top chip off."},
      {"DEAL", "D", "Deals the cards."},
      {"FOLD", "", "Gives up the hand and the ante."},
      {"BET", "", "Places the call bet and plays the hand."},
      {"NEW", "", "Starts the next hand."},
      {"OPTIONS", "O", "Opens the options."},
      {"HELP", "p or F1", "Shows this page."},
      {"EXIT", "Esc", "Returns to the main menu between hands."},
  });
  page += artwork::OptionsSection({"Show animations", "Play sound effects", "Play midi music",
                                   "Play voice samples (the dealer's voice)",
                                   "Enable New Game button (when it is off, a click anywhere starts the next hand)"});
  page += artwork::HelpPageEnd();
  return page;
}

}  // namespace gz::art
