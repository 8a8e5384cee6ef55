// Keno on the desktop: after a draw, one Space opens the next game with the
// last numbers and stake already bet, as the prompt says.
#include <gtest/gtest.h>

#include "mainclient/AccountStore.h"
#include "pd/KenoButtons.h"
#include "pd/art/KenoSheet.h"
#include "tests/desktop/played/TableOnDesktop.h"

namespace {

TEST(KenoOnDesktop, OneSpaceAfterTheDrawBetsTheLastBetAgain) {
  using namespace pd;
  CTableOnDesktop table("keno", "Keno", art::KenoSheet(), kKenoButtonTable.data(), kButtonStatusBar);
  ASSERT_EQ(table.AnimationsOff(), 1);
  ASSERT_EQ(table.Start(), 1) << "the table did not show";
  CDesktopPlayer& player = table.Player();
  const auto shows = [&](int button) { return [&table, button] { return table.Shows(button, kButtonStateEnabled); }; };
  // Three numbers at the $5 stake the table starts with.
  for (int n : {7, 34, 71}) ASSERT_EQ(player.ClickButton(kKenoButtonTable[kButtonCell1 + n - 1]), 1);
  ASSERT_EQ(table.WaitFor(shows(kButtonShoot)), 1) << "three numbers bet lit no SHOOT";
  player.ClickButton(kKenoButtonTable[kButtonShoot]);
  ASSERT_EQ(table.WaitFor(shows(kButtonNewGame)), 1) << "the draw did not end";

  ASSERT_EQ(table.Key("space"), 1);
  // The board is open and bet at once: SHOOT lights without a second Space.
  ASSERT_EQ(table.WaitFor([&] { return table.Shows(kButtonShoot, kButtonStateEnabled) &&
                                       !table.Shows(kButtonNewGame, kButtonStateEnabled); }),
            1)
      << "one Space did not bet the last bet again";
  ASSERT_EQ(table.Leave(kButtonQuit), 1);

  // The $5 game paid nothing, $10 or $250; the bet again is not yet shot.
  const std::int64_t cents = player.AccountCents();
  EXPECT_TRUE(cents == kStartBalanceCents - 500 || cents == kStartBalanceCents + 500 ||
              cents == kStartBalanceCents + 24500)
      << cents;
}

}  // namespace
