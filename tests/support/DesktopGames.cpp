#include "tests/support/DesktopRestore.h"

const std::vector<DesktopGame>& RestoringGames() {
  static const std::vector<DesktopGame> games = {BlackJackAtTheTable(), CaribbeanAtTheTable(), BaccaratAtTheTable()};
  return games;
}
