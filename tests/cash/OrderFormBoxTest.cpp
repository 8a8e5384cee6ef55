// A refused form shows its text and caption in a box; a good one shows none.
// A charge template too long to compose shows the error box once.
#include <gtest/gtest.h>

#include <string>

#include "cash/CashierClientRecord.h"
#include "cash/OrderForm.h"
#include "cash/OrderFormBox.h"
#include "cash/OrderTypes.h"
#include "platform/include/plat/headless.h"

namespace {

// gOrderForm, gOrderLimits, gOrderTypes and the recorded boxes are globals shared with other
// tests, so each one is reset first.
TEST(ValidateOrderForm, ShowsTheRefusalOnly) {
  plat::headless::ClearMessageBoxes();
  ResetOrderTypes();
  gOrderLimits[kOrderBankDraftWithdraw].minWithdraw = 50;
  CashierClientRecord record{};
  // A balance of 300 covers both 49 and 50, so only the $50 minimum decides.
  record.accountSum = 300;
  gOrderForm = OrderForm{};
  gOrderForm.orderType = kOrderBankDraftWithdraw;
  CopyField(gOrderForm.amount, "49");
  // Results: -1 is a refusal with its box, 1 is accepted, 0 is a zero amount. The final count
  // shows that neither 1 nor 0 adds a box.
  EXPECT_EQ(ValidateOrderForm(nullptr, record), -1);
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].text, "The minimum you can withdraw using Bank Draft is $50");
  EXPECT_EQ(plat::headless::MessageBoxes()[0].caption, "Minimum amount");
  CopyField(gOrderForm.amount, "50");
  EXPECT_EQ(ValidateOrderForm(nullptr, record), 1);
  CopyField(gOrderForm.amount, "0");
  EXPECT_EQ(ValidateOrderForm(nullptr, record), 0);
  EXPECT_EQ(plat::headless::MessageBoxes().size(), 1u);
}

TEST(ComposeOrderTextsShown, ATooLongChargeTemplateIsReportedInABoxAndTheOthersComposed) {
  plat::headless::ClearMessageBoxes();
  ResetOrderTypes();
  // A credit card deposit charge of 25 composes as chargeText "25".
  gOrderLimits[kOrderCreditCard].depositService = 25;
  // The longest template composes without a box.
  const std::string longest(kChargeTemplateMax, 'x');
  gOrderTypes[kOrderMoneyTransfer].chargeTemplate = longest.c_str();
  // Exactly kChargeTemplateMax characters still composes; one more does not.
  EXPECT_EQ(ComposeOrderTextsShown(nullptr, 0), kOrderTextsComposed);
  EXPECT_EQ(std::string(gOrderTypes[kOrderMoneyTransfer].chargeText), longest);
  EXPECT_TRUE(plat::headless::MessageBoxes().empty());

  const std::string tooLong = longest + "x";
  gOrderTypes[kOrderMoneyTransfer].chargeTemplate = tooLong.c_str();
  EXPECT_EQ(ComposeOrderTextsShown(nullptr, 0), kChargeTemplateTooLong);
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].text,
            "The service charge text of Western Union Money Transfer is too long to show on its page.\n"
            "It has no service charge.");
  EXPECT_EQ(plat::headless::MessageBoxes()[0].caption, "Service charge");
  // The type that failed keeps an empty charge text, while the other types are still composed.
  EXPECT_STREQ(gOrderTypes[kOrderMoneyTransfer].chargeText, "");
  EXPECT_STREQ(gOrderTypes[kOrderCreditCard].chargeText, "25");
  EXPECT_STREQ(gOrderTypes[kOrderCreditCard].limitText, "There are no minimum or maximum amounts.");

  // Each type whose text is left out is named with its charge in money.
  plat::headless::ClearMessageBoxes();
  // With two templates too long, both are named in one box, separated by a blank line, with
  // charges shown to two decimals: 10 as $10.00 and 12.5 as $12.50.
  gOrderLimits[kOrderMoneyTransfer].depositService = 10;
  gOrderLimits[kOrderWireTransfer].withdrawService = 12.5;
  gOrderTypes[kOrderWireTransfer].chargeTemplate = tooLong.c_str();
  EXPECT_EQ(ComposeOrderTextsShown(nullptr, 0), kChargeTemplateTooLong);
  ASSERT_EQ(plat::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(plat::headless::MessageBoxes()[0].text,
            "The service charge text of Western Union Money Transfer is too long to show on its page.\n"
            "Its service charge is $10.00 per deposit.\n\n"
            "The service charge text of Wire Transfer is too long to show on its page.\n"
            "Its service charge is $12.50 per withdrawal.");
  // The templates point at this test's local strings, so the table is reset before they go.
  ResetOrderTypes();
}

}  // namespace
