// Roulette on the desktop: the ring stands around the chip chosen, and a
// press on the wheel spins, as the prompt asks; the spin is settled in the
// account store.
#include <gtest/gtest.h>

#include "mainclient/AccountStore.h"
#include "tests/desktop/played/TableOnDesktop.h"
#include "wl/RouletteButtons.h"
#include "wl/art/RouletteSheet.h"

namespace {

using namespace wl;

ButtonEntry Area(int x, int y, int width, int height) {
  return {kButtonHitOnly, x, y, {kNoFace, kNoFace, kNoFace}, width, height, 1, 0, 0};
}

TEST(RouletteOnDesktop, RingAroundTheChipAndTheWheelSpins) {
  CTableOnDesktop table("roulette", "Roulette", art::RouletteSheet(), kRouletteButtonTable.data(), kButtonStatusBar);
  ASSERT_EQ(table.AnimationsOff(), 1);
  ASSERT_EQ(table.Start(), 1) << "the table did not show";
  CDesktopPlayer& player = table.Player();

  // Every pixel of the sheet's ring shows over the $5 chip's button.
  const ButtonEntry& five = kRouletteButtonTable[kButtonChip1 + 1];
  const std::vector<std::uint32_t> ring = table.Generated(kRingSource.x, kRingSource.y, kRingWidth, kRingHeight);
  const std::uint32_t key = ring.front();
  ASSERT_EQ(player.ClickButton(five), 1);
  int mismatched = -1;
  EXPECT_EQ(table.WaitFor([&] {
              const std::vector<std::uint32_t> shown = table.OnScreen(five.x, five.y, kRingWidth, kRingHeight);
              if (shown.size() != ring.size()) return false;
              mismatched = 0;
              for (std::size_t i = 0; i < ring.size(); ++i) mismatched += ring[i] != key && shown[i] != ring[i];
              return mismatched == 0;
            }),
            1)
      << "the ring is not around the $5 chip: " << mismatched << " of its pixels missing";

  // $5 on red, then a press on the wheel.
  const int chanceWidth = (kGridRight - kGridX) / 6;
  ASSERT_EQ(player.ClickButton(Area(kGridX + 2 * chanceWidth + 4, kDozenBottom + 4, chanceWidth - 8, 18)), 1);
  ASSERT_EQ(player.ClickButton(Area(kWheelArea.x, kWheelArea.y, kWheelArea.width, kWheelArea.height)), 1);
  // The number's name shows on the table once the spin is settled.
  const wl::Area line = kNumberNameLine;
  const std::vector<std::uint32_t> blank = table.Generated(line.x, line.y, line.width, line.height);
  ASSERT_EQ(table.WaitFor([&] {
              const std::vector<std::uint32_t> now = table.OnScreen(line.x, line.y, line.width, line.height);
              return !now.empty() && now != blank;
            }),
            1)
      << "the press on the wheel spun nothing";
  ASSERT_EQ(table.Leave(kButtonQuit), 1);
  const std::int64_t cents = player.AccountCents();
  EXPECT_TRUE(cents == kStartBalanceCents - 500 || cents == kStartBalanceCents + 500) << cents;
}

}  // namespace
