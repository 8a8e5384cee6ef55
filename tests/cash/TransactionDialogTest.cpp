// The deposit and withdraw dialog driven by a scripted player on the
// in-memory backend: pages per tab, the amount edits, confirmation,
// refusals, the security-code request and the card list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cash/CardTypes.h"
#include "cash/CashierResources.h"
#include "cash/OrderForm.h"
#include "cash/OrderTypes.h"
#include "cash/RefusedOrder.h"
#include "cash/TransactionDialog.h"
#include "cash/TransactionLayout.h"
#include "platform/include/plat/headless.h"
#include "tests/cash/CashierDialogFixture.h"

using namespace plat;

namespace {

using TransactionDialogTest = CashierDialogFixture;

// One tab of one dialog: the dialog kind, the tab index, the order type that tab stands for and
// the control ids its page must create.
struct PageCase {
  int mode;
  int tab;
  int orderType;
  std::vector<int> ids;
};

const std::vector<int> kCardPage = {kCardAmountId, kCardTypeId, kCardNumberId, kStartDateId, kExpiryDateId,
                                    kCardholderId, kIssueNoId, kBankNameId, kBankPhoneId, kSecurityCodeId};
const std::vector<int> kWirePage = {kWithdrawAmountId, kBankNameId, kSecurityCodeId, kBankCodeId, kSwiftRadioId,
                                    kRoutingRadioId, kAbaRadioId, kAccountNoId, kAccountNameId,
                                    kBankAddress1Id, kBankAddress2Id, kBankAddress3Id, kBankZipCodeId,
                                    kBankTownId, kBankStateId, kBankCountryId};

// The expected ids are sorted before the comparison with PageIds, so the order they are listed in
// below does not matter.
std::vector<int> Sorted(std::vector<int> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The deposit tabs run card, bank draft, money transfer, security code; the withdraw tabs run
// security code, bank draft, wire. The security-code page is the first withdraw tab and the last
// deposit one.
const PageCase kPages[] = {
    {kDepositDialog, 0, kOrderCreditCard, kCardPage},
    {kDepositDialog, 1, kOrderBankDraftDeposit, {kPinEditId}},
    {kDepositDialog, 2, kOrderMoneyTransfer, {kPinEditId}},
    {kDepositDialog, 3, kOrderSecurityCode, {kRequestCodeId}},
    {kWithdrawDialog, 0, kOrderSecurityCode, {kRequestCodeId}},
    {kWithdrawDialog, 1, kOrderBankDraftWithdraw, {kWithdrawAmountId, kSecurityCodeId}},
    {kWithdrawDialog, 2, kOrderWireTransfer, kWirePage},
};

// Each case selects its tab and compares the whole set of page controls. A control left over from
// the page shown before would make the set unequal, in both online and offline mode.
TEST_F(TransactionDialogTest, EachTabBuildsItsPageAndDestroysTheOldOne) {
  for (const int mode : {kModeOnline, kModeOffline}) {
    gCashierMode = mode;
    for (const PageCase& page : kPages) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " dialog " << page.mode << " tab " << page.tab);
      Run(page.mode, [&](HWND dialog) {
        headless::SelectTab(dialog, kTabControlId, page.tab);
        EXPECT_EQ(TabToOrderType(dialog), page.orderType);
        EXPECT_EQ(PageIds(dialog), Sorted(page.ids));
      });
    }
  }
}

TEST_F(TransactionDialogTest, EveryControlAndRowLiesInsideItsPageAndThePanelClearOfTheTabs) {
  const RECT& tabs = kTabControlRect;
  // The panel and the tab control are apart when the panel lies wholly left, right, above or below
  // the tabs.
  EXPECT_TRUE(kInfoPanel.right <= tabs.left || kInfoPanel.left >= tabs.right || kInfoPanel.bottom <= tabs.top ||
              kInfoPanel.top >= tabs.bottom);
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(testing::Message() << "dialog " << page.mode << " tab " << page.tab);
    Run(page.mode, [&](HWND dialog) {
      headless::SelectTab(dialog, kTabControlId, page.tab);
      RECT inside;
      HWND tab = GetDlgItem(dialog, kTabControlId);
      // The display rect is the tab's inner area in tab coordinates; it is mapped into dialog
      // coordinates to compare with each control's rect mapped the same way.
      ASSERT_TRUE(TabCtrl_GetDisplayRect(tab, &inside));
      MapWindowRect(tab, dialog, &inside);
      for (const int id : page.ids) {
        HWND control = GetDlgItem(dialog, id);
        RECT r;
        GetClientRect(control, &r);
        MapWindowRect(control, dialog, &r);
        EXPECT_TRUE(r.left >= inside.left && r.top >= inside.top && r.right <= inside.right &&
                    r.bottom <= inside.bottom)
            << id;
      }
      // Rows are checked against the page height only; each row's y is taken as an offset from the
      // top of the inner area.
      const int height = inside.bottom - inside.top;
      for (const OrderTextRow* row = gOrderTypes[page.orderType].rows; row->text; ++row) {
        EXPECT_LT(row->y + 8 + 13, height) << row->text;  // a line below the row's top still fits
      }
    });
  }
}

TEST_F(TransactionDialogTest, TheCreditCardPageOnlineTakesTheCardWithItsLimits) {
  Run(kDepositDialog, [&](HWND dialog) {
    // The card page opens with "20" in the amount. The dialog has four children besides the page
    // controls, and the card type list holds 4 entries with the default card rows.
    EXPECT_EQ(Text(dialog, kCardAmountId), "20");
    EXPECT_EQ(headless::Children(dialog).size(), 4u + kCardPage.size());
    const struct {
      int id;
      int limit;
    } limits[] = {{kCardNumberId, 30}, {kCardholderId, 30}, {kStartDateId, 8}, {kExpiryDateId, 8},
                  {kIssueNoId, 2},     {kBankNameId, 30},   {kBankPhoneId, 24}, {kSecurityCodeId, 7}};
    // Each edit's text limit caps how many characters the player can type into it.
    for (const auto& edit : limits) EXPECT_EQ(LimitOf(dialog, edit.id), edit.limit) << edit.id;
    EXPECT_EQ(ComboBox_GetCount(GetDlgItem(dialog, kCardTypeId)), 4);
  });
}

TEST_F(TransactionDialogTest, ACardOnFileOrOfflineMakesTheCardFieldsReadOnly) {
  // With a card on file, the stored type and number are shown and locked, along with the
  // cardholder and bank phone, while the security code stays editable.
  gOrderForm.cardOnFile = 1;
  CopyField(gOrderForm.cardType, "VISA");
  CopyField(gOrderForm.cardNumber, "4111111111111111");
  Run(kDepositDialog, [&](HWND dialog) {
    EXPECT_EQ(Text(dialog, kCardTypeId), "VISA");
    EXPECT_EQ(Text(dialog, kCardNumberId), "4111111111111111");
    for (int id : {kCardTypeId, kCardNumberId, kCardholderId, kBankPhoneId}) EXPECT_EQ(IsWritable(dialog, id), 0) << id;
    EXPECT_EQ(IsWritable(dialog, kSecurityCodeId), 1);
  });
  // Offline the card type reads "PLAY FOR FUN MODE", the number and security code are blank and
  // locked, and the amount can still be typed.
  gCashierMode = kModeOffline;
  Run(kDepositDialog, [&](HWND dialog) {
    EXPECT_EQ(Text(dialog, kCardTypeId), "PLAY FOR FUN MODE");
    EXPECT_EQ(Text(dialog, kCardNumberId), "");
    for (int id : {kCardNumberId, kSecurityCodeId}) EXPECT_EQ(IsWritable(dialog, id), 0) << id;
    EXPECT_EQ(IsWritable(dialog, kCardAmountId), 1);
  });
  // The bank draft page offline shows "OFFLINE" in its PIN edit.
  Run(kDepositDialog, [&](HWND dialog) {
    headless::SelectTab(dialog, kTabControlId, 1);
    EXPECT_EQ(Text(dialog, kPinEditId), "OFFLINE");
  });
}

TEST_F(TransactionDialogTest, TheWirePageLimitsItsFieldsAndChecksSwift) {
  Run(kWithdrawDialog, [&](HWND dialog) {
    headless::SelectTab(dialog, kTabControlId, 2);
    // The wire page opens with SWIFT chosen as the kind of bank code.
    EXPECT_EQ(IsDlgButtonChecked(dialog, kSwiftRadioId), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kAbaRadioId), BST_UNCHECKED);
    const struct {
      int id;
      int limit;
    } limits[] = {{kAccountNoId, 20}, {kAccountNameId, 30}, {kBankAddress2Id, 30}, {kBankZipCodeId, 10},
                  {kBankTownId, 20},  {kBankStateId, 2},    {kBankCountryId, 20}, {kSecurityCodeId, 7}};
    for (const auto& edit : limits) EXPECT_EQ(LimitOf(dialog, edit.id), edit.limit) << edit.id;
    // Going back to the bank draft page removes the bank code edit, and that page's amount starts
    // empty.
    headless::SelectTab(dialog, kTabControlId, 1);
    EXPECT_EQ(GetDlgItem(dialog, kBankCodeId), nullptr);
    EXPECT_EQ(Text(dialog, kWithdrawAmountId), "");
  });
}

// Keys typed as the dialog opens go into the amount; a page without one
// leaves the focus to the dialog's own choice.
TEST_F(TransactionDialogTest, TheAmountHasTheFocusWhenTheDialogOpens) {
  // The focus is read inside the script, while the dialog is up, and the dialog is then closed
  // with Cancel.
  HWND focus = nullptr;
  HWND amount = nullptr;
  Run(kDepositDialog, [&](HWND dialog) {
    focus = GetFocus();
    amount = GetDlgItem(dialog, kCardAmountId);
    headless::ClickControl(dialog, IDCANCEL);
  });
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(focus, amount);
  // The first withdraw page is the security-code page, which has no amount, so only the presence
  // of some focus is checked.
  Run(kWithdrawDialog, [&](HWND dialog) {
    EXPECT_NE(GetFocus(), nullptr);
    headless::ClickControl(dialog, IDCANCEL);
  });
}

TEST_F(TransactionDialogTest, AnAmountKeepsWhatWasTypedWhenTheFocusLeaves) {
  // Enter moves the focus away after typing; the text is not reformatted or cleared, whether it
  // has a decimal point, a comma or nothing.
  Run(kDepositDialog, [&](HWND dialog) {
    Enter(dialog, kCardAmountId, "150.75");
    EXPECT_EQ(Text(dialog, kCardAmountId), "150.75");
    Enter(dialog, kCardAmountId, "1,000");
    EXPECT_EQ(Text(dialog, kCardAmountId), "1,000");
    Enter(dialog, kCardAmountId, "");
    EXPECT_EQ(Text(dialog, kCardAmountId), "");
  });
  Run(kWithdrawDialog, [&](HWND dialog) {
    headless::SelectTab(dialog, kTabControlId, 2);
    Enter(dialog, kWithdrawAmountId, "99.99");
    EXPECT_EQ(Text(dialog, kWithdrawAmountId), "99.99");
  });
}

// How the player confirms: a click on OK (the focus leaves the edit) or
// Enter in the edit (it stays).
enum class Confirmed { kByOk, kByEnter };

// The OK path clicks the button. The Enter path first puts the focus on the amount edit and then
// sends the key to the dialog itself.
void Confirm(HWND dialog, int amountId, Confirmed how) {
  if (how == Confirmed::kByOk) {
    headless::ClickControl(dialog, IDOK);
  } else {
    headless::FocusControl(dialog, amountId);
    SendMessage(dialog, WM_KEYDOWN, VK_RETURN, 0);
  }
}

// Any amount but whole dollars in digits is refused in a box that says what
// the field takes, by OK and by Enter alike, online and offline; the dialog
// stays open with everything typed, and whole dollars typed over it book.
TEST_F(TransactionDialogTest, AnAmountThatIsNotWholeDollarsIsRefusedAndTheInputKept) {
  // The high security limit lets the 150 typed at the end book without a security code.
  record.securityLimit = 1e6;
  // Refused are decimals, commas, letters, signs, blanks before or after, a currency sign,
  // exponent forms, zero and empty text.
  const char* const refused[] = {"150.75", "1,000", "75.555", "abc", "-500", "", "nan", "inf", "1e999",
                                 "0",      " 25",   "25 ",    "+5",  "$40", "1e3"};
  for (const int mode : {kModeOnline, kModeOffline}) {
    gCashierMode = mode;
    for (const Confirmed how : {Confirmed::kByOk, Confirmed::kByEnter}) {
      for (const char* amount : refused) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << " enter " << (how == Confirmed::kByEnter) << " amount \""
                                        << amount << "\"");
        headless::ClearMessageBoxes();
        std::string kept, number;
        const INT_PTR result = Run(kDepositDialog, [&](HWND dialog) {
          // Online the card fields are filled so that only the amount can be at fault; offline
          // those fields are locked and left blank.
          if (mode == kModeOnline) {
            headless::TypeText(dialog, kCardNumberId, "4111111111111111");
            headless::TypeText(dialog, kExpiryDateId, "1229");
            headless::TypeText(dialog, kCardholderId, "Ada Player");
          }
          headless::TypeText(dialog, kCardAmountId, amount);
          Confirm(dialog, kCardAmountId, how);
          kept = Text(dialog, kCardAmountId);
          number = Text(dialog, kCardNumberId);
          // "0150" passes and is booked as "150", so a leading zero is accepted and dropped.
          headless::TypeText(dialog, kCardAmountId, "0150");
          Confirm(dialog, kCardAmountId, how);
        });
        // Exactly one box means the first, refused amount raised one and the retyped amount booked
        // without one.
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        const headless::MessageBoxRecord& box = headless::MessageBoxes()[0];
        EXPECT_EQ(box.caption, "Amount");
        EXPECT_NE(box.text.find("The amount field takes whole US dollars in digits only, for example 150 or 1000"),
                  std::string::npos)
            << box.text;
        // When the amount is not empty, the box text begins with it in double quotes.
        if (*amount) {
          EXPECT_EQ(box.text.rfind(std::string("\"") + amount + "\"", 0), 0u) << box.text;
        }
        // The refused text and the typed card number are still in the dialog after the box.
        EXPECT_EQ(kept, amount);
        EXPECT_EQ(number, mode == kModeOnline ? "4111111111111111" : "");
        EXPECT_EQ(result, 1);
        EXPECT_STREQ(gOrderForm.amount, "150");
      }
    }
  }
}

// The same text books the same amount however it is confirmed.
TEST_F(TransactionDialogTest, OkAndEnterBookTheSameAmount) {
  record.securityLimit = 1e6;
  // The bank draft withdrawal is booked with "10" both ways, and no box appears in either run.
  for (const Confirmed how : {Confirmed::kByOk, Confirmed::kByEnter}) {
    const INT_PTR result = Run(kWithdrawDialog, [&](HWND dialog) {
      headless::SelectTab(dialog, kTabControlId, 1);
      headless::TypeText(dialog, kWithdrawAmountId, "10");
      Confirm(dialog, kWithdrawAmountId, how);
    });
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(gOrderForm.amount, "10");
  }
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// The pages without an amount send nothing and say nothing about amounts.
TEST_F(TransactionDialogTest, APageWithoutAnAmountClosesWithNothingToSend) {
  // The bank draft, money transfer and security-code tabs of the deposit dialog have no amount. OK
  // closes them with 0 even though the form holds the unreadable "abc", and no amount box is
  // raised.
  for (int tab : {1, 2, 3}) {
    CopyField(gOrderForm.amount, "abc");
    const INT_PTR result = Run(kDepositDialog, [&](HWND dialog) {
      headless::SelectTab(dialog, kTabControlId, tab);
      headless::ClickControl(dialog, IDOK);
    });
    EXPECT_EQ(result, 0) << tab;
  }
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// An order the server refused comes back on its own page, once, in the
// dialog of its kind, with what the player typed.
TEST_F(TransactionDialogTest, ARefusedOrderComesBackOnItsPageWhenTheDialogNextOpens) {
  // The kept wire order is marked with 1, the withdraw side: the deposit dialog opened first
  // ignores it and shows its default "20". The withdraw dialog opens straight on the wire tab.
  OrderForm wire{};
  wire.orderType = kOrderWireTransfer;
  CopyField(wire.amount, "250");
  CopyField(wire.routing, "021000021");
  CopyField(wire.accountNo, "12345678");
  CopyField(wire.accountName, "Ada Player");
  CopyField(wire.bankName, "First Bank");
  CopyField(wire.bankAddress1, "Main Street 1");
  CopyField(wire.bankTown, "Brookfield");
  CopyField(wire.bankCountry, "Freeland");
  CopyField(wire.securityCode, "WRONG12");
  KeepRefusedOrder(wire, 1);
  Run(kDepositDialog, [&](HWND dialog) { EXPECT_EQ(Text(dialog, kCardAmountId), "20"); });
  const INT_PTR result = Run(kWithdrawDialog, [&](HWND dialog) {
    EXPECT_EQ(TabToOrderType(dialog), kOrderWireTransfer);
    EXPECT_EQ(Text(dialog, kWithdrawAmountId), "250");
    // A routing number in the kept form selects the Routing radio, and the bank code edit shows
    // that number.
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRoutingRadioId), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kSwiftRadioId), BST_UNCHECKED);
    EXPECT_EQ(Text(dialog, kBankCodeId), "021000021");
    EXPECT_EQ(Text(dialog, kAccountNoId), "12345678");
    EXPECT_EQ(Text(dialog, kBankCountryId), "Freeland");
    EXPECT_EQ(Text(dialog, kSecurityCodeId), "WRONG12");
    headless::TypeText(dialog, kSecurityCodeId, "K7Q2M9X");
    headless::ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(gOrderForm.routing, "021000021");
  EXPECT_STREQ(gOrderForm.bankTown, "Brookfield");
  // The refused order is used up by that opening, so the next withdraw dialog is back on its
  // first, security-code tab.
  Run(kWithdrawDialog, [&](HWND dialog) { EXPECT_EQ(TabToOrderType(dialog), kOrderSecurityCode); });

  OrderForm card{};
  card.orderType = kOrderCreditCard;
  CopyField(card.amount, "600");
  CopyField(card.cardType, "MasterCard");
  CopyField(card.cardNumber, "5500000000000004");
  CopyField(card.expiryDate, "1329");
  CopyField(card.cardholder, "Ada Player");
  CopyField(card.bankPhone, "555-0100");
  KeepRefusedOrder(card, 0);
  // The 600 deposit stays within a security limit of 1000, so OK books it and the kept card type
  // and amount reach the form.
  record.securityLimit = 1000;
  Run(kDepositDialog, [&](HWND dialog) {
    EXPECT_EQ(Text(dialog, kCardAmountId), "600");
    EXPECT_EQ(Text(dialog, kCardNumberId), "5500000000000004");
    EXPECT_EQ(Text(dialog, kExpiryDateId), "1329");
    EXPECT_EQ(Text(dialog, kBankPhoneId), "555-0100");
    headless::ClickControl(dialog, IDOK);
  });
  EXPECT_STREQ(gOrderForm.cardType, "MasterCard");
  EXPECT_STREQ(gOrderForm.amount, "600");
  // A card on file by now keeps its own fields; the amount still comes back.
  KeepRefusedOrder(card, 0);
  gOrderForm.cardOnFile = 1;
  CopyField(gOrderForm.cardType, "VISA");
  CopyField(gOrderForm.cardNumber, "************1111");
  Run(kDepositDialog, [&](HWND dialog) {
    EXPECT_EQ(Text(dialog, kCardAmountId), "600");
    EXPECT_EQ(Text(dialog, kCardNumberId), "************1111");
    EXPECT_EQ(Text(dialog, kCardTypeId), "VISA");
  });
}

// Offline, a withdrawal of whole dollars books even with a zero balance, and no box is raised.
TEST_F(TransactionDialogTest, OfflineAWithdrawalStartingWithADigitConfirmsUnchecked) {
  gCashierMode = kModeOffline;
  record.accountSum = 0;  // online this would be refused
  const INT_PTR result = Run(kWithdrawDialog, [&](HWND dialog) {
    headless::SelectTab(dialog, kTabControlId, 1);
    headless::TypeText(dialog, kWithdrawAmountId, "25");
    headless::ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(gOrderForm.amount, "25");
  EXPECT_EQ(gOrderForm.orderType, kOrderBankDraftWithdraw);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // A leading blank is still refused offline with the Amount box; the dialog then stays open, and
  // 0 comes from the cancel at the end of the script.
  const INT_PTR blank = Run(kWithdrawDialog, [&](HWND dialog) {
    headless::SelectTab(dialog, kTabControlId, 1);
    headless::TypeText(dialog, kWithdrawAmountId, " 25");
    headless::ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(blank, 0);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].caption, "Amount");
}

TEST_F(TransactionDialogTest, OnlineARefusedFormShowsItsBoxAndStaysOpen) {
  // A balance of 10 cannot cover a 25 withdrawal.
  record.accountSum = 10;
  bool stillOpen = false;
  const INT_PTR result = Run(kWithdrawDialog, [&](HWND dialog) {
    headless::SelectTab(dialog, kTabControlId, 1);
    headless::TypeText(dialog, kWithdrawAmountId, "25");
    headless::ClickControl(dialog, IDOK);
    // The page's amount edit still existing shows the refusal left the page in place.
    stillOpen = IsWindow(dialog) && GetDlgItem(dialog, kWithdrawAmountId) != nullptr;
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, 0);  // cancelled at the end of the script
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "You don't have enough money on your account to withdraw that much");
}

TEST_F(TransactionDialogTest, TheDepositConfirmationShowsTheAmountAndItsCancelKeepsTheDialog) {
  int confirmations = 0;
  std::string shown;
  bool stillOpen = false;
  // The second script answers the confirmation dialog: Cancel the first time, OK the second.
  const INT_PTR result = Run(
      kDepositDialog,
      [&](HWND dialog) {
        headless::TypeText(dialog, kCardNumberId, "5500000000000004");
        headless::TypeText(dialog, kExpiryDateId, "1229");
        headless::TypeText(dialog, kCardholderId, "Ada Player");
        headless::SelectItem(dialog, kCardTypeId, 1);
        headless::TypeText(dialog, kCardAmountId, "75");
        headless::ClickControl(dialog, IDOK);
        // After the cancelled confirmation the deposit page is still up, so the second OK raises a
        // new confirmation.
        stillOpen = GetDlgItem(dialog, kCardAmountId) != nullptr;
        headless::ClickControl(dialog, IDOK);
      },
      [&](HWND confirm) {
        shown = Text(confirm, kConfirmTextId);
        headless::ClickControl(confirm, ++confirmations == 1 ? IDCANCEL : IDOK);
      });
  EXPECT_EQ(shown, "The amount of $75 will be deposited to your Kestrup account.");
  EXPECT_EQ(confirmations, 2);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, 1);
  // List index 1 was selected and books as "MasterCard" with the default card rows.
  EXPECT_STREQ(gOrderForm.cardType, "MasterCard");
  EXPECT_STREQ(gOrderForm.cardNumber, "5500000000000004");
  EXPECT_STREQ(gOrderForm.amount, "75");
  EXPECT_EQ(gOrderForm.orderType, kOrderCreditCard);
}

TEST_F(TransactionDialogTest, TheSecurityCodeRequestChecksOnlyOnOk) {
  int answer = IDCANCEL;
  // Every message box returns the current answer, so the first request is cancelled and the second
  // accepted.
  headless::SetMessageBoxHandler([&](const headless::MessageBoxRecord&) { return answer; });
  const INT_PTR result = Run(kWithdrawDialog, [&](HWND dialog) {
    headless::ClickControl(dialog, kRequestCodeId);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRequestCodeId), BST_UNCHECKED);
    answer = IDOK;
    headless::ClickControl(dialog, kRequestCodeId);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kRequestCodeId), BST_CHECKED);
    headless::ClickControl(dialog, IDOK);
  });
  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  EXPECT_EQ(headless::MessageBoxes()[0].caption, "Security Code Request");
  EXPECT_EQ(headless::MessageBoxes()[0].text.rfind("IMPORTANT!\n\nBy requesting a new security code your old "
                                                   "security code will immediately\nbe invalid.", 0),
            0u);
  // The security-code page has no amount, so OK yields 0, yet the accepted request is set in the
  // form.
  EXPECT_EQ(result, 0);  // nothing to send, but the request stands
  EXPECT_EQ(gOrderForm.requestCode, 1);
  gCashierMode = kModeOffline;
  // Offline the request button is disabled.
  Run(kWithdrawDialog, [&](HWND dialog) { EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kRequestCodeId))); });
  EXPECT_EQ(record.securityLimit, 500);
}

// The box is as wide as its longest line; a later line longer than the
// fixed first one leaves that one short and the text ragged.
TEST_F(TransactionDialogTest, TheSecurityCodeRequestLinesAreNoLongerThanItsFirst) {
  std::string text;
  headless::SetMessageBoxHandler([&](const headless::MessageBoxRecord& box) {
    text = box.text;
    return IDCANCEL;
  });
  Run(kWithdrawDialog, [&](HWND dialog) {
    headless::ClickControl(dialog, kRequestCodeId);
    headless::ClickControl(dialog, IDCANCEL);
  });
  ASSERT_EQ(text.rfind("IMPORTANT!\n\n", 0), 0u);
  std::vector<std::size_t> lengths;
  // Line lengths are counted from index 12, just past "IMPORTANT!\n\n". A missing newline is
  // clamped to the text size, so the last line counts too, and the loop stops once at passes the
  // end.
  for (std::size_t at = 12, end; at <= text.size(); at = end + 1) {
    end = std::min(text.find('\n', at), text.size());
    lengths.push_back(end - at);
  }
  ASSERT_GT(lengths.size(), 3u);
  // lengths[0] is the first line after the heading; every later line must be no longer.
  for (std::size_t line = 1; line < lengths.size(); ++line) EXPECT_LE(lengths[line], lengths[0]) << "line " << line;
}

TEST_F(TransactionDialogTest, TheCardListHoldsOnlyTheAcceptedCards) {
  // Only the second card row is accepted, so the list holds it alone at index 0, and the row
  // records that index.
  for (CardTypeRow& card : gCardTypes) card.accepted = 0;
  gCardTypes[1].accepted = 1;
  record.securityLimit = 1000;
  const INT_PTR result = Run(kDepositDialog, [&](HWND dialog) {
    HWND list = GetDlgItem(dialog, kCardTypeId);
    EXPECT_EQ(ComboBox_GetCount(list), 1);
    headless::SelectItem(dialog, kCardTypeId, 0);
    headless::TypeText(dialog, kCardNumberId, "5500000000000004");
    headless::TypeText(dialog, kExpiryDateId, "1229");
    headless::TypeText(dialog, kCardholderId, "Ada Player");
    headless::ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(gOrderForm.cardType, "MasterCard");
  EXPECT_EQ(gCardTypes[1].listIndex, 0);
}

TEST_F(TransactionDialogTest, WithNoAcceptedCardTheListIsEmptyAndTheTypeToo) {
  // With no card accepted the list is empty, and a booked order clears the preset "VISA" from the
  // card type.
  for (CardTypeRow& card : gCardTypes) card.accepted = 0;
  CopyField(gOrderForm.cardType, "VISA");
  Run(kDepositDialog, [&](HWND dialog) {
    EXPECT_EQ(ComboBox_GetCount(GetDlgItem(dialog, kCardTypeId)), 0);
    headless::TypeText(dialog, kCardNumberId, "4111111111111111");
    headless::TypeText(dialog, kExpiryDateId, "1229");
    headless::TypeText(dialog, kCardholderId, "Ada Player");
    headless::ClickControl(dialog, IDOK);
  });
  EXPECT_STREQ(gOrderForm.cardType, "");
}

TEST_F(TransactionDialogTest, AReplacedBankCodeLeavesNoOtherCodeBehind) {
  record.accountSum = 1000;
  const INT_PTR result = Run(kWithdrawDialog, [&](HWND dialog) {
    headless::SelectTab(dialog, kTabControlId, 2);
    headless::TypeText(dialog, kWithdrawAmountId, "100");
    headless::TypeText(dialog, kBankCodeId, "DEUTDEFF");
    // The refused OK has already stored the typed code as a SWIFT code in the form.
    headless::ClickControl(dialog, IDOK);  // refused: no account number
    EXPECT_STREQ(gOrderForm.swift, "DEUTDEFF");
    // The code switches to Routing and is typed again, so after booking only routing holds a code
    // and SWIFT and ABA are empty.
    headless::ClickControl(dialog, kRoutingRadioId);
    headless::TypeText(dialog, kBankCodeId, "021000021");
    for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{
             {kAccountNoId, "12345678"}, {kAccountNameId, "Ada Player"}, {kBankNameId, "First Bank"},
             {kBankAddress1Id, "Main Street 1"}, {kBankTownId, "Brookfield"}, {kBankCountryId, "Freeland"}}) {
      headless::TypeText(dialog, id, text);
    }
    headless::ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(gOrderForm.swift, "");
  EXPECT_STREQ(gOrderForm.routing, "021000021");
  EXPECT_STREQ(gOrderForm.aba, "");
  EXPECT_STREQ(gOrderForm.accountNo, "12345678");
  // The only box is the one from the first, refused OK.
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, "You must specify an account number");
}

TEST_F(TransactionDialogTest, PagesAndPanelPaintTheirTexts) {
  // A deposit charge of 25, a minimum of 20 and no maximum compose into the charge and limit lines
  // painted below; step 4 carries the current security limit of 80.
  gOrderLimits[kOrderCreditCard] = OrderLimits{25, 20, 0, 0, 0, 0};
  ASSERT_EQ(ComposeOrderTexts(0), 1);
  record.currentSecurityLimit = 80;
  record.max24HourCardDepositCount = 3;
  record.max24HourCardDeposit = 2500;
  Run(kDepositDialog, [&](HWND dialog) {
    EXPECT_TRUE(Drew(dialog, "Credit Card"));
    EXPECT_TRUE(Drew(dialog, "1. Enter deposit amount (in US dollars)"));
    EXPECT_TRUE(Drew(dialog, "4. You can deposit an additional 80 USD without a Security Code."));
    EXPECT_TRUE(Drew(dialog, "The minimum amount is 20 USD. No maximum amount is set."));
    EXPECT_TRUE(Drew(dialog, "2-3 minutes, usually about 30 seconds."));
    EXPECT_TRUE(Drew(dialog, "25"));
    EXPECT_TRUE(Drew(dialog, "Important:"));
    EXPECT_TRUE(Drew(dialog, "Maximum number of transactions is set at 3 per 24 hours."));
    EXPECT_TRUE(Drew(dialog, "Maximum deposit is set at 2500 USD per transaction and 24 hours."));
    EXPECT_TRUE(Drew(dialog, "Ada"));
    EXPECT_TRUE(Drew(dialog, "$1000.00"));
    headless::SelectTab(dialog, kTabControlId, 3);
    EXPECT_TRUE(Drew(dialog, "In order to maintain a secure transaction system, you are asked to enter your "
                             "Security Code every time you request a withdrawal or deposit more than 100 USD "
                             "using a credit card. This means that you can start playing immediately and deposit "
                             "up to 100 USD without a Security Code. Once you have reached 100 USD, however, you "
                             "need a Security Code to deposit additional funds into your Kestrup account."));
    EXPECT_TRUE(Drew(dialog, "Mill Lane 4"));
  });
  // Offline with no security allowance left, step 4 asks for the Security Code and the Important
  // block is not painted.
  record.currentSecurityLimit = 0;
  gCashierMode = kModeOffline;
  ASSERT_EQ(ComposeOrderTexts(1), 1);
  Run(kDepositDialog, [&](HWND dialog) {
    EXPECT_TRUE(Drew(dialog, "4. For security reasons, please enter your Security Code"));
    EXPECT_FALSE(Drew(dialog, "Important:"));
  });
  Run(kWithdrawDialog, [&](HWND dialog) {
    headless::SelectTab(dialog, kTabControlId, 1);
    EXPECT_TRUE(Drew(dialog, "You are playing offline."));
    EXPECT_TRUE(Drew(dialog, "None."));
  });
}

// Figures far wider than any line: each sentence and the balance are
// painted whole, however many digits they take.
TEST_F(TransactionDialogTest, FiguresOfAnyLengthArePaintedWhole) {
  // With %.0f, 1e200 prints as 201 digits. The sentences and the negative balance must contain all
  // of them, with no cut at a line or buffer width.
  ASSERT_EQ(ComposeOrderTexts(0), 1);
  record.currentSecurityLimit = 1e200;
  record.max24HourCardDeposit = 1e200;
  record.accountSum = -1e200;
  char digits[256];
  std::snprintf(digits, sizeof digits, "%.0f", 1e200);
  const std::string figure = digits;
  ASSERT_GT(figure.size(), 199u);
  Run(kDepositDialog, [&](HWND dialog) {
    EXPECT_TRUE(Drew(dialog, "4. You can deposit an additional " + figure + " USD without a Security Code."));
    EXPECT_TRUE(Drew(dialog, "Maximum deposit is set at " + figure + " USD per transaction and 24 hours."));
    EXPECT_TRUE(Drew(dialog, "$-" + figure + ".00"));
  });
}

TEST_F(TransactionDialogTest, TheArtworkHoldsTheBackgroundAndMaskedLogos) {
  // The background image is exactly the size of the dialog.
  EXPECT_EQ(gCashierBackground.Width(), kDialogWidth);
  EXPECT_EQ(gCashierBackground.Height(), kDialogHeight);
  for (const CardTypeRow& card : gCardTypes) {
    // Each card logo must load and be exactly the logo size; every loaded bitmap is freed again.
    HBITMAP logo = LoadBitmap(nullptr, card.logoBitmap);
    ASSERT_NE(logo, nullptr) << card.displayName;
    SIZE size{};
    EXPECT_TRUE(GetBitmapSize(logo, &size));
    EXPECT_EQ(size.cx, kCardLogoWidth);
    EXPECT_EQ(size.cy, kCardLogoHeight);
    DeleteObject(ToObject(logo));
  }
}

TEST_F(TransactionDialogTest, AMissingCardLogoEndsTheDialogAsNotShown) {
  // One logo resource is pointed at a file that does not exist. The deposit dialog, which opens on
  // the card page, ends with -1; the withdraw dialog is unaffected.
  RegisterBitmapResource(146, "res/NoSuchLogo.bmp");
  EXPECT_EQ(Run(kDepositDialog, [](HWND) {}), -1);
  EXPECT_EQ(Run(kWithdrawDialog, [](HWND) {}), 0);  // its first page has no card list
}

TEST_F(TransactionDialogTest, HelpOpensTheTransferPageAndKeepsTheDialog) {
  Run(kWithdrawDialog, [](HWND dialog) {
    // Help opens a page through the shell, and the dialog stays on its security-code page.
    headless::ClickControl(dialog, kHelpButtonId);
    EXPECT_NE(GetDlgItem(dialog, kRequestCodeId), nullptr);
  });
  ASSERT_EQ(headless::ShellOpens().size(), 1u);
  EXPECT_NE(headless::ShellOpens()[0].find("trans.htm"), std::string::npos);
}

TEST_F(TransactionDialogTest, TheTitleTellsTheModeAndOffline) {
  Run(kWithdrawDialog, [](HWND) {});
  gCashierMode = kModeOffline;
  Run(kDepositDialog, [](HWND) {});
  // Dialogs are recorded in opening order, so the first title is the online withdrawal and the
  // second the offline deposit.
  const auto& dialogs = headless::Dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].title, "WITHDRAW");
  EXPECT_EQ(dialogs[1].title, "DEPOSIT (You are now playing offline - no real money will be transferred.)");
}

}  // namespace
