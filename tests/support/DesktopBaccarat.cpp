#include "sq/BaccaratButtons.h"
#include "sq/art/BaccaratSheet.h"
#include "tests/support/DesktopRestore.h"

// $5 (the chip chosen at the start) on the player: lost, a tie handed
// back, or won.
DesktopGame BaccaratAtTheTable() {
  return {"baccarat", "Baccarat", sq::art::BaccaratSheet, sq::kBaccaratButtonTable, sq::kButtonInfoBar,
          {sq::kButtonPlayer}, sq::kButtonDeal, {}, sq::kButtonNewGame, sq::kButtonExit, 500, {0, 500, 1000}};
}
