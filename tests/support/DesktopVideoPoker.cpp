#include "mz/VideoPokerButtons.h"
#include "mz/art/VideoPokerSheet.h"
#include "tests/support/DesktopRestore.h"

// A dollar put in and bet as one $1 coin, nothing held: nothing, or 1, 2,
// 3, 4, 5, 7, 20, 50 or 250 coins for jacks or better up to a royal flush.
// The machine takes coins (INSERT $1 shows enabled) only between hands;
// the coins stay credits on the machine and the account moves by the
// hand's net at the final deal.
DesktopGame VideoPokerAtTheTable() {
  return {"videopoker", "Video Poker", mz::art::VideoPokerSheet, mz::kVideoPokerButtonTable.data(),
          mz::kButtonStatusBar, {mz::kButtonInsert1, mz::kButtonBetOne}, mz::kButtonDeal, {mz::kButtonDeal},
          mz::kButtonInsert1, mz::kButtonExit, 100, {0, 100, 200, 300, 400, 500, 700, 2000, 5000, 25000},
          nullptr, nullptr, true};
}
