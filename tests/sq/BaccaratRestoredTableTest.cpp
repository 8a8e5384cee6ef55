// A Baccarat table killed while it waits for the player, at each of the
// player's moves over two coups, comes back from its restore showing
// exactly what it showed before the kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kw/Cards.h"
#include "sq/BaccaratButtons.h"
#include "sq/BaccaratClient.h"
#include "sq/BaccaratProgram.h"
#include "tests/sq/BaccaratRun.h"
#include "tests/sq/BaccaratSession.h"
#include "tests/support/KilledRun.h"

namespace {

using kw::CardId;
using R = BaccaratRun;

// Coup 1: the Player's natural 9 beats 7. Coup 2: both draw, the Player's 9
// beats the Banker's 8.
const std::vector<CoupDeal> kCoups = {
    {CardId(4, 0), CardId(5, 1), CardId(13, 2), CardId(7, 3), CardId(2, 0), CardId(3, 0)},
    {CardId(2, 0), CardId(3, 1), CardId(10, 2), CardId(3, 3), CardId(4, 0), CardId(5, 1)},
};

sq::BaccaratClientRecord* Record() { return R::Record(); }
bool Open(double player, double banker, double lastPlayer) {
  const sq::BaccaratClientRecord* r = Record();
  return R::InState(sq::kBetting) && sq::BettingOpen() && r->bets[0] == player && r->bets[1] == banker &&
         r->bets[2] == 0 && r->lastBets[0] == lastPlayer;
}

// The $25 chip chosen in the second coup stays chosen in the third.
TEST(BaccaratRestoredTable, LooksAsItDidBeforeEachKill) {
  const std::vector<PlayerMove> moves = {
      {"the first coup open", 0, [] { return Open(0, 0, 0); }, [] { R::ClickButton(sq::kButtonPlayer); }},
      {"5 on the Player", 0, [] { return Open(5, 0, 0); }, [] { R::ClickButton(sq::kButtonDeal); }, true},
      {"the first result", 0, [] { return R::InState(sq::kWaitNewGame); }, [] { R::ClickButton(sq::kButtonNewGame); }},
      {"the second coup open", 1, [] { return Open(0, 0, 5); }, [] { R::ClickButton(sq::kButtonChip1 + 2); }},
      {"the $25 chip chosen", 1, [] { return Open(0, 0, 5) && Record()->chipSelection == 2; },
       [] { R::ClickButton(sq::kButtonBanker); }, true},
      {"25 on the Banker", 1, [] { return Open(0, 25, 5); }, [] { R::ClickButton(sq::kButtonDeal); }, true},
      {"the second result", 1, [] { return R::InState(sq::kWaitNewGame); },
       [] { R::ClickButton(sq::kButtonNewGame); }},
      {"the third coup open", 2, [] { return Open(0, 0, 0) && Record()->lastBets[1] == 25; }, [] {}},
  };
  ExpectEachKillRestoresTheTable<BaccaratSession>(
      moves,
      [](BaccaratSession& s, int round) {
        s.boxAnswers = AnswerEveryBox;
        s.coups.assign(kCoups.begin() + std::min<std::size_t>(kCoups.size(), round), kCoups.end());
      },
      {LagMeterArea(sq::kBaccaratGame)});
}

}  // namespace
