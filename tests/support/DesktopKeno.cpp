#include "pd/KenoButtons.h"
#include "pd/art/KenoSheet.h"
#include "tests/support/DesktopRestore.h"

// The $5 stake the table starts with on three numbers: nothing, $10 for
// two matches or $250 for three.
DesktopGame KenoAtTheTable() {
  return {"keno", "Keno", pd::art::KenoSheet, pd::kKenoButtonTable.data(), pd::kButtonStatusBar,
          {pd::kButtonCell1 + 6, pd::kButtonCell1 + 33, pd::kButtonCell1 + 70}, pd::kButtonShoot, {},
          pd::kButtonNewGame, pd::kButtonQuit, 500, {0, 1000, 25000}};
}
