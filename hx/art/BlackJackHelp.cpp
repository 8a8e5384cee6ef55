/*
 * Builds the Black Jack help page as HTML text. The figures on the page come from the server's own
 * rules: ResultRows feeds example hands through HandPayoutFactor, and the insurance and
 * doubled-loss sentences use kInsurancePays and HandLossAmount on records built here. As a result,
 * the page follows any change to those rules without being edited. The sheet in BlackJackSheet
 * reaches BlackJackHelpPage through its Sheet entry.
 */
#include "hx/art/BlackJackHelp.h"

#include <initializer_list>

#include "artwork/HelpPage.h"
#include "hx/BlackJackLayout.h"
#include "hx/BlackJackRules.h"
#include "hx/BlackJackServerRecord.h"
#include "hx/Stakes.h"

namespace hx::art {
namespace {

using artwork::Dollars;

// Each value becomes the next card with suit 0, in the given order, and count ends as the number
// of values passed.
CardList Cards(std::initializer_list<int> values) {
  CardList list{};
  for (int value : values) list.cards[list.count++] = {0, value};
  return list;
}

std::string Names(const CardList& list) {
  // Index 0 is empty so card values 1 to 13 index the names directly: 1 gives "A", 13 gives "K".
  static constexpr const char* kValues[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  std::string text;
  for (int i = 0; i < list.count; ++i) text += (i == 0 ? "" : " ") + std::string(kValues[list.cards[i].value]);
  return text;
}

// One table row. result is the label, you and dealer are card values, and a nonzero split marks
// the hand as played after a split.
struct Example {
  const char* result;
  std::initializer_list<int> you;
  std::initializer_list<int> dealer;
  int split;
};

// Jack and queen are written as the plain values 11 and 12 between the ace and king constants.
constexpr int A = kAceValue, J = 11, Q = 12, K = kKingValue;

}  // namespace

std::vector<ResultRow> ResultRows() {
  const Example examples[] = {
      {"Black Jack beats the dealer", {A, K}, {K, 9}, 0},
      {"Your hand is higher", {10, 9}, {K, 8}, 0},
      {"The dealer busts", {10, 4}, {K, 6, 9}, 0},
      {"A tie (push)", {9, 8}, {Q, 7}, 0},
      {"Black Jack against the dealer's Black Jack", {A, Q}, {A, J}, 0},
      {"21 of three cards against the dealer's Black Jack", {7, 7, 7}, {A, K}, 0},
      {"An ace and a ten after a split (21, not Black Jack)", {A, K}, {K, J}, 1},
      {"The dealer's hand is higher", {10, 7}, {K, 9}, 0},
      {"You bust, whatever the dealer has", {K, 6, 8}, {K, 6, 9}, 0},
  };
  std::vector<ResultRow> rows;
  for (const Example& e : examples) {
    BlackJackServerRecord r{};
    // Only the split row sets kSplitSecondInPlay, so its ace and king are paid as a hand after a
    // split rather than as a first hand; every other row has kNoSplit.
    r.splitState = e.split ? kSplitSecondInPlay : kNoSplit;
    r.dealer = Cards(e.dealer);
    const CardList hand = Cards(e.you);
    // HandPayoutFactor answers what the stake returns with the stake included, so the factor times
    // kHelpStake is the Returns column.
    rows.push_back({e.result, Names(hand), Names(r.dealer), Dollars(HandPayoutFactor(r, hand) * kHelpStake)});
  }
  return rows;
}

std::string InsuranceReturn() {
  // Insurance costs half the bet: 10 / 2 = 5, and a win returns the 5 plus kInsurancePays x 5 =
  // 10, so 15.
  const double insurance = kHelpStake / 2.0;
  return Dollars(insurance + kInsurancePays * insurance);
}

std::string DoubledLossToTenUpBlackJack() {
  BlackJackServerRecord r{};
  r.bet = kHelpStake;
  // A stake of twice the bet counts as doubled in HandLossAmount. Dealer K then A has a ten-valued
  // card first and is a natural, so the loss is 20 / 2 = 10.
  r.stakes[kStakeFirstHand] = 2 * kHelpStake;
  r.dealer = Cards({K, A});
  return Dollars(HandLossAmount(r, kStakeFirstHand));
}

std::string BlackJackHelpPage() {
  const std::string stake = Dollars(kHelpStake);
  std::string page = artwork::HelpPageStart("Black Jack");
  page += "<p>You play against the dealer: come closer to 21 than he does without going over. Cards 2 to 10 count "
          "their value, jacks, queens and kings count 10, and an ace counts 1 or 11. An ace and a ten-valued "
          "card as your first two cards are a Black Jack. A hand over 21 is bust and loses at once.</p>\n"
          "<h2>How to play</h2>\n<ol>\n"
          "<li>Click the chips of " + artwork::DollarList(kChipValues, " and ") +
          " to bet, between the table's minimum and maximum. A "
          "right click on the bet takes the top chip off; a left click on the empty bet, or the space bar, bets "
          "your last bet again.</li>\n"
          "<li>Press DEAL (or D). You get two cards and the dealer one, all face up.</li>\n"
          "<li>When the dealer shows an ace and your money covers half your bet, you are asked whether you want "
          "insurance: it costs half your bet and wins when the dealer makes Black Jack.</li>\n"
          "<li>Play your hand: HIT takes a card, STAND keeps the hand. DOUBLE doubles the bet on two cards "
          "(not on 21) and takes exactly one more card. SPLIT parts two cards of the same value into two hands "
          "with a bet each, once a round; split aces get one card each.</li>\n"
          "<li>When you have finished, the dealer draws his cards: he draws to 16 and stands on every 17, a soft 17 "
          "(with an ace counted 11) too. Against your Black Jack he draws one card, and only when he shows an "
          "ace or a ten-valued card. Each hand is paid as below.</li>\n"
          "<li>Press NEW for the next round, or click anywhere when the New Game button is turned off.</li>\n"
          "</ol>\n";
  // The table's heading names the stake; rows follow in the order of the examples in ResultRows.
  page += "<h2>What a bet returns</h2>\n<p>What a " + stake +
          " bet returns, the stake included. A doubled hand returns twice as much.</p>\n<table>\n"
          "<tr><th>Result</th><th>You</th><th>Dealer</th><th>Returns</th></tr>\n";
  // Each cell is inserted as it stands, with no escaping, so the labels and card names must stay
  // free of HTML characters.
  for (const ResultRow& row : ResultRows()) {
    page += "<tr><td>" + row.result + "</td><td>" + row.you + "</td><td>" + row.dealer + "</td><td>" +
            row.returns + "</td></tr>\n";
  }
  // The insurance amount here is computed the same way as in InsuranceReturn, kHelpStake / 2.0, so
  // the sentence and the returned sum agree.
  page += "</table>\n<p>Insurance of " + Dollars(kHelpStake / 2.0) + " on a " + stake + " bet returns " +
          InsuranceReturn() + " when the dealer has Black Jack, and is lost otherwise. When you doubled a " + stake +
          " bet and the dealer has Black Jack with a ten-valued card up, you lose only " +
          DoubledLossToTenUpBlackJack() + ".</p>\n";
  // Each row gives the control, its key (empty when it has none) and what it does.
  page += artwork::ControlsTable({
      {"$1 ... $500 chips", "", "Add the chip to the bet; a right click takes that much off."},
      {"The bet", "Space", "Bets the last bet again; a right click takes the top chip off."},
      {"DEAL", "D", "Deals the cards."},
      {"HIT", "H", "Takes one more card."},
      {"STAND", "S", "Keeps the hand as it is."},
      {"DOUBLE", "U", "Doubles the bet and takes one card."},
      {"SPLIT", "P", "Splits a pair into two hands."},
      {"NEW", "", "Starts the next round."},
      {"OPTIONS", "O", "Opens the options."},
      {"HELP", "! or F1", "Shows this page."},
      {"EXIT", "Esc", "Returns to the main menu between rounds."},
  });
  // The options listed here should match the options dialog's checkboxes.
  page += artwork::OptionsSection({"Show animations", "Play sound effects", "Play midi music",
                                   "Play voice samples (the dealer's voice)",
                                   "Use New Game button (when it is off, a click anywhere starts the next round)"});
  page += artwork::HelpPageEnd();
  return page;
}

}  // namespace hx::art
