// The help page's returns and drawing rules, worked out by the server's own
// coup, against the returns and the third-card rule worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sq/art/BaccaratHelp.h"
#include "tests/support/HelpPageTable.h"

namespace {

using namespace testsupport;

// returns looks for a three-cell row of stake, outcome and return; "missing" makes an absent row
// show in the failure. On $10: Banker pays 10 + 10 less 5% of 10 = $19.50, and Tie pays 10 + 8 ×
// 10 = $90.
TEST(BaccaratHelp, ReturnsOfATenDollarStake) {
  const std::string page = sq::art::BaccaratHelpPage();
  auto returns = [&](const char* stake, const char* outcome) {
    for (const HelpRow& row : HelpTableRows(page)) {
      if (row.size() == 3 && row[0] == stake && row[1] == outcome) return row[2];
    }
    return std::string("missing");
  };
  EXPECT_EQ(returns("Player", "Player wins"), "$20");
  EXPECT_EQ(returns("Banker", "Banker wins"), "$19.50");  // 5% commission on the win
  EXPECT_EQ(returns("Tie", "Tie"), "$90");                 // 8 to 1
  // A tie hands the Player and Banker stakes back, so $10.
  EXPECT_EQ(returns("Player", "Tie"), "$10");
  EXPECT_EQ(returns("Banker", "Tie"), "$10");
  EXPECT_EQ(returns("Player", "Banker wins"), "$0");
  EXPECT_EQ(returns("Tie", "Player or Banker wins"), "$0");
  EXPECT_NE(page.find("commission of 5%; a Tie stake pays 8 to 1"), std::string::npos);
}

TEST(BaccaratHelp, ThirdCardRules) {
  // BankerRows is indexed by the Banker's total, 0 to 7. Row 3 draws on any Player third card but
  // an 8, row 7 never draws, and when the Player stood, the Banker draws on 5 but not on 6.
  EXPECT_EQ(sq::art::PlayerDrawTotals(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  const std::vector<sq::art::BankerRow> rows = sq::art::BankerRows();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_TRUE(rows[5].drawsWhenPlayerStood);
  EXPECT_FALSE(rows[6].drawsWhenPlayerStood);
  EXPECT_EQ(rows[3].drawsOn, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9}));  // not on an 8
  EXPECT_EQ(rows[4].drawsOn, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(rows[5].drawsOn, (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(rows[6].drawsOn, (std::vector<int>{6, 7}));
  EXPECT_TRUE(rows[7].drawsOn.empty());
  // The page's row for a Banker total of 3 must list the same third cards as the rule, written as
  // prose.
  EXPECT_EQ(HelpRowOf(sq::art::BaccaratHelpPage(), "3")[2], "0, 1, 2, 3, 4, 5, 6, 7 or 9");
}

TEST(BaccaratHelp, NamesEveryButtonAndKey) {
  const std::string page = sq::art::BaccaratHelpPage();
  EXPECT_TRUE(HasControl(page, "$1 ... $500 chips", "1 to 5"));
  EXPECT_TRUE(HasControl(page, "PLAYER, BANKER, TIE", ""));
  EXPECT_TRUE(HasControl(page, "", "Space"));
  EXPECT_TRUE(HasControl(page, "DEAL", "D"));
  EXPECT_TRUE(HasControl(page, "NEW", ""));
  EXPECT_TRUE(HasControl(page, "OPTIONS", "O"));
  EXPECT_TRUE(HasControl(page, "HELP", "p or F1"));
  EXPECT_TRUE(HasControl(page, "EXIT", "Esc"));
}

}  // namespace
