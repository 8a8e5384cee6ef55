// The help page's bets, read back from the page, against the payouts the
// server lists for every slot and against returns worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "wl/RouletteLayout.h"
#include "wl/art/RouletteHelp.h"
#include "tests/support/HelpPageTable.h"

namespace {

using namespace testsupport;

// Takes each bet kind's payout from cell 3 of its page row, then checks every bet slot's server
// payout reads as "N to 1" there; a kind without a row compares against an empty string.
TEST(RouletteHelp, EverySlotPaysWhatThePageSaysForItsKind) {
  const std::string page = wl::art::RouletteHelpPage();
  std::string payOfKind[wl::kRouletteBetKinds];
  for (const wl::art::BetRow& bet : wl::art::BetRows()) {
    const HelpRow row = HelpRowOf(page, bet.name);
    // Five cells, so the indexes 3 and 4 read here and below exist.
    ASSERT_EQ(row.size(), 5u) << bet.name;
    payOfKind[bet.kind] = row[3];
  }
  for (int slot = wl::kFirstBetSlot; slot <= wl::kLastBetSlot; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(payOfKind[wl::SlotBetOf(slot).kind], std::to_string(wl::kSlotPayout[slot]) + " to 1");
  }
}

// Cell 4 is the return with the stake: 10 x payout + 10, so Split's $180 means 17 to 1, Dozen's
// $30 2 to 1 and Even chance's $20 1 to 1; cell 2 counts numbers covered.
TEST(RouletteHelp, ReturnsOfATenDollarBetWorkedByHand) {
  const std::string page = wl::art::RouletteHelpPage();
  EXPECT_EQ(HelpRowOf(page, "Straight")[4], "$360");  // 10 x 35 + 10
  EXPECT_EQ(HelpRowOf(page, "Split")[4], "$180");
  EXPECT_EQ(HelpRowOf(page, "Corner")[2], "4");
  EXPECT_EQ(HelpRowOf(page, "Five numbers")[4], "$70");  // 10 x 6 + 10
  EXPECT_EQ(HelpRowOf(page, "Even chance")[2], "18");
  EXPECT_EQ(HelpRowOf(page, "Even chance")[4], "$20");
  EXPECT_EQ(HelpRowOf(page, "Dozen")[4], "$30");
}

TEST(RouletteHelp, NamesEveryButtonAndKey) {
  const std::string page = wl::art::RouletteHelpPage();
  EXPECT_TRUE(HasControl(page, "SPIN", "Enter"));
  // An empty name checks Space with no button, and below an empty key checks OPTIONS with no key.
  EXPECT_TRUE(HasControl(page, "", "Space"));
  EXPECT_TRUE(HasControl(page, "OPTIONS", ""));
  EXPECT_TRUE(HasControl(page, "HELP", "F1"));
  EXPECT_TRUE(HasControl(page, "QUIT", "Esc"));
  EXPECT_NE(page.find("$1, $5, $25, $100 or $500"), std::string::npos);
  EXPECT_NE(page.find("Play midi music"), std::string::npos);
}

}  // namespace
