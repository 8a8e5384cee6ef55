/*
 * Builds once, on first call, the list of the seven table setups the desktop restore tests walk
 * through.
 */
#include "tests/support/DesktopRestore.h"

const std::vector<DesktopGame>& RestoringGames() {
  static const std::vector<DesktopGame> games = {PaiGowAtTheTable(), BlackJackAtTheTable(), CaribbeanAtTheTable(), KenoAtTheTable(), BaccaratAtTheTable(),
                                                   CrapsAtTheTable(), VideoPokerAtTheTable()};
  return games;
}
