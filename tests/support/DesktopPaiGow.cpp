#include "kw/PaiGowButtons.h"
#include "kw/art/PaiGowSheet.h"
#include "tests/support/DesktopRestore.h"

// $5 on the hand, the third and fifth row cards set as the second hand:
// lost (a foul too), pushed, or won less the 5% commission.
DesktopGame PaiGowAtTheTable() {
  return {"paigow", "Pai Gow", kw::art::PaiGowSheet, kw::kPaiGowButtonTable, kw::kButtonInfoBar,
          {kw::kButtonBet1 + 1}, kw::kButtonDeal, {kw::kButtonRowCard1 + 2, kw::kButtonRowCard1 + 4, kw::kButtonDone},
          kw::kButtonNewGame, kw::kButtonExit, 500, {0, 500, 975}};
}
