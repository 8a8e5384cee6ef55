#include "gz/CaribbeanButtons.h"
#include "gz/art/CaribbeanSheet.h"
#include "tests/support/DesktopRestore.h"

// A $5 ante, always surrendered: the ante is lost.
DesktopGame CaribbeanAtTheTable() {
  return {"caribbean", "Caribbean", gz::art::CaribbeanSheet, gz::kCaribbeanButtonTable, gz::kButtonInfoBar,
          {gz::kButtonChip1 + 1}, gz::kButtonDeal, {gz::kButtonSurrender}, gz::kButtonNewGame, gz::kButtonExit,
          500, {0}};
}
