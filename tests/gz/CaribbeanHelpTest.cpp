// The help page's returns, worked out by the server's settlement, against
// returns worked by hand for a $10 ante and its $20 call bet.
#include <gtest/gtest.h>

#include <string>

#include "gz/art/CaribbeanHelp.h"
#include "tests/support/HelpPageTable.h"

namespace {

using namespace testsupport;

TEST(CaribbeanHelp, ReturnsOfATenDollarAnte) {
  const std::string page = gz::art::CaribbeanHelpPage();
  auto row = [&](const char* result) {
    const HelpRow cells = HelpRowOf(page, result);
    return cells.size() == 3 ? cells : HelpRow{"", "", "missing"};
  };
  // Ante 10 + 10, call 20 + 20 x pays.
  EXPECT_EQ(row("You win with a royal flush")[1], "200 to 1");
  EXPECT_EQ(row("You win with a royal flush")[2], "$4,040");
  EXPECT_EQ(row("You win with a straight flush")[2], "$1,040");
  EXPECT_EQ(row("You win with four of a kind")[1], "20 to 1");
  EXPECT_EQ(row("You win with a full house")[2], "$180");
  EXPECT_EQ(row("You win with a flush")[2], "$140");
  EXPECT_EQ(row("You win with a straight")[2], "$120");
  EXPECT_EQ(row("You win with three of a kind")[2], "$100");
  EXPECT_EQ(row("You win with two pair")[2], "$80");
  EXPECT_EQ(row("You win with one pair")[2], "$60");
  EXPECT_EQ(row("You win with a high card")[2], "$60");
  // Ante paid even money, the call bet back; a tie gives both back.
  EXPECT_EQ(row("The dealer does not qualify")[2], "$40");
  EXPECT_EQ(row("A tie")[2], "$30");
  EXPECT_EQ(row("The dealer wins")[2], "$0");
  EXPECT_NE(page.find("at most $50,000"), std::string::npos);
  EXPECT_NE(page.find("$30 for a $10 ante"), std::string::npos);
}

TEST(CaribbeanHelp, NamesEveryButtonAndKey) {
  const std::string page = gz::art::CaribbeanHelpPage();
  EXPECT_TRUE(HasControl(page, "The ante spot", "Space"));
  EXPECT_TRUE(HasControl(page, "DEAL", "D"));
  EXPECT_TRUE(HasControl(page, "FOLD", ""));
  EXPECT_TRUE(HasControl(page, "BET", ""));
  EXPECT_TRUE(HasControl(page, "NEW", ""));
  EXPECT_TRUE(HasControl(page, "OPTIONS", "O"));
  EXPECT_TRUE(HasControl(page, "HELP", "p or F1"));
  EXPECT_TRUE(HasControl(page, "EXIT", "Esc"));
  EXPECT_NE(page.find("Enable New Game button"), std::string::npos);
}

}  // namespace
