#include "dq/CrapsButtons.h"
#include "dq/art/CrapsSheet.h"
#include "tests/support/DesktopRestore.h"

namespace {

int FieldButton() {
  int button = 0;
  while (dq::BetKindOfButton(button) != dq::kField) ++button;
  return button;
}

}  // namespace

// A $5 Field bet, a one-roll bet, and one roll: lost, won even money, or
// paid double on 2 and 12. The dice leave the Field empty either way, and
// ROLL shows enabled again once the next roll takes bets.
DesktopGame CrapsAtTheTable() {
  return {"craps", "Craps", dq::art::CrapsSheet, dq::kCrapsButtonTable.rows, dq::kButtonInfoBar,
          {FieldButton()}, dq::kButtonRoll, {}, dq::kButtonRoll, dq::kButtonExit, 500, {0, 1000, 1500},
          nullptr, nullptr, true};
}
