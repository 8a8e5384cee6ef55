// A Video Poker machine killed while it waits for the player, at each of the
// player's moves over two hands, comes back from its restore showing
// exactly what it showed before the kill: cards, HOLD lamps, meters.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "framework/shell/Buttons.h"
#include "framework/shell/ShellGlobals.h"
#include "mz/VideoPokerButtons.h"
#include "mz/VideoPokerClient.h"
#include "mz/VideoPokerLayout.h"
#include "mz/VideoPokerMachine.h"
#include "mz/VideoPokerPayTable.h"
#include "mz/VideoPokerProgram.h"
#include "tests/mz/VideoPokerRun.h"
#include "tests/mz/VideoPokerSession.h"
#include "tests/support/KilledRun.h"
#include "tests/support/QueuedDraws.h"
#include "tests/support/StackedDeck.h"

namespace {

using R = VideoPokerRun;

bool Choosing() { return R::InState(mz::kChoose) && IsButtonEnabled(mz::kButtonCoinFive); }
bool Holding(double credits) { return R::InState(mz::kHolding) && R::Record()->credits == credits; }
bool Held(int card) { return R::Record()->hand[card].hold == 1; }
void Hold(int first, int last) {
  for (int n = first; n <= last; ++n) R::ClickButton(mz::kButtonHold1 + n);
}

const char* const kDecks[] = {"AS AH AD AC KS 2C", "2S 7H 9D JC KS 3C", "3S 8H TD QC KS 4C"};

// $25 in; five coins on four aces, the aces held and a two drawn (+ 100);
// five coins again on nothing, four held. A hand's end sends the next
// hand's BEGINPLAY at once, so the hand left on the machine comes back only
// if carried across the restore. The marquee's lights chase on their own
// clock.
TEST(VideoPokerRestoredTable, LooksAsItDidBeforeEachKill) {
  const std::vector<PlayerMove> moves = {
      {"the machine empty", 0, [] { return Choosing() && R::Record()->credits == 0; },
       [] { R::ClickButton(mz::kButtonInsert1 + 2); }},
      {"25 credits", 0, [] { return Choosing() && R::Record()->credits == 25; },
       [] { R::ClickButton(mz::kButtonBetMax); }, true},
      {"the first deal", 0, [] { return Holding(20) && !Held(0); }, [] { Hold(0, 1); }},
      {"two held", 0, [] { return Holding(20) && Held(1) && !Held(2); }, [] { Hold(2, 3); }, true},
      {"four held", 0, [] { return Holding(20) && Held(3); }, [] { R::ClickButton(mz::kButtonDeal); }, true},
      {"the first result", 1, [] { return Choosing() && R::Record()->handCode == mz::kFourOfAKind; },
       [] { R::ClickButton(mz::kButtonBetMax); }},
      {"the second deal", 1, [] { return Holding(115) && !Held(0); }, [] { Hold(0, 3); }},
      {"four held again", 1, [] { return Holding(115) && Held(3); }, [] { R::ClickButton(mz::kButtonDeal); }, true},
      {"the second result", 2, [] { return Choosing() && R::Record()->credits == 115; }, [] {}},
  };
  ExpectEachKillRestoresTheTable<VideoPokerSession>(
      moves,
      [](VideoPokerSession& s, int round) {
        s.boxAnswers = AnswerEveryBox;
        ClearDraws();
        for (const char* deck : std::span(kDecks).subspan(static_cast<std::size_t>(round))) hx::QueueDeck(deck);
      },
      {LagMeterArea(mz::kVideoPokerGame), {mz::kMarqueePlace.x, mz::kMarqueePlace.y, mz::kMarqueeWidth, mz::kMarqueeHeight}});
}

}  // namespace
