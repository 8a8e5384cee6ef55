// The help page's returns, worked out by the server's payout rules on the
// page's example hands, against returns worked by hand for a $10 bet.
#include <gtest/gtest.h>

#include <string>

#include "hx/art/BlackJackHelp.h"
#include "tests/support/HelpPageTable.h"

namespace {

using namespace testsupport;

TEST(BlackJackHelp, ReturnsOfATenDollarBet) {
  const std::string page = hx::art::BlackJackHelpPage();
  // Looks up the row whose first cell names the result. A row that is not found, or that does not
  // have exactly four cells, gives "missing", so the check fails with a readable value instead of
  // indexing past the row's end.
  auto returns = [&](const char* result) {
    const HelpRow row = HelpRowOf(page, result);
    return row.size() == 4 ? row[3] : std::string("missing");
  };
  EXPECT_EQ(returns("Black Jack beats the dealer"), "$25");  // 3 to 2
  // Even money on $10: the stake back plus $10 gives $20. A dealer bust pays the same.
  EXPECT_EQ(returns("Your hand is higher"), "$20");
  EXPECT_EQ(returns("The dealer busts"), "$20");
  // A push or a Black Jack against Black Jack only hands the stake back.
  EXPECT_EQ(returns("A tie (push)"), "$10");
  EXPECT_EQ(returns("Black Jack against the dealer's Black Jack"), "$10");
  EXPECT_EQ(returns("21 of three cards against the dealer's Black Jack"), "$0");
  EXPECT_EQ(returns("An ace and a ten after a split (21, not Black Jack)"), "$20");
  EXPECT_EQ(returns("The dealer's hand is higher"), "$0");
  EXPECT_EQ(returns("You bust, whatever the dealer has"), "$0");
  // Cell 1 holds the example hand the page shows for the result.
  EXPECT_EQ(HelpRowOf(page, "Black Jack beats the dealer")[1], "A K");
}

TEST(BlackJackHelp, InsuranceAndDoubledLoss) {
  // Worked as $5 + 2 × $5 = $15.
  EXPECT_EQ(hx::art::InsuranceReturn(), "$15");  // $5 back and 2 to 1
  EXPECT_EQ(hx::art::DoubledLossToTenUpBlackJack(), "$10");  // the first $10 of the doubled $20
  EXPECT_NE(hx::art::BlackJackHelpPage().find("returns $15 when the dealer has Black Jack"), std::string::npos);
}

TEST(BlackJackHelp, NamesEveryButtonAndKey) {
  const std::string page = hx::art::BlackJackHelpPage();
  // Buttons without a key are checked against an empty key string.
  EXPECT_TRUE(HasControl(page, "DEAL", "D"));
  EXPECT_TRUE(HasControl(page, "HIT", "H"));
  EXPECT_TRUE(HasControl(page, "STAND", "S"));
  EXPECT_TRUE(HasControl(page, "DOUBLE", "U"));
  EXPECT_TRUE(HasControl(page, "SPLIT", "P"));
  EXPECT_TRUE(HasControl(page, "NEW", ""));
  EXPECT_TRUE(HasControl(page, "The bet", "Space"));
  EXPECT_TRUE(HasControl(page, "OPTIONS", "O"));
  EXPECT_TRUE(HasControl(page, "HELP", "! or F1"));
  EXPECT_TRUE(HasControl(page, "EXIT", "Esc"));
  // Options only need to appear somewhere on the page, not in any table row.
  for (const char* option : {"Play voice samples", "Use New Game button", "Show animations"}) {
    EXPECT_NE(page.find(option), std::string::npos) << option;
  }
}

}  // namespace
