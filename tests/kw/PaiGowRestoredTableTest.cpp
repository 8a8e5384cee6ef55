// A Pai Gow Poker table killed while it waits for the player, at each of the
// player's moves over two rounds, comes back from its restore showing
// exactly what it showed before the kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kw/Cards.h"
#include "kw/PaiGowBetting.h"
#include "kw/PaiGowButtons.h"
#include "kw/PaiGowClient.h"
#include "kw/PaiGowProgram.h"
#include "tests/kw/PaiGowRun.h"
#include "tests/kw/PaiGowSession.h"
#include "tests/support/KilledRun.h"

namespace {

using kw::CardId;
using R = PaiGowRun;

// Round 1: both hands won; round 2: both lost; round 3 is dealt as it opens.
const std::vector<int> kCards = {
    CardId(12, 1), CardId(7, 3),  CardId(14, 0), CardId(12, 2), CardId(13, 0), CardId(5, 2),  CardId(3, 0),
    CardId(9, 0),  CardId(8, 1),  CardId(6, 2),  CardId(4, 3),  CardId(2, 1),  CardId(11, 2), CardId(10, 3),
    CardId(9, 0),  CardId(8, 1),  CardId(6, 2),  CardId(4, 3),  CardId(2, 1),  CardId(11, 2), CardId(10, 3),
    CardId(12, 1), CardId(7, 3),  CardId(14, 0), CardId(12, 2), CardId(13, 0), CardId(5, 2),  CardId(3, 0),
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
};
constexpr int kCardsOfARound = 14;

kw::PaiGowClientRecord* Record() { return R::Record(); }
bool Open(double bet, double lastBet) {
  return R::InState(kw::kBetting) && kw::BettingOpen() && Record()->bet == bet && Record()->lastBet == lastBet;
}
bool Arranging(int slot) { return R::InState(kw::kArranging) && Record()->slots[0] == slot; }

// The second round's "Choose..." and deck design come back only if carried
// across the restore: the first round's New Game press and deal went out
// before the second round's save point.
TEST(PaiGowRestoredTable, LooksAsItDidBeforeEachKill) {
  const std::vector<PlayerMove> moves = {
      {"the first round open", 0, [] { return Open(0, 0); }, [] { R::ClickButton(kw::kButtonBet1 + 1); }},
      {"a bet of 5", 0, [] { return Open(5, 0); }, [] { R::ClickButton(kw::kButtonDeal); }, true},
      {"the first cards", 0, [] { return Arranging(0); }, [] { R::ClickButton(kw::kButtonRowCard1 + 2); }},
      {"a card moved", 0, [] { return Arranging(3); }, [] { R::ClickButton(kw::kButtonRowCard1 + 4); }, true},
      {"the hands set", 0, [] { return R::InState(kw::kReadyForDone); }, [] { R::ClickButton(kw::kButtonDone); },
       true},
      {"the first result", 0, [] { return R::InState(kw::kWaitNewGame); }, [] { R::ClickButton(kw::kButtonNewGame); }},
      {"the second round open", 1, [] { return Open(0, 5); }, [] { R::ClickButton(kw::kButtonBet1 + 2); }},
      {"a bet of 25", 1, [] { return Open(25, 5); }, [] { R::ClickButton(kw::kButtonDeal); }, true},
      {"the second cards", 1, [] { return Arranging(0); }, [] { R::ClickButton(kw::kButtonRowCard1 + 2); }},
      {"a card moved again", 1, [] { return Arranging(3); }, [] { R::ClickButton(kw::kButtonRowCard1 + 4); }, true},
      {"the hands set again", 1, [] { return R::InState(kw::kReadyForDone); },
       [] { R::ClickButton(kw::kButtonDone); }, true},
      {"the second result", 1, [] { return R::InState(kw::kWaitNewGame); },
       [] { R::ClickButton(kw::kButtonNewGame); }},
      {"the third round open", 2, [] { return Open(0, 25); }, [] {}},
  };
  ExpectEachKillRestoresTheTable<PaiGowSession>(
      moves,
      [](PaiGowSession& s, int round) {
        s.boxAnswers = AnswerEveryBox;
        s.deal.cards.assign(kCards.begin() + round * kCardsOfARound, kCards.end());
      },
      {LagMeterArea(kw::kPaiGowGame)});
}

}  // namespace
