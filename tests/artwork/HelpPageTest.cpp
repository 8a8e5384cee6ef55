// Money as the help pages write it.
#include <gtest/gtest.h>

#include <array>

#include "artwork/HelpPage.h"

namespace {

// Cents appear only for a fractional amount, and then always as two digits ($19.50). Thousands are
// grouped with commas. DollarList puts " or " before the last item unless it is given another
// joiner.
TEST(HelpPage, DollarsGroupThousandsAndShowCentsOnlyWhenThereAreAny) {
  EXPECT_EQ(artwork::Dollars(0), "$0");
  EXPECT_EQ(artwork::Dollars(0.25), "$0.25");
  EXPECT_EQ(artwork::Dollars(19.5), "$19.50");
  EXPECT_EQ(artwork::Dollars(999), "$999");
  EXPECT_EQ(artwork::Dollars(4040), "$4,040");
  EXPECT_EQ(artwork::Dollars(100000), "$100,000");
  EXPECT_EQ(artwork::Dollars(1234567.8), "$1,234,567.80");
  EXPECT_EQ(artwork::DollarList(std::array<double, 3>{0.25, 1, 5}), "$0.25, $1 or $5");
  const int chips[] = {1, 5};
  EXPECT_EQ(artwork::DollarList(chips, " and "), "$1 and $5");
}

// The switch count is spelt as a word, singular for one. Extra text follows the fixed sentence
// inside the same paragraph.
TEST(HelpPage, TheOptionsSectionCountsAndJoinsItsSwitches) {
  EXPECT_EQ(artwork::OptionsSection({"A", "B", "C"}),
            "<h2>Options</h2>\n<p>OPTIONS opens a box with three switches: A, B and C. Ok keeps the choice, "
            "Cancel leaves the options as they were.</p>\n");
  EXPECT_NE(artwork::OptionsSection({"A"}, "More.").find("one switch: A. Ok keeps the choice, Cancel leaves the "
                                                         "options as they were. More.</p>"),
            std::string::npos);
}

}  // namespace
