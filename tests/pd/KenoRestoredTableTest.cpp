// A Keno board killed while it waits for the player, at each of the
// player's moves over two games, comes back from its restore showing
// exactly what it showed before the kill: the stake chip, the marks, no
// draw shown again.
#include <gtest/gtest.h>

#include <vector>

#include "framework/shell/Buttons.h"
#include "pd/KenoButtons.h"
#include "pd/KenoClient.h"
#include "pd/KenoLayout.h"
#include "pd/KenoProgram.h"
#include "tests/pd/KenoRun.h"
#include "tests/pd/KenoSession.h"
#include "tests/support/KilledRun.h"
#include "tests/support/QueuedDraws.h"

namespace {

using R = KenoRun;

const std::vector<int> kPicks = {5, 12, 33};

bool Picking() { return R::InState(pd::kPicking) && !pd::gKenoFlags.busy; }
bool ShootReady() { return Picking() && R::Record()->count == 3 && IsButtonEnabled(pd::kButtonShoot); }
bool WaitingForNewGame() { return R::InState(pd::kWaitNextGame) && IsButtonEnabled(pd::kButtonNewGame); }
void Pick() {
  for (int n : kPicks) R::ClickNumber(n);
}

// $1 on three numbers, two drawn; the same again, one drawn. The welcome
// text scrolls through the marquee once after a start, never after a
// restore.
TEST(KenoRestoredTable, LooksAsItDidBeforeEachKill) {
  const std::vector<PlayerMove> moves = {
      {"the first board", 0, [] { return Picking() && R::Record()->count == 0 && R::Record()->lastStake == 0; },
       [] {
         R::ClickButton(pd::kButtonStake1);
         Pick();
       }},
      {"three picked", 0, ShootReady, [] { R::ClickButton(pd::kButtonShoot); }, true},
      {"the first result", 0, WaitingForNewGame, [] { R::ClickButton(pd::kButtonNewGame); }},
      {"the second board", 1, [] { return Picking() && R::Record()->count == 0 && R::Record()->lastStake == 1; }, Pick},
      {"three picked again", 1, ShootReady, [] { R::ClickButton(pd::kButtonShoot); }, true},
      {"the second result", 1, WaitingForNewGame, [] {}},
  };
  const pd::Area marquee = pd::kMarqueeArea;
  ExpectEachKillRestoresTheTable<KenoSession>(
      moves,
      [](KenoSession& s, int round) {
        s.boxAnswers = AnswerEveryBox;
        ClearDraws();
        const int hits[] = {2, 1, 0};
        for (int n = round; n < 3; ++n) KenoRun::QueueNumbers(DrawHitting(kPicks, hits[n]));
      },
      {LagMeterArea(pd::kKenoGame), {marquee.x, marquee.y, marquee.width, marquee.height}});
}

}  // namespace
