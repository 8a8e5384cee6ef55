// The cashier's help page against the dialogs' names and labels, the
// dialogs' field sizes and the play-for-fun cap worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "cash/art/CashierHelp.h"

namespace {

// A plain substring search; it does not check order or position on the page.
bool Has(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }

// Each missing string is named in its failure message, so one run lists every absent label rather
// than only the first.
TEST(CashierHelp, ExplainsEveryOrderTypeAndEveryFieldTheDialogsShow) {
  const std::string page = cash::art::CashierHelpPage();
  // Each cell is matched with its tags, so the Bank Draft/Check cell cannot satisfy the plain Bank
  // Draft check.
  for (const char* type : {"<td>Credit Card</td>", "<td>Bank Draft/Check</td>",
                           "<td>Western Union Money Transfer</td>", "<td>Bank Draft</td>", "<td>Wire Transfer</td>",
                           "<h3>Security Code</h3>"}) {
    EXPECT_TRUE(Has(page, type)) << type;
  }
  // The labels must match the dialogs' wording character for character, parentheses included.
  for (const char* field : {"Enter deposit amount", "Credit Card Type", "Credit Card No.", "Date of Expiry",
                            "Start date (if available)", "Cardholder (name)", "Issue No. (if available)",
                            "Name of Issuing Bank", "Telephone Number", "Enter Security Code",
                            "SWIFT, ROUTING No. or ABA No.",
                            "<td>3. Account</td>", "<td>Name</td>", "Name and Address of your bank",
                            "Zip Code, City, State, Country", "Yes, send me a Security Code"}) {
    EXPECT_TRUE(Has(page, field)) << field;
  }
  for (const char* section : {"<h2>Limits</h2>", "<h2>Service charge</h2>", "<h2>Account log</h2>",
                              "<h2>Online and offline</h2>", "whole US dollars in digits only"}) {
    EXPECT_TRUE(Has(page, section)) << section;
  }
}

// These are exact sentences, so rewording the page breaks the test even when the field sizes have
// not changed.
TEST(CashierHelp, FieldSizesAreTheDialogsOwn) {
  const std::string page = cash::art::CashierHelpPage();
  EXPECT_TRUE(Has(page, "more than 9 and at most 30 digits"));
  EXPECT_TRUE(Has(page, "at least 3 and at most 30 characters"));
  EXPECT_TRUE(Has(page, "<td>At most 2 characters, when your card has one.</td>"));
  EXPECT_TRUE(Has(page, "at most 24 characters"));
  EXPECT_TRUE(Has(page, "Your 7-character security code"));
  EXPECT_TRUE(Has(page, "At most 10, 20, 2 and 20 characters"));
  EXPECT_TRUE(Has(page, "VISA numbers start with 4, MasterCard numbers start with 5"));
}

// The limits are the account's own, given by the casino: the page says
// where they show instead of naming one account's figures.
TEST(CashierHelp, LimitsPointToThePanelAndThePlayCapIsGrouped) {
  // The page must not quote a starting figure, and it must still state the cap, written with
  // thousands commas and two-digit cents.
  const std::string page = cash::art::CashierHelpPage();
  EXPECT_TRUE(Has(page, "The figures are your account's own, set by the casino"));
  EXPECT_FALSE(Has(page, "A new account here starts with"));
  EXPECT_TRUE(Has(page, "at most $4,673,109.42"));
}

}  // namespace
