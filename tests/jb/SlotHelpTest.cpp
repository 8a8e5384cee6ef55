// The help page's pay table, read back from the page, against the table
// the server pays by, and its chances against counts worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "jb/SlotRules.h"
#include "jb/art/SlotHelp.h"
#include "tests/support/HelpPageTable.h"

namespace {

using namespace testsupport;

TEST(SlotHelp, PayTableOnThePageIsTheServers) {
  const std::string page = jb::art::SlotHelpPage();
  const char* names[] = {"Three 7s", "Three bells", "Three triple bars", "Three double bars", "Three bars",
                         "Three cherries", "Any three of bar, double bar or triple bar", "", "",
                         "Two cherries", "One cherry"};
  for (int row = 0; row < jb::kPayRows; ++row) {
    if (names[row][0] == '\0') continue;
    SCOPED_TRACE(names[row]);
    const HelpRow cells = HelpRowOf(page, names[row]);
    ASSERT_EQ(cells.size(), 5u);
    for (int coins = 1; coins <= 3; ++coins) EXPECT_EQ(std::stoi(cells[coins]), jb::kPayTable[row].pays[coins - 1]);
  }
  EXPECT_EQ(HelpRowOf(page, "Three 7s")[3], "5000");
}

TEST(SlotHelp, ChancesCountTheStrip) {
  // One 7 on a strip of 22: three 7s come once in 22^3.
  EXPECT_EQ(HelpRowOf(jb::art::SlotHelpPage(), "Three 7s")[4], "1 in 10648");
  // Cherries stand on 2 of 22 stops: exactly one is 3 x 2 x 20 x 20 stops.
  auto stops = [](const char* name) {
    for (const jb::art::LineRow& row : jb::art::LineRows()) {
      if (row.name == name) return row.stops;
    }
    return -1;
  };
  EXPECT_EQ(stops("One cherry"), 3 * 2 * 20 * 20);
  EXPECT_EQ(stops("Two cherries"), 3 * 2 * 2 * 20);
  EXPECT_EQ(stops("Three bars"), 3 * 3 * 3);
}

TEST(SlotHelp, NamesEveryButtonAndKey) {
  const std::string page = jb::art::SlotHelpPage();
  EXPECT_TRUE(HasControl(page, "BET ONE", ""));
  EXPECT_TRUE(HasControl(page, "BET 3", "Space"));
  EXPECT_TRUE(HasControl(page, "SPIN or the lever", "Enter"));
  EXPECT_TRUE(HasControl(page, "CASH OUT", ""));
  EXPECT_TRUE(HasControl(page, "OPTIONS", "O"));
  EXPECT_TRUE(HasControl(page, "HELP", "F1"));
  EXPECT_TRUE(HasControl(page, "QUIT", "Esc"));
  EXPECT_NE(page.find("a $0.25, $1 or $5 machine"), std::string::npos);
}

}  // namespace
