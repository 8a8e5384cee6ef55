// The help page's pay table, read back from the page, against the table
// the server settles with and against returns worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "pd/KenoPayTable.h"
#include "pd/art/KenoHelp.h"
#include "tests/support/HelpPageTable.h"

namespace {

using namespace testsupport;

int Dollars(const std::string& cell) {
  std::string digits;
  for (char c : cell) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return std::stoi(digits);
}

TEST(KenoHelp, PayTableOnThePageIsTheServers) {
  int rows = 0;
  int paying = 0;
  for (const HelpRow& row : HelpTableRows(pd::art::KenoHelpPage())) {
    if (row.size() != 5) continue;
    ++rows;
    const int count = std::stoi(row[0]), matches = std::stoi(row[1]);
    for (int s = 0; s < pd::kKenoStakes; ++s) {
      EXPECT_EQ(Dollars(row[2 + s]), pd::KenoReturn(pd::kKenoStakeDollars[s], count, matches))
          << count << " numbers, " << matches << " matched";
    }
  }
  // Every count and match the server pays on is on the page.
  for (int count = pd::kKenoMinPicks; count <= pd::kKenoMaxPicks; ++count) {
    for (int matches = 0; matches <= count; ++matches) paying += pd::KenoReturn(1, count, matches) > 0;
  }
  EXPECT_EQ(rows, paying);
}

// The cell of a stake's column in the row of count numbers and matches.
std::string Cell(const std::string& page, int count, int matches, int column) {
  for (const HelpRow& row : HelpTableRows(page)) {
    if (row.size() == 5 && row[0] == std::to_string(count) && row[1] == std::to_string(matches)) return row[column];
  }
  return "missing";
}

TEST(KenoHelp, ReturnsWorkedByHand) {
  const std::string page = pd::art::KenoHelpPage();
  EXPECT_EQ(Cell(page, 10, 10, 4), "$100,000");  // capped, not 10 x 100,000
  EXPECT_EQ(Cell(page, 9, 9, 3), "$100,000");    // 5 x 90,000 capped
  EXPECT_EQ(Cell(page, 3, 3, 3), "$250");        // 5 x 50
  EXPECT_EQ(Cell(page, 4, 2, 2), "$2");
  EXPECT_EQ(Cell(page, 3, 1, 2), "missing");     // one of three pays nothing
  EXPECT_NE(page.find("No game returns more than $100,000"), std::string::npos);
}

TEST(KenoHelp, NamesEveryButtonAndKey) {
  const std::string page = pd::art::KenoHelpPage();
  EXPECT_TRUE(HasControl(page, "SHOOT", "Enter"));
  EXPECT_TRUE(HasControl(page, "PAYTABLE", ""));
  EXPECT_TRUE(HasControl(page, "NEW GAME", ""));
  EXPECT_TRUE(HasControl(page, "", "Space"));
  EXPECT_TRUE(HasControl(page, "OPTIONS", "O"));
  EXPECT_TRUE(HasControl(page, "HELP", "F1"));
  EXPECT_TRUE(HasControl(page, "QUIT", "Esc"));
  for (const char* option : {"Use New Game button", "Animate the bowl", "Show animations"}) {
    EXPECT_NE(page.find(option), std::string::npos) << option;
  }
}

}  // namespace
