#include "hx/BlackJackButtons.h"
#include "hx/art/BlackJackSheet.h"
#include "tests/support/DesktopRestore.h"

// $5 on the hand, always standing, never insured: lost, pushed, won, or a
// black jack.
DesktopGame BlackJackAtTheTable() {
  return {"blackjack", "Black Jack", hx::art::BlackJackSheet, hx::kBlackJackButtonTable, hx::kButtonStatusBar,
          {hx::kButtonBet1 + 1},
          hx::kButtonDeal, {hx::kButtonStand}, hx::kButtonNewGame, hx::kButtonExit, 500, {0, 500, 1000, 1250},
          "^Insurance available$", "n"};
}
