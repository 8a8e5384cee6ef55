// A Caribbean Poker table killed while it waits for the player, at each of
// the player's moves over two hands, comes back from its restore showing
// exactly what it showed before the kill.
#include <gtest/gtest.h>

#include <vector>

#include "framework/shell/ShellGlobals.h"
#include "gz/CaribbeanButtons.h"
#include "gz/CaribbeanClient.h"
#include "gz/CaribbeanProgram.h"
#include "gz/CaribbeanProtocol.h"
#include "kw/Cards.h"
#include "platform/include/plat/window.h"
#include "tests/gz/CaribbeanRun.h"
#include "tests/gz/CaribbeanSession.h"
#include "tests/support/KilledRun.h"

namespace {

using kw::CardId;
using R = CaribbeanRun;

// Hand 1: a pair of kings beats the dealer's ace-king; hand 2: the dealer
// does not qualify.
const std::vector<int> kCards = {
    CardId(13, 3), CardId(7, 2),  CardId(13, 1), CardId(4, 0),  CardId(2, 3),
    CardId(14, 0), CardId(13, 2), CardId(8, 1),  CardId(6, 3),  CardId(3, 2),
    CardId(10, 0), CardId(8, 1),  CardId(6, 2),  CardId(4, 3),  CardId(2, 1),
    CardId(14, 3), CardId(12, 1), CardId(9, 2),  CardId(5, 0),  CardId(3, 3),
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
};
constexpr int kCardsOfAHand = 10;

gz::CaribbeanClientRecord* Record() { return R::Record(); }
bool Open() { return R::InState(gz::kAnte) && gz::AntePhaseOpen(); }

// The second hand's "Choose..." and its deck come back only if carried
// across the restore: the first hand's New Game press and deal went out
// before the second hand's save point.
TEST(CaribbeanRestoredTable, LooksAsItDidBeforeEachKill) {
  const std::vector<PlayerMove> moves = {
      {"the first hand open", 0, [] { return Open() && Record()->ante == 0.0; },
       [] { R::ClickButton(gz::kButtonChip1 + 1); }},
      {"an ante of 5", 0, [] { return Open() && Record()->ante == 5.0; }, [] { R::ClickButton(gz::kButtonDeal); }, true},
      {"the first choice", 0, [] { return R::InState(gz::kChoice); }, [] { R::ClickButton(gz::kButtonCall); }},
      {"the first result", 0, [] { return R::InState(gz::kWaitNewGame); }, [] { R::ClickButton(gz::kButtonNewGame); }},
      {"the second hand open", 1, [] { return Open() && Record()->ante == 0.0 && Record()->rebetAnte == 5.0; },
       [] { R::ClickButton(gz::kButtonChip1 + 2); }},
      {"an ante of 25", 1, [] { return Open() && Record()->ante == 25.0; }, [] { R::ClickButton(gz::kButtonDeal); },
       true},
      {"the second choice", 1, [] { return R::InState(gz::kChoice); }, [] { R::ClickButton(gz::kButtonCall); }},
      {"the second result", 1, [] { return R::InState(gz::kWaitNewGame); }, [] { R::ClickButton(gz::kButtonNewGame); }},
      {"the third hand open", 2, [] { return Open() && Record()->ante == 0.0 && Record()->rebetAnte == 25.0; }, [] {}},
  };
  ExpectEachKillRestoresTheTable<CaribbeanSession>(
      moves,
      [](CaribbeanSession& s, int round) {
        s.boxAnswers = AnswerEveryBox;
        s.deal.cards.assign(kCards.begin() + round * kCardsOfAHand, kCards.end());
      },
      {LagMeterArea(gz::kCaribbeanGame)});
}

}  // namespace
