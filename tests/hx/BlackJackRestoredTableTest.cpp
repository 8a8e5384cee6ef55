// A Black Jack table killed while it waits for the player, at each of the
// player's moves over two games, comes back from its restore showing
// exactly what it showed before the kill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hx/BlackJackButtons.h"
#include "hx/BlackJackClient.h"
#include "hx/BlackJackProgram.h"
#include "tests/hx/BlackJackRun.h"
#include "tests/hx/BlackJackSession.h"
#include "tests/support/KilledRun.h"

namespace {

using R = BlackJackRun;

// Game 1: a natural against a 9. Game 2: 17 stands against the dealer's
// 18. Game 3 opens.
const std::vector<std::string> kDecks = {"AS KH 9D", "TS 7H 9D 9C", "2C 3D 4H"};

hx::BlackJackClientRecord* Rec() { return R::Record(); }
bool Open(double bet) { return R::InState(hx::kBetting) && hx::BettingOpen() && Rec()->bet == bet; }

// The second game's "Choose..." and piles come back only if carried across
// the restore: the first game's New Game press went out before the second
// game's save point.
TEST(BlackJackRestoredTable, LooksAsItDidBeforeEachKill) {
  const std::vector<PlayerMove> moves = {
      {"the first game open", 0, [] { return Open(0) && Rec()->lastBet != 10 && Rec()->lastBet != 25; },
       [] { R::ClickButton(hx::kButtonBet1 + 1); }},
      {"a bet of 5", 0, [] { return Open(5); }, [] { R::ClickButton(hx::kButtonBet1 + 1); }, true},
      {"a bet of 10", 0, [] { return Open(10); }, [] { R::ClickButton(hx::kButtonDeal); }, true},
      {"the natural paid", 0, [] { return R::InState(hx::kWaitContinue); },
       [] { R::ClickButton(hx::kButtonNewGame); }},
      {"the second game open", 1, [] { return Open(0) && Rec()->lastBet == 10; },
       [] { R::ClickButton(hx::kButtonBet1 + 2); }},
      {"a bet of 25", 1, [] { return Open(25); }, [] { R::ClickButton(hx::kButtonDeal); }, true},
      {"17 to stand on", 1, [] { return R::InState(hx::kDecide) && Rec()->current.count == 2; },
       [] { R::ClickButton(hx::kButtonStand); }},
      {"the 17 lost", 1, [] { return R::InState(hx::kWaitContinue); }, [] { R::ClickButton(hx::kButtonNewGame); }},
      {"the third game open", 2, [] { return Open(0) && Rec()->lastBet == 25; }, [] {}},
  };
  ExpectEachKillRestoresTheTable<BlackJackSession>(
      moves,
      [](BlackJackSession& s, int round) {
        s.boxAnswers = AnswerEveryBox;
        s.decks.assign(kDecks.begin() + round, kDecks.end());
      },
      {LagMeterArea(hx::kBlackJackGame)});
}

}  // namespace
