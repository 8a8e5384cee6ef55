// Slot on the desktop: an Enter pressed before any bet arms nothing, so the
// coin bet after it waits for Spin; Enter then spins.
#include <gtest/gtest.h>

#include "jb/SlotButtons.h"
#include "jb/SlotLayout.h"
#include "jb/art/SlotSheet.h"
#include "tests/desktop/played/TableOnDesktop.h"

namespace {

using namespace jb;

TEST(SlotOnDesktop, AStrayEnterArmsNothingAndEnterThenSpins) {
  CTableOnDesktop table("slot", "Slot", art::SlotSheet(), kSlotButtonTable.data(), kButtonStatusBar);
  ASSERT_EQ(table.Start(), 1) << "the machine did not show";
  CDesktopPlayer& player = table.Player();
  // The strip runs from the left edge of the first reel to the right edge of the last, the height
  // of one reel, so it covers every reel at once.
  const int x = kReelPlaces[0].x, y = kReelPlaces[0].y;
  const int width = kReelPlaces[kReels - 1].x + kReelWidth - x;
  const auto reels = [&] { return table.OnScreen(x, y, width, kReelHeight); };
  // The reels' look before anything is pressed. Both checks below compare against it.
  const std::vector<std::uint32_t> still = reels();
  ASSERT_FALSE(still.empty());

  // Enter comes before any coin. The steps that follow show that it armed nothing.
  ASSERT_EQ(table.Key("Return"), 1);
  ASSERT_EQ(player.ClickButton(kSlotButtonTable[kButtonInsert1 + 1]), 1);
  ASSERT_EQ(table.WaitFor([&] { return table.Shows(kButtonBetOne, kButtonStateEnabled); }), 1);
  ASSERT_EQ(player.ClickButton(kSlotButtonTable[kButtonBetOne]), 1);
  ASSERT_EQ(table.WaitFor([&] { return table.Shows(kButtonSpin, kButtonStateEnabled); }), 1)
      << "the coin bet spun at once";
  // Spin has lit by now, yet the strip must still match. Neither the coin bet nor Bet One may have
  // started the reels.
  EXPECT_EQ(reels(), still) << "the reels turned before Spin was asked";

  ASSERT_EQ(table.Key("Return"), 1);
  // The strip changing after Enter is the only sign of the spin this test looks for.
  EXPECT_EQ(table.WaitFor([&] { return reels() != still; }), 1) << "Enter did not spin";
  EXPECT_EQ(table.Leave(kButtonQuit), 1);
}

}  // namespace
