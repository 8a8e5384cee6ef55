// The help page's pay table, read back from the page, against the table
// the server settles with and against figures worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "mz/VideoPokerPayTable.h"
#include "mz/art/VideoPokerHelp.h"
#include "tests/support/HelpPageTable.h"

namespace {

using namespace testsupport;

TEST(VideoPokerHelp, PayTableOnThePageIsTheServers) {
  const std::string page = mz::art::VideoPokerHelpPage();
  for (int code = mz::kJacksOrBetter; code <= mz::kRoyalFlush; ++code) {
    SCOPED_TRACE(code);
    const HelpRow row = HelpRowOf(page, mz::art::HelpHandName(code));
    ASSERT_EQ(row.size(), 2u + mz::kMaxCoins);
    for (int coins = 1; coins <= mz::kMaxCoins; ++coins) {
      EXPECT_EQ(std::stod(row[1 + coins]), mz::VideoPokerPayTable[coins - 1][code]);
    }
  }
  // Worked by hand: the royal flush's bonus on five coins, one coin back
  // for jacks or better, and 5000 coins of $5.
  EXPECT_EQ(HelpRowOf(page, "Royal flush")[6], "5000");
  EXPECT_EQ(HelpRowOf(page, "Royal flush")[5], "1000");
  EXPECT_EQ(HelpRowOf(page, "Jacks or better")[2], "1");
  EXPECT_NE(page.find("returns $25,000"), std::string::npos);
}

TEST(VideoPokerHelp, NamesEveryButtonAndKey) {
  const std::string page = mz::art::VideoPokerHelpPage();
  EXPECT_TRUE(HasControl(page, "BET 1", "B"));
  EXPECT_TRUE(HasControl(page, "BET MAX", "M"));
  EXPECT_TRUE(HasControl(page, "DEAL", "D"));
  EXPECT_TRUE(HasControl(page, "HOLD (or the card)", "1 to 5"));
  EXPECT_TRUE(HasControl(page, "CASH OUT", "C"));
  EXPECT_TRUE(HasControl(page, "OPTIONS", "O"));
  EXPECT_TRUE(HasControl(page, "HELP", "p or F1"));
  EXPECT_TRUE(HasControl(page, "EXIT", "Esc"));
  EXPECT_NE(page.find("$1, $5, $25, $100 or $500"), std::string::npos);
  EXPECT_NE(page.find("$0.25, $1 or $5"), std::string::npos);
  for (const char* option : {"Show animations", "Play sound effects", "Play midi music"}) {
    EXPECT_NE(page.find(option), std::string::npos) << option;
  }
}

}  // namespace
